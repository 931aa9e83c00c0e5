#pragma once

#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

// The game's JSON: members keep the order they were written in (the files have a set layout)
// and numbers with a fraction are 32-bit floats, which the writer prints in their shortest form
// that reads back to the same float (0.1f is written 0.1, not 0.10000000149011612).
using Json = nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool,
                                  std::int64_t, std::uint64_t, float>;

// The outcome of parsing: a value, or the reason there is none.
struct JsonParseResult {
    std::optional<Json> value;
    std::string error;

    explicit operator bool() const { return value.has_value(); }
};

// Never throws: damaged text gives an error, which callers treat as "no file".
JsonParseResult ParseJson(std::string_view text);

// Indented with four spaces, as the game's files are written, or on one line.
std::string DumpJson(const Json& value, bool pretty = false);
// Indented by `spaces` per level (the remote metadata cache uses two).
std::string DumpJsonIndented(const Json& value, int spaces);

// Lenient readers: each leaves `out` untouched and returns false when the value is missing or of
// another type, so a field keeps its default when an older or newer file lacks it.
bool ReadValue(const Json& value, bool& out);
bool ReadValue(const Json& value, std::string& out);
bool ReadValue(const Json& value, Json& out);

// Numbers and enumerations (stored as their number). A whole-number target takes whole numbers
// only, and only ones it can hold; a float target takes any number.
template <class T>
bool ReadValue(const Json& value, T& out) {
    static_assert(std::is_arithmetic_v<T> || std::is_enum_v<T>, "no JSON reader for this type");
    if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> number{};
        if (!ReadValue(value, number)) return false;
        out = static_cast<T>(number);
        return true;
    } else if constexpr (std::is_floating_point_v<T>) {
        if (value.is_number_float())
            out = static_cast<T>(value.get<float>());
        else if (value.is_number_unsigned())
            out = static_cast<T>(value.get<std::uint64_t>());
        else if (value.is_number_integer())
            out = static_cast<T>(value.get<std::int64_t>());
        else
            return false;
        return true;
    } else {
        if (value.is_number_unsigned()) {
            auto v = value.get<std::uint64_t>();
            if (!std::in_range<T>(v)) return false;
            out = static_cast<T>(v);
            return true;
        }
        if (value.is_number_integer()) {
            auto v = value.get<std::int64_t>();
            if (!std::in_range<T>(v)) return false;
            out = static_cast<T>(v);
            return true;
        }
        return false;
    }
}

// A list is read whole or not at all.
template <class T>
bool ReadValue(const Json& value, std::vector<T>& out) {
    if (!value.is_array()) return false;
    std::vector<T> items(value.size());
    for (std::size_t i = 0; i < items.size(); ++i)
        if (!ReadValue(value[i], items[i])) return false;
    out = std::move(items);
    return true;
}

template <class T>
bool ReadMember(const Json& object, std::string_view key, T& out) {
    if (!object.is_object()) return false;
    auto it = object.find(std::string(key));
    if (it == object.end()) return false;
    return ReadValue(*it, out);
}

}  // namespace engine
