#include "engine/files/preferences.h"

#include "engine/files/json.h"
#include "engine/files/number_format.h"

namespace engine {

namespace {

struct ValueText {
    std::string type;
    std::string text;  // as written in the trace line
    std::string raw;   // as handed to tools in the event's fields
};

// Trace texts read `key = 12`, `key = 0.5`, `key = "text"`.
ValueText Describe(const Preferences::Value& value) {
    if (const int* i = std::get_if<int>(&value)) {
        std::string text = std::to_string(*i);
        return {"int", text, text};
    }
    if (const float* f = std::get_if<float>(&value)) {
        std::string text = FormatFloat(*f);
        return {"float", text, text};
    }
    // Strings are quoted and escaped so that a value with a line break stays on one trace line.
    const std::string& s = std::get<std::string>(value);
    return {"string", DumpJson(Json(s)), s};
}

}  // namespace

void Preferences::Set(std::string_view key, const Value& value) {
    if (!Put(key, value)) return;
    if (!trace_) return;
    ValueText described = Describe(value);
    trace_->Record("pref", std::string(key) + " = " + described.text,
                   {{"op", "set"},
                    {"key", std::string(key)},
                    {"type", described.type},
                    {"value", described.raw}});
}

void Preferences::DeleteKey(std::string_view key) {
    if (!Remove(key)) return;
    if (trace_)
        trace_->Record("pref", std::string(key) + " deleted",
                       {{"op", "delete"}, {"key", std::string(key)}});
}

void Preferences::DeleteAll() {
    if (!RemoveAll()) return;
    if (trace_) trace_->Record("pref", "all keys deleted", {{"op", "delete_all"}});
}

}  // namespace engine
