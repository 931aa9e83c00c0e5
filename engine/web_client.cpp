#include "engine/web_client.h"

#include <cctype>
#include <chrono>

#include "engine/application_settings.h"
#include "engine/curl_web_transport.h"
#include "engine/log.h"
#include "engine/picture_decoder.h"
#include "engine/time.h"
#include "engine/trace.h"

namespace engine {

const char* ToString(WebResult::Outcome outcome) {
    switch (outcome) {
        case WebResult::Outcome::Success:
            return "success";
        case WebResult::Outcome::HttpError:
            return "HTTP error";
        case WebResult::Outcome::ConnectionError:
            return "connection error";
        case WebResult::Outcome::Undecodable:
            return "undecodable";
    }
    return "unknown";
}

detail::WaitAwaiter WaitForWebRequest(WebRequestPtr request) {
    return WaitUntil([request = std::move(request)] { return !request || request->isDone(); });
}

// Only plain web addresses leave the machine: no file:, no other scheme curl might know.
bool IsWebAddress(std::string_view url) {
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f) return false;
    std::string head;
    for (std::size_t i = 0; i < url.size() && i < 8; ++i)
        head += static_cast<char>(std::tolower(static_cast<unsigned char>(url[i])));
    const std::size_t rest = head.rfind("https://", 0) == 0  ? 8
                             : head.rfind("http://", 0) == 0 ? 7
                                                             : 0;
    return rest != 0 && url.size() > rest;
}

namespace {

std::string Describe(const WebResult& result) {
    switch (result.outcome) {
        case WebResult::Outcome::Success:
            return std::to_string(result.status) + ", " + std::to_string(result.body.size()) +
                   " bytes";
        case WebResult::Outcome::HttpError:
            return "HTTP " + std::to_string(result.status);
        case WebResult::Outcome::ConnectionError:
            return "connection error: " + result.error;
        case WebResult::Outcome::Undecodable:
            return "undecodable picture: " + result.error;
    }
    return "?";
}

}  // namespace

WebClient::WebClient(const Time& time, Trace& trace, Log& log, const ApplicationSettings& device)
    : time_(time), trace_(trace), log_(log), device_(device), transport_(&CurlGet) {}

WebClient::~WebClient() {
    {
        std::lock_guard<std::mutex> hold(lock_);
        stopping_ = true;
        queued_.clear();
    }
    changed_.notify_all();
    if (worker_.joinable()) worker_.join();
}

void WebClient::SetTransport(Transport transport) {
    std::lock_guard<std::mutex> hold(lock_);
    transport_ = transport ? std::move(transport) : Transport(&CurlGet);
}

WebRequestPtr WebClient::Get(std::string url) {
    return Start(std::move(url), false);
}

WebRequestPtr WebClient::GetPicture(std::string url) {
    return Start(std::move(url), true);
}

WebRequestPtr WebClient::Start(std::string url, bool picture) {
    auto job = std::make_shared<Job>();
    job->request = std::make_shared<WebRequest>();
    job->request->url_ = url;
    job->call.url = std::move(url);
    job->call.timeoutSeconds = settings_.timeoutSeconds;
    job->call.bodyLimit = picture ? settings_.pictureBodyLimit : settings_.bodyLimit;
    job->picture = picture;
    job->dueAt = time_.unscaledTime + settings_.replyDelaySeconds;
    trace_.Record("web", std::string(picture ? "GET picture " : "GET ") + job->call.url,
                  {{"url", job->call.url}});
    inFlight_.push_back(job);

    if (!device_.IsReachable()) {
        job->result.error = "the internet is not reachable";
        job->complete = true;
    } else if (!IsWebAddress(job->call.url)) {
        log_.Warning("Refused to fetch an address that is not http(s): " + job->call.url);
        job->result.error = "not an http(s) address";
        job->complete = true;
    } else {
        std::lock_guard<std::mutex> hold(lock_);
        queued_.push_back(job);
        if (!worker_.joinable()) worker_ = std::thread([this] { WorkerLoop(); });
    }
    changed_.notify_all();
    return job->request;
}

void WebClient::WorkerLoop() {
    std::unique_lock<std::mutex> hold(lock_);
    for (;;) {
        changed_.wait(hold, [this] { return stopping_ || !queued_.empty(); });
        if (stopping_) return;
        std::shared_ptr<Job> job = queued_.front();
        queued_.pop_front();
        Transport transport = transport_;
        const WebCall call = job->call;
        const bool picture = job->picture;
        hold.unlock();
        WebResult result;
        try {
            result = transport(call);
        } catch (const std::exception& e) {
            result = WebResult{};
            result.error = e.what();
        }
        if (picture && result.succeeded()) {
            std::string error;
            result.picture = PictureDecoder::Decode(result.body, call.url, error);
            if (!result.picture) {
                result.outcome = WebResult::Outcome::Undecodable;
                result.error = error;
            }
            result.body.clear();
        }
        hold.lock();
        job->result = std::move(result);
        job->complete = true;
        changed_.notify_all();
    }
}

void WebClient::DeliverReplies() {
    while (!inFlight_.empty()) {
        Job& front = *inFlight_.front();
        {
            std::unique_lock<std::mutex> hold(lock_);
            if (!front.complete) {
                if (!settings_.waitForReplies) return;
                // The transport ends every call within its time-out; the extra margin only
                // guards against a transport that does not.
                const auto limit = std::chrono::duration<double>(front.call.timeoutSeconds + 5.0);
                if (!changed_.wait_for(hold, limit, [&front] { return front.complete; })) return;
            }
        }
        if (time_.unscaledTime + kTimeEpsilon < front.dueAt) return;
        Deliver(front);
        inFlight_.pop_front();
    }
}

void WebClient::Deliver(Job& job) {
    WebResult result;
    {
        std::lock_guard<std::mutex> hold(lock_);
        result = std::move(job.result);
    }
    trace_.Record("web", "reply " + job.call.url + ": " + Describe(result),
                  {{"url", job.call.url},
                   {"outcome", ToString(result.outcome)},
                   {"status", std::to_string(result.status)}});
    job.request->result_ = std::move(result);
    job.request->done_ = true;
}

}  // namespace engine
