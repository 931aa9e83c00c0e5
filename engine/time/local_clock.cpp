/*
 * Computes the local time from a start and the unscaled running time, or takes it from a
 * replacement source, and formats such times as text.
 */
#include "engine/time/local_clock.h"

#include <cmath>
#include <cstdio>

namespace engine {

LocalDateTime LocalClock::DefaultStart() {
    using namespace std::chrono;
    return local_days{year{2026} / January / 5} + hours{9};
}

LocalDateTime LocalClock::Now() const {
    // A source replaces the whole reading, so start_ has no effect while one is set.
    if (source_) return source_();
    // Whole milliseconds, rounded down: a frame's time never reads as later than it is.
    const auto elapsed = std::chrono::milliseconds(
        static_cast<std::chrono::milliseconds::rep>(std::floor(time_->unscaledTime * 1000.0)));
    // With 1.2349 seconds elapsed, the default start reads 09:00:01.234.
    return start_ + elapsed;
}

std::string LocalClock::Format(LocalDateTime when) {
    using namespace std::chrono;
    // Rounds towards the earlier day, so the time of day is not negative even before 1970.
    const local_days day = floor<days>(when);
    const year_month_day date{day};
    const hh_mm_ss<milliseconds> clock{when - day};
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u %02d:%02d:%02d.%03d", int(date.year()),
                  unsigned(date.month()), unsigned(date.day()), int(clock.hours().count()),
                  int(clock.minutes().count()), int(clock.seconds().count()),
                  int(clock.subseconds().count()));
    return text;
}

}  // namespace engine
