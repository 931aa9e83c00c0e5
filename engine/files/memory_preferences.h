#pragma once

#include <map>

#include "engine/files/preferences.h"

namespace engine {

// Preferences that live only as long as the object: for tests and for runs that must leave no
// trace on disk. Behaves like the SQLite store in every other respect.
class MemoryPreferences final : public Preferences {
public:
    explicit MemoryPreferences(Log& log, Trace* trace = nullptr) : Preferences(log, trace) {}

    std::size_t KeyCount() const { return values_.size(); }

protected:
    bool Put(std::string_view key, const Value& value) override;
    std::optional<Value> Fetch(std::string_view key) const override;
    bool Remove(std::string_view key) override;
    bool RemoveAll() override;

private:
    std::map<std::string, Value, std::less<>> values_;
};

}  // namespace engine
