#include "app/map_writer.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <sstream>

#include "engine/collider.h"
#include "engine/debug_draw.h"
#include "engine/game_object.h"

namespace wendrimar {

namespace {

struct Frame {
    float minX, maxZ, scale;
    float X(float x) const { return (x - minX) * scale; }
    float Y(float z) const { return (maxZ - z) * scale; }
};

std::string Hex(const engine::DebugDraw::Color& c) {
    auto byte = [](float v) { return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x", byte(c.r), byte(c.g), byte(c.b));
    return buf;
}

}  // namespace

void MapWriter::Capture(engine::Application& app) {
    for (engine::Collider* c : app.FindObjectsOfType<engine::Collider>()) {
        engine::ObjectId id = c->Id();
        std::uint64_t key = (static_cast<std::uint64_t>(id.generation) << 32) | id.index;
        shapes_[key] = {c->bounds(), c->isTrigger(), c->gameObject().CompareTag("Interactable")};
    }
}

std::string MapWriter::Render(engine::Application& app, const std::vector<engine::Vector3>& walked) {
    Capture(app);
    std::vector<Shape> colliders;
    for (const auto& [key, shape] : shapes_) colliders.push_back(shape);
    float minX = std::numeric_limits<float>::max(), maxX = -minX;
    float minZ = minX, maxZ = -minX;
    auto grow = [&](float x, float z) {
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minZ = std::min(minZ, z);
        maxZ = std::max(maxZ, z);
    };
    for (const Shape& c : colliders) {
        const engine::Bounds& b = c.bounds;
        grow(b.min().x, b.min().z);
        grow(b.max().x, b.max().z);
    }
    for (const auto& p : walked) grow(p.x, p.z);
    if (minX > maxX) {
        minX = minZ = -1;
        maxX = maxZ = 1;
    }
    const float margin = 1.0f;
    minX -= margin;
    minZ -= margin;
    maxX += margin;
    maxZ += margin;
    Frame f{minX, maxZ, 20.0f};
    float width = (maxX - minX) * f.scale, height = (maxZ - minZ) * f.scale;

    std::ostringstream svg;
    svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << width << "\" height=\"" << height
        << "\" viewBox=\"0 0 " << width << ' ' << height << "\">\n"
        << "<rect width=\"100%\" height=\"100%\" fill=\"#111\"/>\n";
    // Floors first (wide and flat), then walls and props, then triggers on top.
    auto rect = [&](const engine::Bounds& b, const char* fill, const char* stroke, float opacity) {
        svg << "<rect x=\"" << f.X(b.min().x) << "\" y=\"" << f.Y(b.max().z) << "\" width=\""
            << b.size().x * f.scale << "\" height=\"" << b.size().z * f.scale << "\" fill=\"" << fill
            << "\" fill-opacity=\"" << opacity << "\" stroke=\"" << stroke << "\" stroke-width=\"1\"/>\n";
    };
    auto isFloor = [](const engine::Bounds& b) {
        return b.size().y < 0.5f && b.size().x > 1.0f && b.size().z > 1.0f;
    };
    for (const Shape& c : colliders)
        if (!c.trigger && isFloor(c.bounds)) rect(c.bounds, "#2b2b33", "#2b2b33", 1.0f);
    for (const Shape& c : colliders) {
        const engine::Bounds& b = c.bounds;
        if (c.trigger || isFloor(b) || b.min().y > 2.4f) continue;  // ceilings hide everything
        rect(b, c.usable ? "#c98b2b" : "#8a8a99", c.usable ? "#ffb347" : "#b0b0c0", 1.0f);
    }
    for (const Shape& c : colliders)
        if (c.trigger) rect(c.bounds, "#2bc9c9", "#2bc9c9", 0.15f);
    for (const auto& p : app.debugDraw().Primitives()) {
        if (p.kind != engine::DebugDraw::Kind::Ray && p.kind != engine::DebugDraw::Kind::Line) continue;
        svg << "<line x1=\"" << f.X(p.from.x) << "\" y1=\"" << f.Y(p.from.z) << "\" x2=\""
            << f.X(p.to.x) << "\" y2=\"" << f.Y(p.to.z) << "\" stroke=\"" << Hex(p.color)
            << "\" stroke-width=\"0.5\" stroke-opacity=\"0.6\"/>\n";
    }
    if (!walked.empty()) {
        svg << "<polyline fill=\"none\" stroke=\"#ff4060\" stroke-width=\"2\" points=\"";
        for (const auto& p : walked) svg << f.X(p.x) << ',' << f.Y(p.z) << ' ';
        svg << "\"/>\n";
        svg << "<circle cx=\"" << f.X(walked.front().x) << "\" cy=\"" << f.Y(walked.front().z)
            << "\" r=\"4\" fill=\"#40ff60\"/>\n";
        svg << "<circle cx=\"" << f.X(walked.back().x) << "\" cy=\"" << f.Y(walked.back().z)
            << "\" r=\"4\" fill=\"#ff4060\"/>\n";
    }
    svg << "</svg>\n";
    return svg.str();
}

}  // namespace wendrimar
