#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/diagnostics/log.h"
#include "engine/diagnostics/trace.h"

namespace engine {

// Key-value settings that outlive a run: a key holds one value of one type; reading it as another type gives the caller's default, the same
// as reading a key that was never written. Setting a key of another type replaces it.
//
// Game code calls the public operations; stores implement the protected hooks. The base keeps the
// part both stores share: the "pref" trace line for every write and delete, so a headless run
// shows what the game remembered ("PlayerPrefsCoins = 12").
class Preferences {
public:
    using Value = std::variant<int, float, std::string>;

    Preferences(Log& log, Trace* trace) : log_(log), trace_(trace) {}
    virtual ~Preferences() = default;
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    void SetInt(std::string_view key, int value) { Set(key, Value(value)); }
    void SetFloat(std::string_view key, float value) { Set(key, Value(value)); }
    void SetString(std::string_view key, std::string_view value) {
        Set(key, Value(std::string(value)));
    }

    int GetInt(std::string_view key, int def = 0) const { return Get<int>(key, def); }
    float GetFloat(std::string_view key, float def = 0.0f) const { return Get<float>(key, def); }
    std::string GetString(std::string_view key, std::string_view def = "") const {
        return Get<std::string>(key, std::string(def));
    }

    bool HasKey(std::string_view key) const { return Fetch(key).has_value(); }
    void DeleteKey(std::string_view key);
    void DeleteAll();
    // Every write is already kept when its call returns; Save is there for the game code that
    // calls it and lets a store tidy up (the SQLite store folds its journal into the file).
    void Save() { Flush(); }

protected:
    Log& log() const { return log_; }

    // Store hooks. Put, Remove and RemoveAll report whether the store took the change, so that
    // the trace never shows a write the store refused.
    virtual bool Put(std::string_view key, const Value& value) = 0;
    virtual std::optional<Value> Fetch(std::string_view key) const = 0;
    virtual bool Remove(std::string_view key) = 0;
    virtual bool RemoveAll() = 0;
    virtual void Flush() {}

private:
    void Set(std::string_view key, const Value& value);

    template <class T>
    T Get(std::string_view key, T def) const {
        std::optional<Value> value = Fetch(key);
        if (!value) return def;
        if (const T* typed = std::get_if<T>(&*value)) return *typed;
        return def;
    }

    Log& log_;
    Trace* trace_ = nullptr;
};

}  // namespace engine
