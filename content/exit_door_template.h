#pragma once

#include "engine/maths/vector3.h"

namespace engine {
class Application;
class Transform;
}  // namespace engine

namespace wendrimar {

class RotatingDoor;

// A room's exit door as every gameplay scene carries it: a hinge at the doorway's left edge
// turning a leaf that carries the collider, the door script, its sound, the room door with its
// number and the number plate.
//
//   <parent>/ExitDoorHinge       turned 95 degrees open
//   +-- ExitDoor                 usable; RotatingDoor, RoomDoor, collider, sound source
//       +-- Plate                the door's number; the hotel's way out reads "Exit"
class ExitDoorTemplate {
public:
    static constexpr const char* kHingeName = "ExitDoorHinge";
    static constexpr const char* kDoorName = "ExitDoor";
    static constexpr const char* kPlateName = "Plate";
    static constexpr const char* kHotelExitPlateText = "Exit";
    static constexpr float kOpenedYaw = -95.0f;

    struct Placement {
        engine::Vector3 doorwayCenter;  // on the floor, world space
        engine::Vector3 forward;        // the way on, through the door
        int doorNumber = 0;             // the number of the room it opens into
        bool isHotelExit = false;       // the way out of the hotel
    };

    static RotatingDoor& Build(engine::Application& app, engine::Transform* parent, const Placement& at);
};

}  // namespace wendrimar
