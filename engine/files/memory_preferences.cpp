/*
 * Keeps values in one ordered map behind the base's store hooks, so typed access and tracing work
 * as with any other store.
 */
#include "engine/files/memory_preferences.h"

namespace engine {

bool MemoryPreferences::Put(std::string_view key, const Value& value) {
    auto it = values_.find(key);
    if (it == values_.end())
        values_.emplace(std::string(key), value);
    else
        it->second = value;
    return true;
}

std::optional<Preferences::Value> MemoryPreferences::Fetch(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

bool MemoryPreferences::Remove(std::string_view key) {
    auto it = values_.find(key);
    if (it != values_.end()) values_.erase(it);
    // True even when the key was absent, so the base still traces the delete.
    return true;
}

bool MemoryPreferences::RemoveAll() {
    values_.clear();
    return true;
}

}  // namespace engine
