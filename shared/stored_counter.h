#pragma once

#include <climits>
#include <string>
#include <string_view>

namespace engine {
class Preferences;
}  // namespace engine

namespace wendrimar {

// A count the game keeps in the preferences (coins, deaths, charges, seconds played, the last
// room), within the range the game writes it in. The store is outside input, edited by hand or
// left by another build: a value outside the range reads as the default, and a sum stops at the
// range's ends instead of wrapping round past the int limit.
class StoredCounter {
public:
    StoredCounter(engine::Preferences& prefs, std::string_view key, int min = 0, int max = INT_MAX,
                  int fallback = 0);

    int Get() const;
    // Adds `amount` (a negative one takes away) within the range, stores the sum and returns it.
    int Add(int amount);

private:
    engine::Preferences& prefs_;
    std::string key_;
    int min_;
    int max_;
    int fallback_;
};

}  // namespace wendrimar
