/*
 * Builds a reduced gameplay scene in code and finds its parts again by object path. Register only
 * hands builders to the scene manager, so the objects come into being when the gameplay scene is
 * loaded. Build works from the canvas through touch interface, game-over panel, player and rooms
 * to the run manager, because the manager is built from references to all of these; the music and
 * horror canvas follow because they need the manager. The lookups keep no state: they search the
 * application afresh and give null when the object is not found.
 */
#include "support/run_test_scene.h"

#include "content/exit_door_template.h"
#include "content/game_mixer.h"
#include "content/hotel_music.h"
#include "content/run_manager_template.h"
#include "content/run_player_template.h"
#include "content/touch_interface_template.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/objects/application.h"
#include "engine/objects/game_object.h"
#include "engine/objects/scene_manager.h"
#include "engine/objects/transform.h"
#include "engine/physics/rigidbody.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "gameplay/gameplay_manager.h"
#include "gameplay/player_move_controller.h"
#include "gameplay/room_manager.h"
#include "interaction/rotating_door.h"
#include "shared/mobile_rig_btns_refs.h"

namespace wendrimar {

namespace {

// Rooms stand ten metres apart along the corridor.
constexpr float kRoomSpacing = 10.0f;

}  // namespace

// The room count is captured by value, because the builder runs at scene load, after this call has
// returned.
void RunTestScene::Register(engine::Application& app, int roomCount) {
    GameMixer::Setup(app);
    app.scenes().Register(kMainMenuScene, [](engine::Application&) {});
    app.scenes().Register(kGameplayScene,
                          [roomCount](engine::Application& a) { Build(a, roomCount); });
}

void RunTestScene::Build(engine::Application& app, int roomCount) {
    engine::GameObject& canvasObject = app.CreateGameObject(kCanvasPath);
    canvasObject.AddComponent<engine::Canvas>();
    engine::Transform& canvas = canvasObject.transform();
    MobileRigBtnsRefs& hud = TouchInterfaceTemplate::Build(app, canvas);
    const RunManagerTemplate::GameOverPanel gameOver = RunManagerTemplate::BuildGameOverPanel(app, canvas);
    // The touch interface has to exist first: the player is built from it.
    PlayerMoveController& player = RunPlayerTemplate::Build(app, hud);
    // These rooms have no floors: the player floats where it stands. Tests that look and use
    // build a camera rig of their own where they need it.
    player.PlayerRigidBody()->SetUseGravity(false);

    std::vector<engine::Ref<RoomManager>> rooms;
    for (int number = 1; number <= roomCount; ++number) {
        engine::GameObject& roomObject = app.CreateGameObject(RoomName(number));
        // Room 1 stands at z = 10 and room 2 at z = 20, so nothing is placed at the origin.
        roomObject.transform().SetPosition({0.0f, 0.0f, kRoomSpacing * static_cast<float>(number)});
        auto& room = roomObject.AddComponent<RoomManager>();
        room._roomNumber = number;
        ExitDoorTemplate::Placement door;
        // The doorway is half a spacing past the room's origin, midway to the next room: z = 15
        // for room 1, 25 for room 2.
        door.doorwayCenter = roomObject.transform().position() + engine::Vector3{0.0f, 0.0f, kRoomSpacing / 2};
        door.forward = {0.0f, 0.0f, 1.0f};
        // A door carries the number of the room it leads to, so room 1's exit door is number 2.
        door.doorNumber = number + 1;
        room._roomExitDoor = ExitDoorTemplate::Build(app, &roomObject.transform(), door);
        // Listed in order, switched off or not, so room n is element n - 1; Room relies on this.
        rooms.emplace_back(room);
        // The hotel ahead is switched on room by room as the player advances.
        roomObject.SetActive(number == 1);
    }

    GameplayManager& manager = RunManagerTemplate::Build(app, {player, hud, gameOver, rooms});
    RunMusicClips clips;
    // Only the background music gets a clip; the other fields keep their defaults.
    clips.backgroundMusic = engine::AudioClip(kBgMusicClip, kBgMusicLength);
    HotelMusic::BuildRunSounds(app, manager, clips);
    HotelMusic::BuildHorrorCanvas(app, manager);
}

std::string RunTestScene::RoomName(int roomNumber) {
    return "Room_" + std::to_string(roomNumber);
}

GameplayManager* RunTestScene::Manager(engine::Application& app) {
    engine::GameObject* object = app.Find(kManagerPath);
    return object != nullptr ? object->GetComponent<GameplayManager>() : nullptr;
}

RoomManager* RunTestScene::Room(engine::Application& app, int roomNumber) {
    // Rooms may be switched off, which Find does not see; the manager's list holds them all.
    GameplayManager* manager = Manager(app);
    // Numbers start at 1: with three rooms, 1 to 3 pass and 0 or 4 give null. The size is cast so
    // that the comparison stays signed.
    if (manager == nullptr || roomNumber < 1 ||
        roomNumber > static_cast<int>(manager->_allRoomsManagers.size()))
        return nullptr;
    return manager->_allRoomsManagers[static_cast<std::size_t>(roomNumber - 1)].Get();
}

PlayerMoveController* RunTestScene::Player(engine::Application& app) {
    engine::GameObject* object = app.Find(kPlayerPath);
    return object != nullptr ? object->GetComponent<PlayerMoveController>() : nullptr;
}

MobileRigBtnsRefs* RunTestScene::Hud(engine::Application& app) {
    engine::GameObject* object = app.Find(kHudPath);
    return object != nullptr ? object->GetComponent<MobileRigBtnsRefs>() : nullptr;
}

// Also null for an object that is switched off, since Find does not see those.
engine::GameObject* RunTestScene::Object(engine::Application& app, const char* path) {
    return app.Find(path);
}

engine::Button* RunTestScene::ButtonAt(engine::Application& app, const char* path) {
    engine::GameObject* object = app.Find(path);
    return object != nullptr ? object->GetComponent<engine::Button>() : nullptr;
}

engine::AudioSource* RunTestScene::BgMusic(engine::Application& app) {
    engine::GameObject* object = app.Find(kBgMusicPath);
    return object != nullptr ? object->GetComponent<engine::AudioSource>() : nullptr;
}

}  // namespace wendrimar
