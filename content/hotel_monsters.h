#pragma once

#include <vector>

#include "content/hotel_layout.h"
#include "engine/objects/ref.h"

namespace engine {
class Application;
class Transform;
}  // namespace engine

namespace wendrimar {

class GameplayManager;
class MobileRigBtnsRefs;
class RoomManager;

// Where the hotel's monsters and their lessons stand, room by room: the ambush lessons of rooms
// 7, 9 and 16, the two eyes-monster chases, the flying and hunting ghosts and the corridor
// ambushes. The scene builder calls it once the rooms, the touch interface and the run manager
// exist.
class HotelMonsters {
public:
    // Rooms whose exits open by themselves while the eyes monster runs behind the player.
    static constexpr int kChaseOneFirstRoom = 37;
    static constexpr int kChaseOneEndRoom = 43;
    static constexpr int kChaseTwoFirstRoom = 87;
    static constexpr int kChaseTwoEndRoom = 93;
    static constexpr int kFlyingGhostRooms[] = {24, 44, 71};
    static constexpr int kHuntingGhostRooms[] = {62, 83};
    static constexpr int kCorridorAmbushRooms[] = {28, 76};

    struct Hotel {
        const std::vector<RoomPlacement>& rooms;
        const std::vector<engine::Ref<RoomManager>>& managers;
        engine::Transform* hotelRoot = nullptr;  // outside every room
        engine::Transform* canvas = nullptr;
        GameplayManager* manager = nullptr;
        MobileRigBtnsRefs* rig = nullptr;
    };

    static void Build(engine::Application& app, const Hotel& hotel);
};

}  // namespace wendrimar
