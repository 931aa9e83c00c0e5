#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/time/routine.h"
#include "engine/web/web_result.h"
#include "engine/web/web_workers.h"

namespace engine {

class ApplicationSettings;
class Log;
class Trace;
struct Time;

// A GET the game is waiting for. Main thread only: it reads as done from the frame boundary at
// which its result was handed over, never earlier, so game code sees every reply in request
// order and in a frame of its own.
class WebRequest {
public:
    const std::string& url() const { return url_; }
    bool isDone() const { return done_; }
    // Valid once done.
    const WebResult& result() const { return result_; }

private:
    friend class WebClient;
    std::string url_;
    bool done_ = false;
    WebResult result_;
};
using WebRequestPtr = std::shared_ptr<const WebRequest>;

// Whether an address may leave the machine: http:// or https:// (any case) with something after
// it, and no space or control character that could bend the request.
bool IsWebAddress(std::string_view url);

// `co_await engine::WaitForWebRequest(request);` resumes in the frame its result arrives.
detail::WaitAwaiter WaitForWebRequest(WebRequestPtr request);

// The application's HTTP GETs. Each one runs on a worker thread through the transport (libcurl
// unless a test installs another), a picture's decoding and encoding too; results are handed to
// the main thread at the start of a frame, in the order the requests were made.
//
// On the simulated clock (`waitForReplies`, the default) the frame boundary waits for every
// request in flight, so a reply always lands in the frame after its request (or after the reply
// delay), whatever the machine's speed: a seed and a script give the same run. Paced to the wall
// clock, a frame takes only what has arrived.
//
// Every request has a time-out and a body limit; an address that is not http(s) and a request
// made while the internet is not reachable end as connection errors without leaving the machine.
// A request still unanswered `graceSeconds` past its time-out is given up as timed out, and
// neither the later requests nor the end of the program wait for it (WebWorkers).
class WebClient {
public:
    using Transport = std::function<WebResult(const WebCall&)>;

    struct Settings {
        double timeoutSeconds = 10.0;
        std::size_t bodyLimit = 1 << 20;         // 1 MiB for texts
        std::size_t pictureBodyLimit = 8 << 20;  // 8 MiB for pictures
        double replyDelaySeconds = 0.0;          // real seconds a reply is held back
        double graceSeconds = 5.0;               // past the time-out, for decoding a picture
        bool waitForReplies = true;              // the simulated clock's rule, above
    };

    WebClient(const Time& time, Trace& trace, Log& log, const ApplicationSettings& device);
    ~WebClient();
    WebClient(const WebClient&) = delete;
    WebClient& operator=(const WebClient&) = delete;

    Settings& settings() { return settings_; }
    // Null restores libcurl.
    void SetTransport(Transport transport);

    WebRequestPtr Get(std::string url);
    // A picture: the body is decoded into `result().picture` and encoded again into
    // `result().png`; bytes that are no PNG within the size cap are Undecodable.
    WebRequestPtr GetPicture(std::string url);

    // The frame boundary: hands over the results that are due, in request order.
    void DeliverReplies();
    std::size_t InFlightCount() const { return inFlight_.size(); }

private:
    struct Job {
        std::shared_ptr<WebRequest> request;
        std::shared_ptr<WebJob> work;
        double dueAt = 0.0;  // real time
    };

    WebRequestPtr Start(std::string url, bool picture);
    void Deliver(Job& job);

    const Time& time_;
    Trace& trace_;
    Log& log_;
    const ApplicationSettings& device_;
    Settings settings_;

    std::deque<Job> inFlight_;  // in request order
    WebWorkers workers_;
};

}  // namespace engine
