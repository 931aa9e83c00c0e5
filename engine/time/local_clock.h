#pragma once

#include <chrono>
#include <functional>
#include <string>

#include "engine/time/time.h"

namespace engine {

// A date and time on the device's own calendar, to the millisecond.
using LocalDateTime = std::chrono::local_time<std::chrono::milliseconds>;

// The device's date and time. Simulated: a fixed start plus the real time since start-up, so a
// run reads the same dates whenever it is played. Tests may put any source in its place.
class LocalClock {
public:
    using Source = std::function<LocalDateTime()>;

    // 2026-01-05 09:00:00, a Monday morning.
    static LocalDateTime DefaultStart();

    explicit LocalClock(const Time& time) : time_(&time) {}

    LocalDateTime Now() const;
    void SetStart(LocalDateTime start) { start_ = start; }
    LocalDateTime start() const { return start_; }
    // An empty source goes back to the simulated clock.
    void SetSource(Source source) { source_ = std::move(source); }

    // "YYYY-MM-DD HH:MM:SS.mmm"
    static std::string Format(LocalDateTime when);

private:
    const Time* time_;
    LocalDateTime start_ = DefaultStart();
    Source source_;
};

}  // namespace engine
