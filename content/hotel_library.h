#pragma once

#include "engine/maths/vector3.h"

namespace engine {
class Application;
class Transform;
}  // namespace engine

namespace wendrimar {

class DoorOpenerlPanel;
class GameplayManager;
class PickableKeyCube;
class RotatingDoor;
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

    // The pieces, for the room and for tests: a key cube of a colour (0 red to 7 purple) with its
    // sparkles switched off, and the exit panel with its eight cube templates and slots.
    static PickableKeyCube& BuildKeyCube(engine::Application& app, engine::Transform* parent, int color,
                                         engine::Vector3 at);
    static DoorOpenerlPanel& BuildExitPanel(engine::Application& app, engine::Transform* parent,
                                            engine::Vector3 at, float yaw, RotatingDoor* exitDoor);
};

}  // namespace wendrimar
