#pragma once

#include <vector>

#include "engine/maths/bounds.h"
#include "engine/maths/vector3.h"

namespace wendrimar {

// Which wall of a room the way on leaves by.
enum class ExitSide { Ahead, Left, Right };

// One numbered room of the hotel, as the level designer describes it. The builder makes the
// geometry from these numbers; later rooms gain their locks, keys, closets and set pieces here.
struct RoomPlan {
    int number = 1;
    float width = 6.0f;  // across the way in
    float depth = 7.0f;  // along the way in
    ExitSide exit = ExitSide::Ahead;
};

// Where a room stands: its entry doorway (centre, on the floor) and the way it faces.
struct RoomPlacement {
    RoomPlan plan;
    engine::Vector3 origin;
    engine::Vector3 forward;  // into the room, along the floor
    engine::Vector3 right() const { return {forward.z, 0.0f, -forward.x}; }
    // A point given across (u) and along (v) the room, at height y.
    engine::Vector3 At(float u, float y, float v) const {
        return origin + right() * u + forward * v + engine::Vector3{0.0f, y, 0.0f};
    }
    float yaw() const;  // degrees, world Euler y of `forward`
    // The exit doorway's centre on the floor, in the room's own (u, v).
    float exitU() const;
    float exitV() const;
    // The floor rectangle in world space.
    engine::Vector3 min() const;
    engine::Vector3 max() const;
};

class HotelLayout {
public:
    static constexpr int kRoomCount = 100;
    static constexpr float kWallHeight = 3.0f;
    static constexpr float kWallThickness = 0.2f;
    static constexpr float kDoorWidth = 1.2f;
    static constexpr float kDoorHeight = 2.2f;
    // A side exit sits this far from the far wall, measured to the doorway's centre.
    static constexpr float kSideExitInset = 1.5f;
    static constexpr int kBigLibraryRoom = 51;
    static constexpr float kBigLibraryWidth = 14.0f;
    static constexpr float kBigLibraryDepth = 17.0f;

    // The hundred rooms. Runs of rooms turn right and left by turns, so the chain climbs
    // north-east and never folds back onto itself.
    static std::vector<RoomPlan> Rooms();
    // Each room put after the one before, its entry doorway on the other's exit doorway.
    static std::vector<RoomPlacement> Place(const std::vector<RoomPlan>& rooms);
    // The box the placed rooms fill, walls and a step of headroom included: where a player can
    // stand.
    static engine::Bounds Extent(const std::vector<RoomPlacement>& rooms);
};

}  // namespace wendrimar
