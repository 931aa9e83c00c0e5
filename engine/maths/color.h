#pragma once

#include <cstdint>

namespace engine {

// A colour with float channels from 0 to 1, as the interface widgets take it. A default colour is
// transparent black; a colour built from three channels is opaque.
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    // Designers pick colours as bytes ("#36342D"); this keeps those exact.
    static constexpr Color FromBytes(std::uint8_t r, std::uint8_t g, std::uint8_t b,
                                     std::uint8_t a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }
    static constexpr Color yellow() { return {1, 0.92156863f, 0.015686275f, 1}; }
    static constexpr Color cyan() { return {0, 1, 1, 1}; }
    static constexpr Color magenta() { return {1, 0, 1, 1}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }

    constexpr bool operator==(const Color&) const = default;
};

}  // namespace engine
