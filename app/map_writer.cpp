/*
 * Gathers what the level holds over a run and turns it into one SVG page. Capture can be called
 * many times and merges colliders, room areas and monster positions into maps that outlast the
 * objects they came from. Render takes a last Capture, sizes a frame round the colliders and the
 * walk, then writes its groups in painting order, since later SVG elements cover earlier ones. The
 * legend comes last, in a strip of its own on the right.
 */
#include "app/map_writer.h"

#include <algorithm>
#include <limits>
#include <sstream>

#include "engine/diagnostics/debug_draw.h"
#include "engine/objects/game_object.h"
#include "engine/physics/collider.h"
#include "gameplay/room_manager.h"
#include "interaction/rotating_door.h"
#include "monsters/ambush_monster_controller.h"
#include "monsters/eyes_monster_ai_controller.h"
#include "monsters/face_monster_ai_controller.h"
#include "monsters/ghost_model_controller.h"
#include "monsters/hunting_ghost_controller.h"

namespace wendrimar {

namespace {

// Maps world units to SVG pixels. SVG's y grows downwards, so Y measures from maxZ to keep larger
// Z higher on the page: with minX -3, maxZ 7 and scale 20, the point x 2, z 5 lands at 100, 40.
struct Frame {
    float minX, maxZ, scale;
    float X(float x) const { return (x - minX) * scale; }
    float Y(float z) const { return (maxZ - z) * scale; }
};

// Packs the generation above the index, so an index used again under a new generation gets an
// entry of its own: generation 2, index 5 gives 8589934597. Widening before the shift keeps the
// upper half.
std::uint64_t Key(const engine::Object& o) {
    engine::ObjectId id = o.Id();
    return (static_cast<std::uint64_t>(id.generation) << 32) | id.index;
}

// Wide and flat, down at the feet: a floor (a ceiling is as flat, but overhead).
bool IsFloor(const engine::Bounds& b) {
    // A slab 4 by 4 and 0.2 thick passes when centred at y 0, but not at y 3, nor when it is only
    // 0.8 wide.
    return b.size().y < 0.5f && b.size().x > 1.0f && b.size().z > 1.0f && b.center.y < 1.0f;
}

// The colours of the marks, shared by the drawing and its legend.
constexpr const char* kFloorColour = "#2b2b33";
constexpr const char* kWallColour = "#8a8a99";
constexpr const char* kUsableColour = "#c98b2b";
constexpr const char* kDoorColour = "#e0d040";
constexpr const char* kTriggerColour = "#2bc9c9";
constexpr const char* kRayColour = "#ff80ff";
constexpr const char* kMonsterColour = "#b060ff";
constexpr const char* kPathColour = "#ff4060";
constexpr const char* kLabelColour = "#f0f0f0";

// Every kind of monster's controller, whichever the hotel holds.
template <class... Kinds>
void EachMonster(engine::Application& app, auto&& visit) {
    (
        [&] {
            // The comma fold runs this loop once per kind, in the order the kinds are listed. A
            // further kind of monster is drawn only once its controller joins the list in
            // CaptureMonsters.
            for (Kinds* m : app.FindObjectsOfType<Kinds>()) visit(*m);
        }(),
        ...);
}

}  // namespace

void MapWriter::Capture(engine::Application& app) {
    for (engine::Collider* c : app.FindObjectsOfType<engine::Collider>()) {
        const bool door = c->gameObject().GetComponentInParent<RotatingDoor>(true) != nullptr;
        // Overwrites the entry at each capture, so a collider that moved is drawn where it was
        // last seen, and one that has gone keeps its last entry.
        shapes_[Key(*c)] = {c->bounds(), c->isTrigger(), c->gameObject().CompareTag("Interactable"), door};
    }
    CaptureRooms(app);
    CaptureMonsters(app);
}

void MapWriter::CaptureRooms(engine::Application& app) {
    for (RoomManager* room : app.FindObjectsOfType<RoomManager>()) {
        // A room's area is settled by the first capture that finds a floor in it. A room without
        // one gets no entry and is tried again at the next capture.
        if (rooms_.count(room->RoomNumber()) != 0) continue;
        bool found = false;
        engine::Bounds area;
        for (engine::Collider* c : room->gameObject().GetComponentsInChildren<engine::Collider>()) {
            if (c->isTrigger() || !IsFloor(c->bounds())) continue;
            // The first floor replaces the default bounds, so that only real floors shape the
            // area. Its centre is where Render puts the room's number.
            if (!found) area = c->bounds();
            area.Encapsulate(c->bounds().min());
            area.Encapsulate(c->bounds().max());
            found = true;
        }
        if (found) rooms_[room->RoomNumber()] = area;
    }
}

void MapWriter::CaptureMonsters(engine::Application& app) {
    EachMonster<AmbushMonsterController, EyesMonsterAIController, FaceMonsterAIController,
                HuntingGhostController, GhostModelController>(app, [this](engine::Component& m) {
        // The first sight of a monster creates its path. Distance is taken from the last recorded
        // point, not from the last capture, so slow steps add up: at 0.03 a capture, every second
        // one is recorded.
        std::vector<engine::Vector3>& path = monsterPaths_[Key(m)];
        const engine::Vector3 at = m.transform().position();
        // A monster standing still adds nothing to its path.
        if (path.empty() || (path.back() - at).magnitude() > 0.05f) path.push_back(at);
    });
}

std::string MapWriter::Render(engine::Application& app, const std::vector<engine::Vector3>& walked) {
    // Takes in the level as it stands now; without this, whatever changed since the last Capture
    // would be missing from the drawing.
    Capture(app);
    std::vector<Shape> colliders;
    for (const auto& [key, shape] : shapes_) colliders.push_back(shape);
    // The limits start inside out, so the first point given to grow sets all four, and a minimum
    // still above its maximum means that no point came.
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
    // With no collider and no walk, a 2 by 2 square round the origin stands in. The margin makes
    // it 4 by 4, which is 80 pixels a side.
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
    constexpr float kLegendWidth = 190.0f, kLegendRow = 18.0f;
    constexpr int kLegendRows = 10;
    // One row more than there are entries leaves padding in the box: 18 * 11 = 198.
    const float legendHeight = kLegendRow * (kLegendRows + 1);
    // The legend stands beside the drawing, so that it never hides a room.
    float width = (maxX - minX) * f.scale + kLegendWidth;
    // A small level must still leave room for the legend: a drawing 80 pixels high gives a page
    // 218 high.
    float height = std::max((maxZ - minZ) * f.scale, legendHeight + 20.0f);

    std::ostringstream svg;
    svg << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << width << "\" height=\"" << height
        << "\" viewBox=\"0 0 " << width << ' ' << height << "\">\n"
        << "<title>Wendrimar: the level from above</title>\n"
        << "<rect width=\"100%\" height=\"100%\" fill=\"#111\"/>\n";
    // SVG places a rectangle by its top left corner, which is the smallest x and, as Y is flipped,
    // the largest z.
    auto rect = [&](const engine::Bounds& b, const char* fill, const char* stroke, float opacity) {
        svg << "<rect x=\"" << f.X(b.min().x) << "\" y=\"" << f.Y(b.max().z) << "\" width=\""
            << b.size().x * f.scale << "\" height=\"" << b.size().z * f.scale << "\" fill=\"" << fill
            << "\" fill-opacity=\"" << opacity << "\" stroke=\"" << stroke << "\" stroke-width=\"1\"/>\n";
    };
    // Floors first (wide and flat), then walls and props, doors, then triggers on top.
    svg << "<g id=\"floors\">\n";
    for (const Shape& c : colliders)
        if (!c.trigger && IsFloor(c.bounds)) rect(c.bounds, kFloorColour, kFloorColour, 1.0f);
    svg << "</g>\n<g id=\"walls\">\n";
    // Overhead is judged by the underside: a cupboard reaching from 1.5 to 3 is drawn, a beam
    // starting at 2.5 is not. Doors wait for the next group, which paints them over the walls.
    for (const Shape& c : colliders) {
        const engine::Bounds& b = c.bounds;
        // Flat colliders (floors, ceilings) and what hangs overhead would hide everything.
        if (c.trigger || c.door || b.size().y < 0.5f || b.min().y > 2.4f) continue;
        rect(b, c.usable ? kUsableColour : kWallColour, c.usable ? "#ffb347" : "#b0b0c0", 1.0f);
    }
    svg << "</g>\n<g id=\"doors\">\n";
    for (const Shape& c : colliders)
        if (c.door && !c.trigger) rect(c.bounds, kDoorColour, kDoorColour, 1.0f);
    svg << "</g>\n<g id=\"triggers\">\n";
    for (const Shape& c : colliders)
        if (c.trigger) rect(c.bounds, kTriggerColour, kTriggerColour, 0.15f);
    svg << "</g>\n<g id=\"rays\">\n";
    for (const auto& p : app.debugDraw().Primitives()) {
        if (p.kind != engine::DebugDraw::Kind::Ray && p.kind != engine::DebugDraw::Kind::Line) continue;
        svg << "<line x1=\"" << f.X(p.from.x) << "\" y1=\"" << f.Y(p.from.z) << "\" x2=\""
            << f.X(p.to.x) << "\" y2=\"" << f.Y(p.to.z) << "\" stroke=\"" << kRayColour
            << "\" stroke-width=\"0.5\" stroke-opacity=\"0.6\"/>\n";
    }
    svg << "</g>\n<g id=\"monsters\">\n";
    auto polyline = [&](const std::vector<engine::Vector3>& points, const char* colour, float widthPx,
                        const char* dash) {
        svg << "<polyline fill=\"none\" stroke=\"" << colour << "\" stroke-width=\"" << widthPx << '"';
        if (dash != nullptr) svg << " stroke-dasharray=\"" << dash << '"';
        svg << " points=\"";
        for (const auto& p : points) svg << f.X(p.x) << ',' << f.Y(p.z) << ' ';
        svg << "\"/>\n";
    };
    // A monster that never moved has a single point, which makes no line.
    for (const auto& [key, path] : monsterPaths_)
        if (path.size() > 1) polyline(path, kMonsterColour, 2.0f, "6 3");
    svg << "</g>\n<g id=\"player\">\n";
    // front() and back() need at least one point. The end mark is written second, so a walk that
    // ends where it began shows the end's colour.
    if (!walked.empty()) {
        polyline(walked, kPathColour, 2.0f, nullptr);
        svg << "<circle cx=\"" << f.X(walked.front().x) << "\" cy=\"" << f.Y(walked.front().z)
            << "\" r=\"4\" fill=\"#40ff60\"/>\n";
        svg << "<circle cx=\"" << f.X(walked.back().x) << "\" cy=\"" << f.Y(walked.back().z)
            << "\" r=\"4\" fill=\"" << kPathColour << "\"/>\n";
    }
    svg << "</g>\n<g id=\"rooms\" font-family=\"sans-serif\" font-size=\"28\" font-weight=\"bold\" "
        << "text-anchor=\"middle\" dominant-baseline=\"central\" fill=\"" << kLabelColour
        << "\" fill-opacity=\"0.8\">\n";
    for (const auto& [number, area] : rooms_)
        svg << "<text x=\"" << f.X(area.center.x) << "\" y=\"" << f.Y(area.center.z) << "\">" << number
            << "</text>\n";
    svg << "</g>\n";

    // The legend, right of the drawing: a swatch and a name for every kind of mark.
    const float lx = (maxX - minX) * f.scale + 10.0f;
    svg << "<g id=\"legend\" font-family=\"sans-serif\" font-size=\"12\" fill=\"" << kLabelColour << "\">\n"
        << "<rect x=\"" << lx - 5 << "\" y=\"5\" width=\"" << kLegendWidth - 10 << "\" height=\""
        << legendHeight << "\" fill=\"#222\" stroke=\"#666\"/>\n";
    struct Entry {
        const char* name;
        const char* colour;
        bool line;
    };
    // The list and kLegendRows must change together: an entry too many does not compile, and one
    // too few leaves a null name and colour to be written out.
    const Entry entries[kLegendRows] = {
        {"player's path", kPathColour, true},  {"monsters' paths", kMonsterColour, true},
        {"rays cast", kRayColour, true},       {"doors", kDoorColour, false},
        {"triggers", kTriggerColour, false},   {"usable objects", kUsableColour, false},
        {"walls and furniture", kWallColour, false}, {"floors", kFloorColour, false},
        {"start (green), end (red)", "#40ff60", false}, {"room numbers, as 12", kLabelColour, false},
    };
    // y is the baseline of a row's text. The ten rows run from 23 to 185, inside a box that ends
    // at 203.
    float y = 5.0f + kLegendRow;
    for (const Entry& e : entries) {
        if (e.line)
            svg << "<line x1=\"" << lx << "\" y1=\"" << y - 4 << "\" x2=\"" << lx + 24 << "\" y2=\"" << y - 4
                << "\" stroke=\"" << e.colour << "\" stroke-width=\"3\"/>\n";
        else
            svg << "<rect x=\"" << lx << "\" y=\"" << y - 10 << "\" width=\"24\" height=\"12\" fill=\""
                << e.colour << "\" stroke=\"#666\"/>\n";
        svg << "<text x=\"" << lx + 32 << "\" y=\"" << y << "\">" << e.name << "</text>\n";
        y += kLegendRow;
    }
    svg << "</g>\n</svg>\n";
    return svg.str();
}

}  // namespace wendrimar
