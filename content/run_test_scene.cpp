/*
 * Puts together a reduced gameplay scene out of bare objects: a player, a touch interface, a
 * game-over panel, the run manager and a row of rooms, tied together by references. Register only
 * hands the scene manager a builder, so nothing of the scene exists until it is loaded. The static
 * getters keep no pointers: each call searches again by path, or asks the manager's room list, and
 * returns null when the object or its component is not found.
 */
#include "content/run_test_scene.h"

#include "content/game_mixer.h"
#include "content/hotel_music.h"
#include "content/light_power_template.h"
#include "engine/application.h"
#include "engine/audio_clip.h"
#include "engine/audio_mixer.h"
#include "engine/audio_source.h"
#include "engine/button.h"
#include "engine/game_object.h"
#include "engine/rigidbody.h"
#include "engine/text.h"
#include "engine/transform.h"
#include "gameplay/gameplay_manager.h"
#include "gameplay/player_move_controller.h"
#include "gameplay/room_manager.h"
#include "interaction/rotating_door.h"
#include "ui/mobile_rig_btns_refs.h"

namespace wendrimar {

namespace {

// Rooms stand ten metres apart along the corridor.
constexpr float kRoomSpacing = 10.0f;

engine::GameObject& Child(engine::Application& app, engine::GameObject& parent, const char* name) {
    return app.CreateGameObject(name, &parent.transform());
}

}  // namespace

// The menu gets an empty builder, so its name is known and a switch to it creates nothing. The
// room count is captured by value and stays valid after this call returns.
void RunTestScene::Register(engine::Application& app, int roomCount) {
    GameMixer::Setup(app);
    app.scenes().Register(kMainMenuScene, [](engine::Application&) {});
    app.scenes().Register(kGameplayScene,
                          [roomCount](engine::Application& a) { Build(a, roomCount); });
}

void RunTestScene::Build(engine::Application& app, int roomCount) {
    engine::GameObject& player = app.CreateGameObject(kPlayerPath);
    player.SetTag("Player");
    auto& body = player.AddComponent<engine::Rigidbody>();
    // Build puts no floor under the player, so gravity would pull the body away from where it
    // starts.
    body.SetUseGravity(false);
    auto& controller = player.AddComponent<PlayerMoveController>();
    controller._characterRb = engine::Ref<engine::Rigidbody>(body);

    engine::GameObject& hudObject = app.CreateGameObject(kHudPath);
    auto& hud = hudObject.AddComponent<MobileRigBtnsRefs>();
    hud._coinsCounterTxtSpot = Child(app, hudObject, "CoinsCounter").AddComponent<engine::Text>();
    hud._checkpointTextObj = Child(app, hudObject, "CheckpointText");
    engine::GameObject& doorPanel = Child(app, hudObject, "DoorLockedPanel");
    hud._doorLockedPanel = doorPanel;
    // One button both takes the click and shows whether the offer can be taken.
    auto& openDoor = Child(app, doorPanel, "OpenDoorNowAdButton").AddComponent<engine::Button>();
    hud._openDoorNowAdButton = openDoor;
    hud._openLockedDoorAdBtn = openDoor;
    hud._cadreThreeMagicWandObj = Child(app, hudObject, "MagicWandFrame");
    hud._cadreFourKeyCubeHelpObj = Child(app, hudObject, "KeyCubeHelpFrame");
    // The interface object serves as both the rig and the canvas, which the full touch interface
    // passes as two separate transforms.
    LightPowerTemplate::BuildButtons(app, hudObject.transform(), hudObject.transform(), hud);
    hud._buttonsObjectsList = {Child(app, hudObject, "JumpButton"),
                               Child(app, hudObject, "SprintButton")};

    engine::GameObject& gameOver = app.CreateGameObject(kGameOverPanelPath);
    engine::GameObject& noThanks = Child(app, gameOver, "NoThanksButton");
    noThanks.AddComponent<engine::Button>();
    auto& revive = Child(app, gameOver, "ReviveButton").AddComponent<engine::Button>();

    // The manager comes after the player, the interface and the panel because its fields refer to
    // them, and before the rooms because each room is added to its list.
    engine::GameObject& managerObject = app.CreateGameObject(kManagerPath);
    auto& manager = managerObject.AddComponent<GameplayManager>();
    manager._playerMoveController = controller;
    manager._mobileRigBtnsRefs = hud;
    RunMusicClips clips;
    clips.backgroundMusic = engine::AudioClip(kBgMusicClip, kBgMusicLength);
    HotelMusic::BuildRunSounds(app, manager, clips);
    HotelMusic::BuildHorrorCanvas(app, manager);
    manager._gameOverUICanvasObj = gameOver;
    manager._noThanksBtnObj = noThanks;
    manager._reviveAdsBtn = revive;
    // The game-over panel's buttons are bound in the scene, as the hotel binds them.
    revive.onClick.AddListener(manager, &GameplayManager::OnWatchAdsAndReviveBtnClick);
    // The pointer needs no check, as the button was added to this same object above.
    noThanks.GetComponent<engine::Button>()->onClick.AddListener(
        manager, &GameplayManager::OnNoThanksButtonClicked);

    RoomManager* previous = nullptr;
    // Rooms are linked both ways in one pass: each takes the one before it as previous and makes
    // itself that one's next. With three rooms, Room_1 has no previous, Room_2 has both and Room_3
    // has no next. A count of zero or less builds no room and leaves the list empty.
    for (int number = 1; number <= roomCount; ++number) {
        engine::GameObject& roomObject = app.CreateGameObject(RoomName(number));
        // Room 1 stands at z = 10 and room 3 at z = 30.
        roomObject.transform().SetPosition({0.0f, 0.0f, kRoomSpacing * static_cast<float>(number)});
        auto& room = roomObject.AddComponent<RoomManager>();
        room._roomNumber = number;
        auto& door = Child(app, roomObject, "ExitDoor").AddComponent<RotatingDoor>();
        room._roomExitDoor = door;
        if (previous != nullptr) {
            room._previousRoomManager = *previous;
            previous->_nextRoomManager = room;
        }
        // Rooms must be added in number order: Room() finds number n at index n - 1.
        manager._allRoomsManagers.emplace_back(room);
        // The hotel ahead is switched on room by room as the player advances.
        roomObject.SetActive(number == 1);
        previous = &room;
    }
}

// Build names the rooms with this too, so a path made from it matches the object: 3 gives
// "Room_3".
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
    // With three rooms, 0 and 4 give null and 3 reads index 2. The size is cast to int so that the
    // comparison stays signed.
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

// Null can mean switched off as well as absent, since Find sees only active objects.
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
