/*
 * Turns numbers into text and back with to_chars and from_chars, which ignore the locale.
 * ParseFloat reads FormatFloat's text back to the same value, except NaN and the infinities, which
 * it refuses.
 */
#include "engine/files/number_format.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace engine {

namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace

std::string FormatWhole(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    double rounded = std::round(value);  // halves away from zero
    if (rounded == 0.0) return "0";      // also -0.0 and small negatives
    // 309 digits and a sign take 310 bytes.
    char buffer[400];                    // room for the largest double written out in full
    auto [end, ec] =
        std::to_chars(buffer, buffer + sizeof buffer, rounded, std::chars_format::fixed, 0);
    if (ec != std::errc()) return "0";
    return std::string(buffer, end);
}

std::string FormatFloat(float value) {
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (ec != std::errc()) return "0";
    return std::string(buffer, end);
}

bool ParseFloat(std::string_view text, float& out) {
    text = Trim(text);
    // from_chars rejects a leading '+', so it is dropped here; without the check below, "+-1"
    // would then read as -1.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        // "+-1" is not a number.
        if (!text.empty() && text.front() == '-') return false;
    }
    if (text.empty()) return false;
    float value = 0.0f;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // "1.5x" gives 1.5 without an error but stops at the x, so the end must be checked too.
    if (ec != std::errc() || end != text.data() + text.size()) return false;
    // from_chars takes "inf" and "nan" as valid input, so ec does not catch them.
    if (!std::isfinite(value)) return false;
    out = value;
    return true;
}

}  // namespace engine
