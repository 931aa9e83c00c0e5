#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>

#include "engine/maths/vector3.h"

namespace engine {

struct Time;

// Debug lines, rays, spheres and boxes that game code draws to show what it tests (the player's
// step rays, for one). Nothing is rendered: while drawing is enabled each call is kept with the
// frame and game time it was made at, for a map or a test to read; while it is disabled (the
// default) calls cost nothing and keep nothing. The application owns one (app.debugDraw()).
class DebugDraw {
public:
    struct Color {
        float r = 1.0f;
        float g = 1.0f;
        float b = 1.0f;
        float a = 1.0f;
        static constexpr Color red() { return {1, 0, 0, 1}; }
        static constexpr Color green() { return {0, 1, 0, 1}; }
        static constexpr Color blue() { return {0, 0, 1, 1}; }
        static constexpr Color yellow() { return {1, 0.92f, 0.016f, 1}; }
        static constexpr Color cyan() { return {0, 1, 1, 1}; }
        static constexpr Color magenta() { return {1, 0, 1, 1}; }
        static constexpr Color white() { return {1, 1, 1, 1}; }
        static constexpr Color black() { return {0, 0, 0, 1}; }
        constexpr bool operator==(const Color&) const = default;
    };

    enum class Kind { Ray, Line, WireSphere, WireBox };

    struct Primitive {
        Kind kind = Kind::Line;
        Vector3 from;  // ray origin, line start, sphere or box centre
        Vector3 to;    // ray end (origin + direction), line end; unused for spheres and boxes
        Vector3 size;  // box size; unused otherwise
        float radius = 0.0f;  // sphere radius; unused otherwise
        Color color;
        float duration = 0.0f;  // seconds of game time it stays shown; 0 = this frame only
        std::int64_t frame = 0;
        double time = 0.0;  // game time when drawn

        // Whether it is still shown at a given frame and game time.
        bool ShownAt(std::int64_t atFrame, double atTime) const {
            if (atFrame < frame) return false;
            if (duration <= 0.0f) return atFrame == frame;
            return atTime < time + duration;
        }
    };

    // A long run with drawing left on keeps this many of the latest primitives.
    static constexpr std::size_t kDefaultCapacity = 65536;

    explicit DebugDraw(const Time& time) : time_(time) {}

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled) { enabled_ = enabled; }
    std::size_t capacity() const { return capacity_; }
    void SetCapacity(std::size_t capacity);

    void DrawRay(Vector3 origin, Vector3 direction, Color color = Color::white(),
                 float duration = 0.0f);
    void DrawLine(Vector3 start, Vector3 end, Color color = Color::white(), float duration = 0.0f);
    void DrawWireSphere(Vector3 center, float radius, Color color = Color::white(),
                        float duration = 0.0f);
    void DrawWireBox(Vector3 center, Vector3 size, Color color = Color::white(),
                     float duration = 0.0f);

    // Everything drawn since the last Clear, oldest first.
    const std::deque<Primitive>& Primitives() const { return primitives_; }
    void Clear() { primitives_.clear(); }

private:
    // Stamps and keeps one primitive, when drawing is on.
    void Keep(Kind kind, Primitive primitive, Color color, float duration);

    const Time& time_;
    bool enabled_ = false;
    std::size_t capacity_ = kDefaultCapacity;
    std::deque<Primitive> primitives_;
};

}  // namespace engine
