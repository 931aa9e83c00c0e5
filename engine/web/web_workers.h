#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>

#include "engine/web/web_result.h"

namespace engine {

// One GET as the worker threads carry it out: the call, and for a picture its decoding and its
// encoding again as PNG. The fields below `picture` are the workers' and are read through
// WebWorkers only.
struct WebJob {
    WebCall call;
    bool picture = false;
    double graceSeconds = 5.0;  // past the call's time-out, before the job is given up

    bool started = false;
    bool complete = false;
    bool abandoned = false;  // given up: `result` is the time-out, whatever the worker brings
    std::chrono::steady_clock::time_point deadline;
    WebResult result;
};

// The threads that carry out the web client's GETs, up to kMaxThreads side by side.
//
// A job gets its deadline when a thread takes it up: the call's time-out plus its grace. The
// transport ends every call by its time-out and a picture decodes in bounded time, so a job still
// running past its deadline is stuck: it is given up (a time-out), its thread is left to end on
// its own, holding nothing but the pool's shared state, and a fresh thread takes its place, so a
// stuck job holds back neither the other requests nor the end of the program.
class WebWorkers {
public:
    using Transport = std::function<WebResult(const WebCall&)>;
    static constexpr int kMaxThreads = 4;

    explicit WebWorkers(Transport transport);
    // Waits for the running jobs, each no longer than its deadline; queued ones are dropped.
    ~WebWorkers();
    WebWorkers(const WebWorkers&) = delete;
    WebWorkers& operator=(const WebWorkers&) = delete;

    void SetTransport(Transport transport);

    void Add(std::shared_ptr<WebJob> job);
    // Whether `job` is complete. With `wait`, waits until it is, giving it up once its deadline
    // passes. Either way every other job past its deadline is given up too.
    bool Settle(WebJob& job, bool wait);
    // The result of a complete job, moved out.
    WebResult TakeResult(WebJob& job);

private:
    struct State;
    static void Work(std::shared_ptr<State> state);
    static WebResult Run(const Transport& transport, const WebJob& job);

    std::shared_ptr<State> state_;
};

}  // namespace engine
