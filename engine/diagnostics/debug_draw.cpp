/*
 * Turns each draw call into a Primitive and keeps it in a bounded queue, oldest first. The Draw
 * methods fill in only the geometry of their shape, and Keep adds the kind, colour, duration and
 * current frame and time.
 */
#include "engine/diagnostics/debug_draw.h"

#include <cmath>

#include "engine/time/time.h"

namespace engine {

void DebugDraw::SetCapacity(std::size_t capacity) {
    // Takes effect at once: with 10 kept, a capacity of 4 leaves the latest 4.
    capacity_ = capacity;
    while (primitives_.size() > capacity_) primitives_.pop_front();
}

void DebugDraw::DrawRay(Vector3 origin, Vector3 direction, Color color, float duration) {
    Primitive p;
    p.from = origin;
    p.to = origin + direction;
    Keep(Kind::Ray, p, color, duration);
}

void DebugDraw::DrawLine(Vector3 start, Vector3 end, Color color, float duration) {
    Primitive p;
    p.from = start;
    p.to = end;
    Keep(Kind::Line, p, color, duration);
}

void DebugDraw::DrawWireSphere(Vector3 center, float radius, Color color, float duration) {
    Primitive p;
    p.from = p.to = center;
    p.radius = radius;
    Keep(Kind::WireSphere, p, color, duration);
}

void DebugDraw::DrawWireBox(Vector3 center, Vector3 size, Color color, float duration) {
    Primitive p;
    p.from = p.to = center;
    p.size = size;
    Keep(Kind::WireBox, p, color, duration);
}

void DebugDraw::Keep(Kind kind, Primitive primitive, Color color, float duration) {
    if (!enabled_) return;
    primitive.kind = kind;
    primitive.color = color;
    primitive.duration = duration;
    // Must come before the eviction below, which would otherwise pop from an empty deque.
    if (capacity_ == 0) return;
    primitive.frame = time_.frameCount;
    primitive.time = time_.time;
    // NaN, infinite and negative durations become 0, which ShownAt reads as this frame only.
    if (!std::isfinite(primitive.duration) || primitive.duration < 0.0f) primitive.duration = 0.0f;
    if (primitives_.size() >= capacity_) primitives_.pop_front();
    primitives_.push_back(primitive);
}

}  // namespace engine
