#pragma once

namespace engine {
class Application;
class Transform;
}  // namespace engine

namespace wendrimar {

class GameplayManager;
class MobileRigBtnsRefs;
class PlayerMoveController;
class RoomManager;
struct RoomPlacement;

// Room 51, the big library: shelves of books, eight coloured key cubes scattered over twelve
// hiding spots, three closets that are safe from the face monster, the exit panel that opens the
// locked exit door, the monster with its patrol points, the tour's cameras and tutorial texts,
// the mood music, and the key-cube help in the touch interface. A trigger just inside the room
// starts the challenge.
class HotelLibrary {
public:
    static constexpr int kRoomNumber = 51;
    static constexpr int kShelfBooks = 20;
    static constexpr int kHidingSpots = 12;

    // Builds the set pieces into the room and hands the run manager its references.
    static void Build(engine::Application& app, RoomManager& room, const RoomPlacement& placed,
                      GameplayManager& manager, MobileRigBtnsRefs& rig, engine::Transform& canvas,
                      PlayerMoveController& player);
};

}  // namespace wendrimar
