/*
 * Turns each GET into a job that waits in a main-thread queue while its work is done by the
 * workers. Start fills and queues the job; DeliverReplies takes settled jobs from the front, and
 * Deliver moves the result into the handle the game holds. The queue alone fixes the order of
 * replies, so a request refused in Start passes through it too.
 */
#include "engine/web/web_client.h"

#include <cctype>

#include "engine/diagnostics/log.h"
#include "engine/diagnostics/trace.h"
#include "engine/objects/application_settings.h"
#include "engine/time/time.h"
#include "engine/web/curl_web_transport.h"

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
    // The lambda shares ownership, so the request lives as long as the condition does. A null
    // request counts as done, so waiting on one ends instead of lasting for ever.
    return WaitUntil([request = std::move(request)] { return !request || request->isDone(); });
}

// Only plain web addresses leave the machine: no file:, no other scheme curl might know.
bool IsWebAddress(std::string_view url) {
    // Read as unsigned, bytes from 0x80 up pass this test; as signed values they would be negative
    // and be refused.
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
            return std::to_string(result.status) + ", " + std::to_string(result.received) +
                   " bytes";
        case WebResult::Outcome::HttpError:
            return "HTTP " + std::to_string(result.status);
        case WebResult::Outcome::ConnectionError:
            return "connection error: " + result.error;
        case WebResult::Outcome::Undecodable:
            return "undecodable picture of " + std::to_string(result.received) +
                   " bytes: " + result.error;
    }
    return "?";
}

}  // namespace

WebClient::WebClient(const Time& time, Trace& trace, Log& log, const ApplicationSettings& device)
    : time_(time), trace_(trace), log_(log), device_(device), workers_(&CurlGet) {}

WebClient::~WebClient() = default;

void WebClient::SetTransport(Transport transport) {
    workers_.SetTransport(transport ? std::move(transport) : Transport(&CurlGet));
}

WebRequestPtr WebClient::Get(std::string url) {
    return Start(std::move(url), false);
}

WebRequestPtr WebClient::GetPicture(std::string url) {
    return Start(std::move(url), true);
}

WebRequestPtr WebClient::Start(std::string url, bool picture) {
    Job job;
    job.request = std::make_shared<WebRequest>();
    job.request->url_ = url;
    job.work = std::make_shared<WebJob>();
    WebJob& work = *job.work;
    work.call.url = std::move(url);
    // The time-out, body limit and grace are copied into the job, so changing the settings later
    // affects only requests made afterwards.
    work.call.timeoutSeconds = settings_.timeoutSeconds;
    work.call.bodyLimit = picture ? settings_.pictureBodyLimit : settings_.bodyLimit;
    work.picture = picture;
    work.graceSeconds = settings_.graceSeconds;
    job.dueAt = time_.unscaledTime + settings_.replyDelaySeconds;
    // Recorded ahead of the checks below, so a refused request shows in the trace as well.
    trace_.Record("web", std::string(picture ? "GET picture " : "GET ") + work.call.url,
                  {{"url", work.call.url}});

    // Ended here, before any thread sees the job.
    if (!device_.IsReachable()) {
        work.result.error = "the internet is not reachable";
        work.complete = true;
    } else if (!IsWebAddress(work.call.url)) {
        log_.Warning("Refused to fetch an address that is not http(s): " + work.call.url);
        work.result.error = "not an http(s) address";
        work.complete = true;
    } else {
        workers_.Add(job.work);
    }
    // Refused jobs are queued too, already marked complete: the caller gets a handle that is not
    // done yet and learns of the error in its turn.
    inFlight_.push_back(job);
    return job.request;
}

void WebClient::DeliverReplies() {
    while (!inFlight_.empty()) {
        Job& front = inFlight_.front();
        // Returning at an unsettled front holds back the jobs behind it, even finished ones;
        // skipping ahead would break request order.
        if (!workers_.Settle(*front.work, settings_.waitForReplies)) return;
        // With a delay of 0.5, a request made at 12.0 is due at 12.5; the epsilon keeps a rounding
        // error in the clock from costing another frame.
        if (time_.unscaledTime + kTimeEpsilon < front.dueAt) return;
        Deliver(front);
        inFlight_.pop_front();
    }
}

void WebClient::Deliver(Job& job) {
    const std::string& url = job.work->call.url;
    WebResult result = workers_.TakeResult(*job.work);
    // Adding 0.5 before the cast rounds to the nearest second: 10 + 5 + 0.5 is cut to 15.
    if (job.work->abandoned)
        log_.Warning("Gave up on " + url + ": no answer within " +
                     std::to_string(static_cast<int>(job.work->call.timeoutSeconds +
                                                     job.work->graceSeconds + 0.5)) +
                     " s");
    trace_.Record("web", "reply " + url + ": " + Describe(result),
                  {{"url", url},
                   {"outcome", ToString(result.outcome)},
                   {"status", std::to_string(result.status)}});
    // The move comes last because the trace entry above still reads the result.
    job.request->result_ = std::move(result);
    job.request->done_ = true;
}

}  // namespace engine
