#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

// Names a started routine. Stopping an empty, finished or unknown handle is harmless.
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

// What a suspended routine waits for. The scheduler reads it after each step.
struct RoutineWait {
    enum class Kind {
        NextFrame,
        GameSeconds,
        RealSeconds,
        FixedStep,
        Until,
        Routine,       // another routine's end
        StartNested,   // start `nested` on the same owner, then wait for its end
    };
    Kind kind = Kind::NextFrame;
    double seconds = 0.0;
    std::function<bool()> condition;
    RoutineHandle awaited;
    std::coroutine_handle<> nested;
};

// The return type of a routine body: a C++20 coroutine started with Component::StartCoroutine.
// Bodies are member functions or free functions taking their parameters by value, and every
// co_await stands alone as a statement.
class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        std::exception_ptr exception;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { exception = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    // Hands the frame to the scheduler.
    Handle Release() { return std::exchange(handle_, {}); }

    // `co_await OtherRoutine();` starts it on the same component and waits for it to end.
    auto operator co_await() && {
        struct Awaiter {
            Handle nested;
            bool await_ready() const noexcept { return false; }
            void await_suspend(Handle self) noexcept {
                self.promise().wait = {RoutineWait::Kind::StartNested, 0.0, {}, {}, nested};
            }
            void await_resume() const noexcept {}
        };
        return Awaiter{Release()};
    }

private:
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle handle_;
};

namespace detail {
struct WaitAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle self) { self.promise().wait = std::move(wait); }
    void await_resume() const noexcept {}
};
}  // namespace detail

// Waits in game time: stands still while the time scale is 0. N <= 0 resumes next frame.
inline detail::WaitAwaiter WaitForSeconds(double seconds) {
    return {{RoutineWait::Kind::GameSeconds, seconds, {}, {}, {}}};
}
// Waits in real time: runs on while the game is paused.
inline detail::WaitAwaiter WaitForSecondsRealtime(double seconds) {
    return {{RoutineWait::Kind::RealSeconds, seconds, {}, {}, {}}};
}
inline detail::WaitAwaiter NextFrame() { return {{RoutineWait::Kind::NextFrame, 0.0, {}, {}, {}}}; }
inline detail::WaitAwaiter WaitForFixedUpdate() {
    return {{RoutineWait::Kind::FixedStep, 0.0, {}, {}, {}}};
}
// Tested once per frame, from the next frame on.
inline detail::WaitAwaiter WaitUntil(std::function<bool()> condition) {
    return {{RoutineWait::Kind::Until, 0.0, std::move(condition), {}, {}}};
}
inline detail::WaitAwaiter WaitWhile(std::function<bool()> condition) {
    return WaitUntil([c = std::move(condition)] { return !c(); });
}
// Waits for a started routine to end (finish or be stopped).
inline detail::WaitAwaiter WaitForRoutine(RoutineHandle handle) {
    return {{RoutineWait::Kind::Routine, 0.0, {}, handle, {}}};
}

}  // namespace engine
