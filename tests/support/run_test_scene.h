#pragma once

#include <string>

namespace engine {
class Application;
class AudioSource;
class Button;
class GameObject;
}  // namespace engine

namespace wendrimar {

class GameplayManager;
class MobileRigBtnsRefs;
class PlayerMoveController;
class RoomManager;

// A small stand-in for the hotel, for the run manager's tests: the hotel's run manager, touch
// interface, game-over panel and player, from the factories the hotel uses, the background music
// and a short chain of rooms, each with its exit door. Only the first room starts switched on, as in the
// hotel, with the hotel's music, scare sounds and horror canvas. Registered as "MainMenu" (an
// empty scene, build index 0) and "Gameplay" (build index 1).
class RunTestScene {
public:
    static constexpr const char* kGameplayScene = "Gameplay";
    static constexpr const char* kMainMenuScene = "MainMenu";
    static constexpr const char* kBgMusicClip = "Gameplay Background";
    static constexpr float kBgMusicLength = 60.0f;

    // Object paths.
    static constexpr const char* kManagerPath = "GameplayManager";
    static constexpr const char* kPlayerPath = "Player";
    static constexpr const char* kCanvasPath = "GameplayCanvas";
    static constexpr const char* kHudPath = "GameplayCanvas/MobileRig";
    static constexpr const char* kCoinsCounterPath = "GameplayCanvas/MobileRig/CoinsCounter";
    static constexpr const char* kCheckpointTextPath = "GameplayCanvas/CheckpointText";
    static constexpr const char* kDoorLockedPanelPath = "GameplayCanvas/DoorLockedPanel";
    static constexpr const char* kOpenDoorButtonPath = "GameplayCanvas/DoorLockedPanel/OpenDoorNowBtn";
    static constexpr const char* kMagicWandFramePath = "GameplayCanvas/MobileRig/MagicWandCadre";
    static constexpr const char* kGameOverPanelPath = "GameplayCanvas/GameOverPanel";
    static constexpr const char* kNoThanksButtonPath = "GameplayCanvas/GameOverPanel/NoThanksBtn";
    static constexpr const char* kReviveButtonPath = "GameplayCanvas/GameOverPanel/ReviveBtn";
    static constexpr const char* kBgMusicPath = "GameplayManager/Background Music";

    // Registers both scenes, and sets up the game's mixer.
    static void Register(engine::Application& app, int roomCount);
    // Builds the gameplay scene's objects into the scene being built.
    static void Build(engine::Application& app, int roomCount);

    // "Room_7".
    static std::string RoomName(int roomNumber);

    // The parts of the scene that is loaded now (each null when absent).
    static GameplayManager* Manager(engine::Application& app);
    static RoomManager* Room(engine::Application& app, int roomNumber);
    static PlayerMoveController* Player(engine::Application& app);
    static MobileRigBtnsRefs* Hud(engine::Application& app);
    static engine::GameObject* Object(engine::Application& app, const char* path);
    static engine::Button* ButtonAt(engine::Application& app, const char* path);
    static engine::AudioSource* BgMusic(engine::Application& app);
};

}  // namespace wendrimar
