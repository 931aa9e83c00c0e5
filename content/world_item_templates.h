#pragma once

#include <string>

#include "engine/maths/vector3.h"
#include "interaction/key_cube_color.h"

namespace engine {
class Application;
class GameObject;
class Transform;
}  // namespace engine

namespace wendrimar {

class DoorLock;
class DoorOpenerShifter;
class HideInClosetController;
class PickableFlashlight;
class PickableGoldCoin;
class PickableKey;
class PickableKeyCube;
class PickableLighter;
class ShelfCoinSpawner;
class TranslatingDoor;

// The things the player picks up and uses in the rooms, as the hotel and the tests place them.
// Every factory builds under `parent` at the given local pose, facing along the parent's axes
// unless a yaw is given; a pick-up's collider is a trigger, so the player walks through it while
// the look ray (which counts triggers) still finds it.
//
//   Flashlight            PickableFlashlight, highlight, trigger box
//   +-- Body              the renderer
//   Closet                HideInClosetController on the doors' plane (its collider)
//   +-- Left Door, Right Door   an animator each ("OpenDoor", "CloseDoor")
//   +-- Front             the spot in front of the doors, on the floor
//   +-- Side L, Side R    the cabinet's sides
//   Lock                  DoorLock, a box standing proud of the leaf it is put on
//   Lever                 DoorOpenerShifter; +-- Handle, the part that turns
//   Shelf                 the cabinet, what the look ray meets instead of what lies in the shut
//                         drawer; +-- Drawer (TranslatingDoor) +-- Coin Spot (spawner)
class WorldItemTemplates {
public:
    static constexpr const char* kFlashlightName = "Flashlight";
    static constexpr const char* kLighterName = "Lighter";
    static constexpr const char* kCoinName = "Gold Coin";
    static constexpr const char* kKeyName = "Key";
    static constexpr const char* kKeyCubeName = "Key Cube";
    static constexpr const char* kBodyName = "Body";
    static constexpr const char* kClosetFrontName = "Front";
    static constexpr const char* kLockName = "Lock";
    static constexpr const char* kLeverName = "Lever";
    static constexpr const char* kDrawerName = "Drawer";
    static constexpr const char* kCoinSpotName = "Coin Spot";
    // How far the player stands from a closet's doors when hiding, and in front of them.
    static constexpr float kClosetDepth = 0.7f;
    static constexpr float kClosetWidth = 1.2f;
    static constexpr float kClosetHeight = 2.1f;
    static constexpr float kInsideFromDoors = 0.4f;
    static constexpr float kFrontFromDoors = 0.8f;
    // The coin spot's scale: the spawner's own tiny local values (a coin at 0.02) come out at
    // the coin's real size on the shelf.
    static constexpr float kCoinSpotScale = 50.0f;

    static PickableFlashlight& Flashlight(engine::Application& app, engine::Transform* parent,
                                          engine::Vector3 localPosition, const std::string& id);
    static PickableLighter& Lighter(engine::Application& app, engine::Transform* parent,
                                    engine::Vector3 localPosition, const std::string& id);
    // The coin as a template (what the shelf spawns): built at the parent's origin.
    static engine::GameObject& GoldCoin(engine::Application& app, engine::Transform* parent);
    static PickableGoldCoin& GoldCoin(engine::Application& app, engine::Transform* parent,
                                      engine::Vector3 localPosition);
    static PickableKey& Key(engine::Application& app, engine::Transform* parent,
                            engine::Vector3 localPosition, const std::string& keyId,
                            bool destroyOnPickUp = true);
    static PickableKeyCube& KeyCube(engine::Application& app, engine::Transform* parent,
                                    engine::Vector3 localPosition, KeyCubeColor color);

    // A wardrobe whose doors face along `facing` (the parent's local frame, on the floor), its
    // doors' plane centred on `doorsCentre` (floor level). The inside pose is set in the
    // closet's parent's frame.
    static HideInClosetController& Closet(engine::Application& app, engine::Transform* parent,
                                          const std::string& name, engine::Vector3 doorsCentre,
                                          engine::Vector3 facing);

    // A lock on a door's leaf, at a local spot on the leaf's face toward -Z (the side the
    // player comes from); it stands proud of the leaf so the look ray meets it first.
    static DoorLock& Lock(engine::Application& app, engine::Transform& leaf,
                          engine::Vector3 localPosition, const std::string& keyId, bool leverOnly);
    // A lever on a wall, facing along `facing`.
    static DoorOpenerShifter& Lever(engine::Application& app, engine::Transform* parent,
                                    engine::Vector3 localPosition, engine::Vector3 facing,
                                    bool onlyOnce = true);

    // A cabinet against a wall whose drawer slides out along `facing`; the drawer's front is its
    // collider. What the drawer holds can be used only while it is out of the cabinet, the
    // drawer open. With a coin spot, opening the drawer the first time places a coin in it.
    static TranslatingDoor& Shelf(engine::Application& app, engine::Transform* parent,
                                  const std::string& name, engine::Vector3 localPosition,
                                  engine::Vector3 facing, bool withCoinSpawner);
};

}  // namespace wendrimar
