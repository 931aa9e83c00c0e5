/*
 * Turns a table of room sizes and exits into places in the world. Rooms makes the plans, Place
 * chains them doorway to doorway, and Extent measures the result. Exits and corners are worked out
 * in the room's own u and v, and At carries them into world axes.
 */
#include "content/hotel_layout.h"

#include <algorithm>
#include <cmath>

#include "engine/maths/mathf.h"

namespace wendrimar {

float RoomPlacement::yaw() const {
    return engine::Mathf::NormalizeAngle(std::atan2(forward.x, forward.z) * engine::Mathf::Rad2Deg);
}

float RoomPlacement::exitU() const {
    switch (plan.exit) {
        case ExitSide::Ahead: return 0.0f;
        case ExitSide::Right: return plan.width / 2;
        case ExitSide::Left: return -plan.width / 2;
    }
    return 0.0f;
}

float RoomPlacement::exitV() const {
    return plan.exit == ExitSide::Ahead ? plan.depth : plan.depth - HotelLayout::kSideExitInset;
}

engine::Vector3 RoomPlacement::min() const {
    // Which corner is smaller depends on the heading: facing +x, u runs towards -z, so the corner
    // at -width/2 has the larger z. Two opposite corners are enough only while rooms turn by
    // quarter circles.
    engine::Vector3 a = At(-plan.width / 2, 0, 0), b = At(plan.width / 2, 0, plan.depth);
    return {std::min(a.x, b.x), 0.0f, std::min(a.z, b.z)};
}

engine::Vector3 RoomPlacement::max() const {
    engine::Vector3 a = At(-plan.width / 2, 0, 0), b = At(plan.width / 2, 0, plan.depth);
    return {std::max(a.x, b.x), 0.0f, std::max(a.z, b.z)};
}

std::vector<RoomPlan> HotelLayout::Rooms() {
    std::vector<RoomPlan> rooms;
    for (int n = 1; n <= kRoomCount; ++n) {
        RoomPlan room;
        room.number = n;
        // Sizes vary a little so that no two neighbours feel the same.
        room.width = 5.0f + static_cast<float>((n * 7) % 3);   // 5 to 7 m
        room.depth = 6.0f + static_cast<float>((n * 5) % 3);   // 6 to 8 m
        // Every fourth room turns, right and left by turns; the last room leads straight out.
        // The big library: shelves, closets and room for a giant to walk between them.
        if (n == kBigLibraryRoom) {
            room.width = kBigLibraryWidth;
            room.depth = kBigLibraryDepth;
        }
        // Room 4 gives 1 and turns right, room 8 gives 2 and turns left, so the heading swings
        // between +z and +x.
        if (n % 4 == 0 && n < kRoomCount) room.exit = (n / 4) % 2 == 1 ? ExitSide::Right : ExitSide::Left;
        rooms.push_back(room);
    }
    return rooms;
}

std::vector<RoomPlacement> HotelLayout::Place(const std::vector<RoomPlan>& rooms) {
    std::vector<RoomPlacement> placed;
    engine::Vector3 origin{0, 0, 0};
    engine::Vector3 forward{0, 0, 1};
    for (const RoomPlan& plan : rooms) {
        RoomPlacement p{plan, origin, forward};
        placed.push_back(p);
        // Room 4 starts at z 21, after depths of 8, 7 and 6. It is 6 wide and 8 deep, so its right
        // exit is at u 3, v 6.5, and room 5 starts at (3, 0, 27.5) facing +x.
        origin = p.At(p.exitU(), 0, p.exitV());
        if (plan.exit == ExitSide::Right) forward = p.right();
        if (plan.exit == ExitSide::Left) forward = -p.right();
    }
    return placed;
}

engine::Bounds HotelLayout::Extent(const std::vector<RoomPlacement>& rooms) {
    if (rooms.empty()) return {};
    engine::Bounds box = engine::Bounds::FromMinMax(rooms.front().min(), rooms.front().max());
    for (const RoomPlacement& room : rooms) {
        box.Encapsulate(room.min());
        box.Encapsulate(room.max());
    }
    // The rooms' corners all lie at y 0, so the height comes in only here: y runs from -1 to 3 + 1
    // = 4.
    const engine::Vector3 margin{kWallThickness, 1.0f, kWallThickness};
    return engine::Bounds::FromMinMax(box.min() - margin,
                                      box.max() + engine::Vector3{0.0f, kWallHeight, 0.0f} + margin);
}

}  // namespace wendrimar
