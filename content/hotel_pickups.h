#pragma once

#include <string>
#include <vector>

#include "engine/objects/ref.h"

namespace engine {
class Application;
}

namespace wendrimar {

class GameplayManager;
class RoomManager;
struct RoomPlacement;

// What the hotel's rooms hold for the player to take and use: the flashlight and lighter
// pick-ups, loose coins and coin shelves, keys in drawers with the locks they open, lever doors
// and closets; also the lights the player holds and the player's inventory.
//
// Object names inside a room (each room at most one of each):
//   "Flashlight", "Lighter", "Gold Coin", "Coin Shelf" (+ "/Drawer"), "Key Drawer"
//   (+ "/Drawer/Key"), "Lever", "Closet A", "Closet B" (+ "/Front"); the lock sits on the exit
//   door ("ExitDoorHinge/ExitDoor/Lock"). Each has a "<name> Spot" on the floor in front of it,
//   where a player stands to use it.
class HotelPickups {
public:
    // One room's share, as the level designer lays it out.
    struct RoomItems {
        int room = 0;
        bool flashlight = false;
        bool lighter = false;
        bool looseCoin = false;
        bool coinShelf = false;
        std::string keyId;   // a key in a drawer and a lock with that id on the exit door
        bool lever = false;  // a lock only the lever opens, on the exit door
        int closets = 0;
    };

    // The layout for every room that holds anything, in room order.
    static std::vector<RoomItems> Layout();

    static void Build(engine::Application& app, GameplayManager& manager,
                      const std::vector<engine::Ref<RoomManager>>& rooms,
                      const std::vector<RoomPlacement>& placements);
};

}  // namespace wendrimar
