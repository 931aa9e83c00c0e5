/*
 * Keeps one ranged integer in the preferences; Add builds on Get, so a stored value outside the
 * range counts as the fallback before the amount is added.
 */
#include "shared/stored_counter.h"

#include <algorithm>
#include <cstdint>

#include "engine/files/preferences.h"

namespace wendrimar {

StoredCounter::StoredCounter(engine::Preferences& prefs, std::string_view key, int min, int max,
                             int fallback)
    : prefs_(prefs), key_(key), min_(min), max_(max), fallback_(fallback) {}

int StoredCounter::Get() const {
    const int value = prefs_.GetInt(key_, fallback_);
    return value < min_ || value > max_ ? fallback_ : value;
}

int StoredCounter::Add(int amount) {
    // Summed in 64 bits: INT_MAX plus 1 is 2147483648 here, which the clamp brings back to max_.
    const std::int64_t sum = std::int64_t{Get()} + amount;
    const int stored = static_cast<int>(std::clamp<std::int64_t>(sum, min_, max_));
    prefs_.SetInt(key_, stored);
    return stored;
}

}  // namespace wendrimar
