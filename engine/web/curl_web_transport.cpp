#include "engine/web/curl_web_transport.h"

#include <curl/curl.h>
#include <dlfcn.h>

#include <cstring>
#include <memory>
#include <string>

namespace engine {

namespace {

// libcurl is opened the first time a request is made, not when the program starts: it brings
// some thirty libraries of its own (TLS, Kerberos, LDAP and more) whose loading was most of the
// program's start-up, and a run that never goes online never needs them.
struct CurlLibrary {
    CURLcode (*easySetopt)(CURL*, CURLoption, ...) = nullptr;
    CURLcode (*easyGetinfo)(CURL*, CURLINFO, ...) = nullptr;
    CURL* (*easyInit)() = nullptr;
    CURLcode (*easyPerform)(CURL*) = nullptr;
    const char* (*easyStrerror)(CURLcode) = nullptr;
    void (*easyCleanup)(CURL*) = nullptr;
    std::string error;  // why it could not be opened; empty when it was

    bool ok() const { return error.empty(); }
};

template <class Function>
bool Bind(void* library, const char* name, Function& function) {
    void* symbol = dlsym(library, name);
    if (symbol == nullptr) return false;
    std::memcpy(&function, &symbol, sizeof function);  // object to function pointer, bit for bit
    return true;
}

CurlLibrary OpenCurl() {
    CurlLibrary curl;
    // The ABI of libcurl 7 and 8; kept open until the process ends, as a linked library is.
    void* library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        const char* why = dlerror();
        curl.error = std::string("libcurl could not be loaded: ") + (why ? why : "unknown error");
        return curl;
    }
    CURLcode (*globalInit)(long) = nullptr;
    if (!Bind(library, "curl_global_init", globalInit) ||
        !Bind(library, "curl_easy_setopt", curl.easySetopt) ||
        !Bind(library, "curl_easy_getinfo", curl.easyGetinfo) ||
        !Bind(library, "curl_easy_init", curl.easyInit) ||
        !Bind(library, "curl_easy_perform", curl.easyPerform) ||
        !Bind(library, "curl_easy_strerror", curl.easyStrerror) ||
        !Bind(library, "curl_easy_cleanup", curl.easyCleanup)) {
        curl.error = "libcurl lacks the calls a request needs";
        return curl;
    }
    if (globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) curl.error = "libcurl could not start";
    return curl;
}

// Opened once for the process (it never changes after), on the first request's thread.
const CurlLibrary& Curl() {
    static const CurlLibrary curl = OpenCurl();
    return curl;
}

struct BodySink {
    std::string body;
    std::size_t limit = 0;
    bool overLimit = false;
};

std::size_t WriteBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto* sink = static_cast<BodySink*>(user);
    const std::size_t bytes = size * count;
    if (sink->body.size() + bytes > sink->limit) {
        sink->overLimit = true;
        return 0;  // curl ends the transfer with a write error
    }
    sink->body.append(data, bytes);
    return bytes;
}

struct EasyDeleter {
    void operator()(CURL* easy) const { Curl().easyCleanup(easy); }
};

WebResult ConnectionError(std::string why) {
    WebResult result;
    result.outcome = WebResult::Outcome::ConnectionError;
    result.error = std::move(why);
    return result;
}

}  // namespace

WebResult CurlGet(const WebCall& call) {
    const CurlLibrary& curl = Curl();
    if (!curl.ok()) return ConnectionError(curl.error);

    std::unique_ptr<CURL, EasyDeleter> easy(curl.easyInit());
    if (!easy) return ConnectionError("could not start a transfer");
    BodySink sink;
    sink.limit = call.bodyLimit;
    const long timeoutMs = static_cast<long>(call.timeoutSeconds * 1000.0);
    curl.easySetopt(easy.get(), CURLOPT_URL, call.url.c_str());
    curl.easySetopt(easy.get(), CURLOPT_NOSIGNAL, 1L);
    curl.easySetopt(easy.get(), CURLOPT_NOPROXY, "*");
    curl.easySetopt(easy.get(), CURLOPT_FOLLOWLOCATION, 0L);
    curl.easySetopt(easy.get(), CURLOPT_PROTOCOLS_STR, "http,https");
    curl.easySetopt(easy.get(), CURLOPT_TIMEOUT_MS, timeoutMs > 0 ? timeoutMs : 1L);
    curl.easySetopt(easy.get(), CURLOPT_MAXFILESIZE_LARGE,
                    static_cast<curl_off_t>(call.bodyLimit));
    curl.easySetopt(easy.get(), CURLOPT_WRITEFUNCTION, &WriteBody);
    curl.easySetopt(easy.get(), CURLOPT_WRITEDATA, &sink);

    const CURLcode code = curl.easyPerform(easy.get());
    if (sink.overLimit || code == CURLE_FILESIZE_EXCEEDED)
        return ConnectionError("body over " + std::to_string(call.bodyLimit) + " bytes");
    if (code == CURLE_OPERATION_TIMEDOUT) return ConnectionError("timed out");
    if (code != CURLE_OK) return ConnectionError(curl.easyStrerror(code));

    long status = 0;
    curl.easyGetinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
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
