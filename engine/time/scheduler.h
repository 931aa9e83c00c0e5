/*
 * Holds one heap-allocated state per coroutine and per delayed call, so the address of a state
 * stays the same while the vectors grow. Routines are reached from outside by id, through a map of
 * raw pointers, and delayed calls by owner and name. Both kinds read the clocks through a
 * reference to Time, which must outlive the scheduler, as must the log.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/objects/ref.h"
#include "engine/time/routine.h"

namespace engine {

class Component;
class Log;
struct Time;

// Runs routines and delayed calls by name for the components of one application.
// Routine frames are resumed only from here, never from inside one another.
class Scheduler {
public:
    Scheduler(const Time& time, Log& log) : time_(time), log_(log) {}
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Runs the first step at once, then returns the handle.
    RoutineHandle Start(Component& owner, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAll(const Component& owner);
    bool IsRunning(RoutineHandle handle) const;
    std::size_t RunningCount() const;

    // Frame passes.
    void ResumeAfterFixedStep();
    void ResumeDue();

    void Invoke(Component& owner, std::string_view name, std::function<void()> call, double delay,
                double repeat);
    void CancelInvoke(const Component& owner, std::string_view name);
    void CancelAllInvokes(const Component& owner);
    bool IsInvoking(const Component& owner, std::string_view name) const;
    bool IsInvoking(const Component& owner) const;
    void RunDueInvokes();

    // Called when the owner leaves for good.
    void ForgetOwner(const Component& owner);

private:
    struct RoutineState {
        std::uint64_t id = 0;
        Ref<Component> owner;
        // Compared by address, never dereferenced, so it may outlive the component.
        const Component* ownerKey = nullptr;
        std::coroutine_handle<> frame;
        RoutineWait* wait = nullptr;           // lives in the frame's promise
        // Also lives in the promise, so both pointers are invalid once the frame is destroyed.
        std::exception_ptr* exception = nullptr;
        // On the game clock or the real clock, depending on the kind of wait; meaningless for the
        // other kinds.
        double deadline = 0.0;
        std::int64_t waitFrame = 0;
        std::int64_t waitFixedStep = 0;
        // True just while the frame is executing, when it must not be destroyed.
        bool running = false;
        bool ended = false;
    };
    struct InvokeState {
        Ref<Component> owner;
        const Component* ownerKey = nullptr;
        std::string name;
        std::function<void()> call;
        double due = 0.0;
        double repeat = 0.0;
        // Breaks ties between calls with equal due times.
        std::uint64_t order = 0;
        bool cancelled = false;
    };

    RoutineHandle Adopt(Component& owner, std::coroutine_handle<> frame, RoutineWait* wait,
                        std::exception_ptr* exception);
    void Step(RoutineState& state);
    void AfterStep(RoutineState& state);
    void End(RoutineState& state);
    bool IsDue(const RoutineState& state) const;
    void Compact();

    const Time& time_;
    Log& log_;
    std::uint64_t nextId_ = 1;
    std::uint64_t nextInvokeOrder_ = 1;
    std::vector<std::unique_ptr<RoutineState>> routines_;
    // Does not own the states; Compact keeps it in step with routines_.
    std::unordered_map<std::uint64_t, RoutineState*> byId_;
    std::vector<std::unique_ptr<InvokeState>> invokes_;
};

}  // namespace engine
