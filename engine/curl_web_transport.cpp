/*
 * Performs one blocking HTTP GET through libcurl and turns the result into a WebResult. CurlGet
 * sets up a fresh handle, WriteBody gathers the body into a BodySink on CurlGet's stack, and the
 * outcome is then judged in order: size limit, timeout, other curl errors, HTTP status. The body
 * is handed over only for a 2xx status.
 */
#include "engine/curl_web_transport.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>
#include <string>

namespace engine {

namespace {

struct BodySink {
    std::string body;
    std::size_t limit = 0;
    bool overLimit = false;
};

std::size_t WriteBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto* sink = static_cast<BodySink*>(user);
    const std::size_t bytes = size * count;
    // The limit is inclusive: a body of exactly that size passes, one byte more stops the
    // transfer.
    if (sink->body.size() + bytes > sink->limit) {
        sink->overLimit = true;
        return 0;  // curl ends the transfer with a write error
    }
    sink->body.append(data, bytes);
    return bytes;
}

struct EasyDeleter {
    void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};

WebResult ConnectionError(std::string why) {
    WebResult result;
    result.outcome = WebResult::Outcome::ConnectionError;
    result.error = std::move(why);
    return result;
}

}  // namespace

WebResult CurlGet(const WebCall& call) {
    // curl's global setup has to come before the first handle, and call_once makes concurrent
    // first calls wait for it.
    static std::once_flag globalInit;
    std::call_once(globalInit, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });

    std::unique_ptr<CURL, EasyDeleter> easy(curl_easy_init());
    if (!easy) return ConnectionError("could not start a transfer");
    BodySink sink;
    sink.limit = call.bodyLimit;
    const long timeoutMs = static_cast<long>(call.timeoutSeconds * 1000.0);
    curl_easy_setopt(easy.get(), CURLOPT_URL, call.url.c_str());
    curl_easy_setopt(easy.get(), CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy.get(), CURLOPT_NOPROXY, "*");
    // Redirects are not followed, so a 3xx answer ends below as an HttpError.
    curl_easy_setopt(easy.get(), CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(easy.get(), CURLOPT_PROTOCOLS_STR, "http,https");
    // Zero would mean no timeout to curl, so 0.0004 s, cut to 0 ms, becomes 1 ms.
    curl_easy_setopt(easy.get(), CURLOPT_TIMEOUT_MS, timeoutMs > 0 ? timeoutMs : 1L);
    curl_easy_setopt(easy.get(), CURLOPT_MAXFILESIZE_LARGE,
                     static_cast<curl_off_t>(call.bodyLimit));
    curl_easy_setopt(easy.get(), CURLOPT_WRITEFUNCTION, &WriteBody);
    curl_easy_setopt(easy.get(), CURLOPT_WRITEDATA, &sink);

    const CURLcode code = curl_easy_perform(easy.get());
    // Tested first, because a stop by WriteBody reaches us as an ordinary write error.
    if (sink.overLimit || code == CURLE_FILESIZE_EXCEEDED)
        return ConnectionError("body over " + std::to_string(call.bodyLimit) + " bytes");
    if (code == CURLE_OPERATION_TIMEDOUT) return ConnectionError("timed out");
    if (code != CURLE_OK) return ConnectionError(curl_easy_strerror(code));

    long status = 0;
    curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
    WebResult result;
    result.status = status;
    if (status >= 200 && status < 300) {
        result.outcome = WebResult::Outcome::Success;
        result.body = std::move(sink.body);
    } else {
        result.outcome = WebResult::Outcome::HttpError;
        result.error = "HTTP " + std::to_string(status);
    }
    return result;
}

}  // namespace engine
