#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/maths/vector3.h"
#include "engine/objects/ref.h"

namespace engine {
class Application;
class AudioSource;
class BoxCollider;
class Camera;
class GameObject;
class Light;
class Text;
class Transform;
}  // namespace engine

namespace wendrimar {

class GameplayManager;
class InteractController;
class MobileRigBtnsRefs;
class RoomDoor;
class RoomManager;
class RotatingDoor;
class TranslatingDoor;

// Small hotels built in code: a row of rooms with their doors and lights, the player's camera
// rig with the interaction controller and its HUD, and single doors and shelves, for the tests;
// the full hotel wires its rooms the same way.
//
// Every builder brackets its work in a build, so the objects wake up wired; called inside a
// larger build, they wake up when that one ends.
class RoomsTestScene {
public:
    // Room n spans z from (n - 1) * kRoomLength to n * kRoomLength; its exit door, the hotel's,
    // stands in the middle of the far wall.
    static constexpr float kRoomLength = 10.0f;
    static constexpr float kRoomWidth = 8.0f;
    static constexpr float kRoomHeight = 3.0f;
    static constexpr float kEyeHeight = 1.5f;
    static constexpr int kLightsPerRoom = 2;

    static engine::AudioClip DoorOpenClip() { return {"Door Open", 1.2f}; }
    static engine::AudioClip DoorClosedClip() { return {"Door Closed", 0.8f}; }
    static engine::AudioClip ClickClip() { return {"Click", 0.1f}; }
    static engine::AudioClip FlickerClip() { return {"Light Flicker", 0.3f}; }

    // The camera rig: camera, interaction controller and click sound on one object, and a HUD.
    struct Rig {
        engine::Ref<engine::GameObject> root;
        engine::Ref<engine::Camera> camera;
        engine::Ref<InteractController> controller;
        engine::Ref<engine::AudioSource> click;
        engine::Ref<MobileRigBtnsRefs> hud;
        engine::Ref<engine::GameObject> crosshair;
        engine::Ref<engine::GameObject> useButton;
        engine::Ref<engine::Text> prompt;
    };

    // A row of rooms, a stand-in player, and the run manager that lists them, built as in every
    // gameplay scene (with its touch interface and game-over panel).
    struct Hotel {
        std::vector<engine::Ref<RoomManager>> rooms;   // element i is room i + 1
        std::vector<engine::Ref<RoomDoor>> roomDoors;  // on the exit door of room i + 1
        engine::Ref<GameplayManager> run;
        engine::Ref<engine::GameObject> player;
    };

    // A rig at `eye` looking along +Z (turn its root to look elsewhere).
    static Rig BuildRig(engine::Application& app, engine::Vector3 eye);

    // A hinged door whose leaf turns about its own origin, at `hinge` under `parent`: the door,
    // its collider and its leaf are one object, usable (tagged, on the interactable layer), closed
    // at 0 degrees and open at -90 degrees about Y, with a sound source.
    static RotatingDoor& BuildRotatingDoor(engine::Application& app, const std::string& name,
                                           engine::Transform* parent, engine::Vector3 hinge);
    // A sliding shelf at `position`, sliding 0.4 m along +X when opened, with a highlight and a
    // sound source.
    static TranslatingDoor& BuildShelf(engine::Application& app, const std::string& name,
                                       engine::Transform* parent, engine::Vector3 position);

    // Rooms 1 to `count` in a row, the first `activeRooms` of them switched on, the player
    // standing in the middle of room 1 (outside every volume when `playerInRoomOne` is false).
    static Hotel BuildHotel(engine::Application& app, int count, int activeRooms = 1,
                            bool playerInRoomOne = true);

    // The middle of room n at floor height, and the point just past its exit door.
    static engine::Vector3 RoomCenter(int room);
    static engine::Vector3 PastExitDoor(int room);
};

}  // namespace wendrimar
