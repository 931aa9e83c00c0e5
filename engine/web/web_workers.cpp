#include "engine/web/web_workers.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#include "engine/media/picture_decoder.h"
#include "engine/media/picture_encoder.h"

namespace engine {

using Clock = std::chrono::steady_clock;

// Shared by the pool and its threads; a thread left on a stuck job keeps it alive.
struct WebWorkers::State {
    std::mutex lock;
    std::condition_variable changed;
    Transport transport;
    std::deque<std::shared_ptr<WebJob>> queued;
    std::vector<std::shared_ptr<WebJob>> running;
    int threads = 0;  // threads that still take jobs; one left on a stuck job no longer counts
    bool stopping = false;

    void StartThreads(const std::shared_ptr<State>& self) {
        while (threads - static_cast<int>(running.size()) < static_cast<int>(queued.size()) &&
               threads < kMaxThreads) {
            try {
                std::thread(&WebWorkers::Work, self).detach();
            } catch (const std::system_error&) {
                break;  // the threads there are take the jobs in turn
            }
            ++threads;
        }
    }

    void Abandon(WebJob& job, const std::shared_ptr<State>& self) {
        job.abandoned = true;
        job.complete = true;
        job.result = WebResult{};
        job.result.error = "timed out";
        auto at = std::find_if(running.begin(), running.end(),
                               [&job](const std::shared_ptr<WebJob>& j) { return j.get() == &job; });
        if (at != running.end()) {
            running.erase(at);
            --threads;
        }
        std::erase_if(queued, [&job](const std::shared_ptr<WebJob>& j) { return j.get() == &job; });
        StartThreads(self);
        changed.notify_all();
    }

    void AbandonOverdue(const std::shared_ptr<State>& self) {
        const Clock::time_point now = Clock::now();
        std::vector<std::shared_ptr<WebJob>> overdue;
        for (const auto& job : running)
            if (job->deadline <= now) overdue.push_back(job);
        for (const auto& job : overdue) Abandon(*job, self);
    }
};

namespace {
Clock::duration Seconds(double seconds) {
    return std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(std::max(0.0, seconds)));
}
}  // namespace

WebWorkers::WebWorkers(Transport transport) : state_(std::make_shared<State>()) {
    state_->transport = std::move(transport);
}

WebWorkers::~WebWorkers() {
    std::unique_lock<std::mutex> hold(state_->lock);
    state_->stopping = true;
    state_->queued.clear();
    Clock::time_point latest = Clock::now();
    for (const auto& job : state_->running) latest = std::max(latest, job->deadline);
    state_->changed.notify_all();
    state_->changed.wait_until(hold, latest, [this] { return state_->running.empty(); });
}

void WebWorkers::SetTransport(Transport transport) {
    std::lock_guard<std::mutex> hold(state_->lock);
    state_->transport = std::move(transport);
}

void WebWorkers::Add(std::shared_ptr<WebJob> job) {
    std::lock_guard<std::mutex> hold(state_->lock);
    state_->queued.push_back(std::move(job));
    state_->StartThreads(state_);
    state_->changed.notify_all();
}

bool WebWorkers::Settle(WebJob& job, bool wait) {
    std::unique_lock<std::mutex> hold(state_->lock);
    state_->AbandonOverdue(state_);
    while (!job.complete) {
        if (!wait) return false;
        if (job.started) {
            if (!state_->changed.wait_until(hold, job.deadline, [&job] { return job.complete; }))
                state_->Abandon(job, state_);
        } else {
            // A free thread takes a queued job at once; this bound only guards against none
            // ever coming.
            const auto limit = Seconds(job.call.timeoutSeconds + job.graceSeconds);
            if (!state_->changed.wait_for(hold, limit,
                                          [&job] { return job.started || job.complete; }))
                state_->Abandon(job, state_);
        }
    }
    return true;
}

WebResult WebWorkers::TakeResult(WebJob& job) {
    std::lock_guard<std::mutex> hold(state_->lock);
    return std::move(job.result);
}

void WebWorkers::Work(std::shared_ptr<State> state) {
    std::unique_lock<std::mutex> hold(state->lock);
    for (;;) {
        state->changed.wait(hold, [&state] { return state->stopping || !state->queued.empty(); });
        if (state->stopping) break;
        std::shared_ptr<WebJob> job = state->queued.front();
        state->queued.pop_front();
        job->started = true;
        job->deadline =
            Clock::now() + Seconds(job->call.timeoutSeconds) + Seconds(job->graceSeconds);
        state->running.push_back(job);
        const Transport transport = state->transport;
        state->changed.notify_all();
        hold.unlock();
        WebResult result = Run(transport, *job);
        hold.lock();
        // Given up while it ran: another thread has taken this one's place.
        if (job->abandoned) return;
        std::erase(state->running, job);
        job->result = std::move(result);
        job->complete = true;
        state->changed.notify_all();
    }
    --state->threads;
    state->changed.notify_all();
}

// The job's whole work off the main thread: the GET, and for a picture the decoding and the PNG
// the game stores, so the frame only hands the result over.
WebResult WebWorkers::Run(const Transport& transport, const WebJob& job) {
    WebResult result;
    try {
        result = transport(job.call);
        result.received = result.body.size();
        if (job.picture && result.succeeded()) {
            std::string error;
            result.picture = PictureDecoder::Decode(result.body, job.call.url, error);
            result.body.clear();
            if (result.picture) {
                result.png = PictureEncoder::EncodePng(*result.picture);
                if (result.png.empty()) error = "the picture does not encode as PNG";
            }
            if (!result.picture || result.png.empty()) {
                result.outcome = WebResult::Outcome::Undecodable;
                result.error = error;
                result.picture = nullptr;
            }
        }
    } catch (const std::exception& e) {
        result = WebResult{};
        result.error = e.what();
    }
    return result;
}

}  // namespace engine
