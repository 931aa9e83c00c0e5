#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/maths/vector3.h"
#include "engine/objects/component.h"
#include "engine/objects/interface_ref.h"
#include "engine/objects/ref.h"
#include "engine/objects/transform.h"
#include "gameplay/eyes_monster_chase_refs.h"
#include "gameplay/progress_save_data.h"
#include "gameplay/starting_over_listener.h"

namespace engine {
class Application;
class AudioSource;
class Button;
class GameObject;
class ParticleEffect;
class Image;
class Transform;
}  // namespace engine

namespace wendrimar {

class AmbushMonsterController;
class AmbushTutorialRooms;
class BigLibrarySetPieces;
class EyesMonsterChases;
class FaceMonsterAIController;
class GameOverAndRevive;
class LightPower;
class LockedDoorOffer;
class MagicWandPowerManager;
class MusicAndHorrorEffects;
class RunProgress;
class MobileRigBtnsRefs;
class PlayerMoveController;
class RoomManager;
class RotatingDoor;

// What outlives one load of the gameplay scene: the revive point, which a rewarded revive leaves
// for the manager of the reloaded scene.
struct GameplayManagerStatics {
    bool reviveRequested = false;
    int reviveRoom = 0;
    engine::Vector3 revivePosition;
};

// The director of one run through the hotel, one per load of the "Gameplay" scene. It puts the
// player where the last run left off (revive point, last checkpoint, or a fresh start), keeps the
// room the player is in and the milestones reached, counts coins, deaths and play time, runs the
// game over with its revive and restart, ends the game at the exit, mutes the game for pop-ups
// and offers a rewarded video to open a locked door.
//
// Each concern of the run is a component of its own beside the manager on its object, wired to
// it once by the scene (content/run_manager_template.cpp): the light power, the music and the
// scares, the two chases, the ambush lessons, the big library, the game over, the locked-door
// offer and the progress with its file. The manager keeps what the rest of the game asks of the
// run by name and forwards it; its own code is the start of a scene life (gameplay_manager.cpp)
// and the mute (gameplay_manager_audio.cpp).
class GameplayManager : public engine::Component {
public:
    // --- The run's concerns, standing beside it on its object ------------------------------------
    engine::Ref<LightPower> lightPower;
    engine::Ref<MusicAndHorrorEffects> music;
    engine::Ref<EyesMonsterChases> chases;
    engine::Ref<AmbushTutorialRooms> ambushRooms;
    engine::Ref<BigLibrarySetPieces> library;
    engine::Ref<GameOverAndRevive> gameOver;
    engine::Ref<LockedDoorOffer> doorOffer;
    engine::Ref<RunProgress> progress;

    // --- Scene values ----------------------------------------------------------------------------
    engine::Ref<PlayerMoveController> _playerMoveController;
    engine::Ref<MobileRigBtnsRefs> _mobileRigBtnsRefs;
    engine::Ref<engine::AudioSource> _bgMusicSfxPlayer;
    engine::Ref<engine::GameObject> _gameOverUICanvasObj;
    engine::Ref<engine::GameObject> _noThanksBtnObj;
    engine::Ref<engine::Button> _reviveAdsBtn;
    // Element i is room i + 1.
    std::vector<engine::Ref<RoomManager>> _allRoomsManagers;
    std::vector<engine::InterfaceRef<StartingOverListener>> _allGameFlashlights;
    std::vector<engine::InterfaceRef<StartingOverListener>> _allGameLighters;

    // --- Run state -------------------------------------------------------------------------------
    engine::Ref<engine::Transform> playerTR;  // taken from the player controller at start

    // The persisted keys of the run.
    static constexpr const char* kCoinsKey = "PlayerPrefsCoins";
    static constexpr const char* kDeathsKey = "PlayerPrefsDeaths";
    static constexpr const char* kLastRoomKey = "PlayerPrefLastRoom";
    static constexpr const char* kTotalPlaytimeKey = "PlayerTotalGameplayTime";
    static constexpr const char* kFinishedOnceKey = "PlayerFinishedGameOnce";
    static constexpr const char* kGotMagicWandKey = "PlayerGotMagicWandBefore";
    // The parameter of the application's mixer that silences everything for pop-ups.
    static constexpr const char* kMasterVolumeParameter = "MasterVolume";
    static constexpr float kMutedDb = -80.0f;

    // The milestone rooms, in the order they are tested, with the achievement each unlocks.
    struct Milestone {
        int room;
        const char* prefKey;
        const char* achievement;  // the game services' achievement name
        int achievementId;
    };
    static constexpr std::array<Milestone, 7> kMilestones{{
        {5, "PrefReachRoom5", "ReachROOM5", 0},
        {15, "PrefReachRoom15", "ReachROOM15", 1},
        {37, "PrefReachRoom37", "ReachROOM37", 2},
        {51, "PrefReachRoom51", "ReachROOM51", 3},
        {70, "PrefReachRoom70", "ReachROOM70", 4},
        {87, "PrefReachRoom87", "ReachROOM87", 5},
        {100, "PrefReachRoom100", "ReachROOM100", 6},
    }};
    // What a fresh start forgets, in this order.
    static constexpr std::array<const char*, 8> kFreshStartDeletedKeys{
        "PlayerGotFlashlightBefore", "LastFlashlightBuffCount", "LastFlashlightRemainPower",
        "PlayerGotLighterBefore",    "LastLighterBuffCount",    "LastLighterRemainPower",
        "PlayerPrefsCoins",          "PlayerGotMagicWandBefore"};

    // The registered manager of this application, or null when none is alive.
    static GameplayManager* Instance(engine::Application& app);
    // The revive point and the registration, shared by every scene life of this application.
    static GameplayManagerStatics& Statics(engine::Application& app);

    // --- Properties ------------------------------------------------------------------------------
    // The room the player entered last. Setting it records the room and its milestone.
    int PlayerLastSavedInRoom() const;
    void SetPlayerLastSavedInRoom(int room) { ProcessNewValueForPlayerRoom(room); }
    // Interstitials may be shown now; the monsters switch it off while they chase.
    bool CurrentlyAdsAreAllowed() const { return currentlyAdsAreAllowed; }
    void SetCurrentlyAdsAreAllowed(bool allowed) { currentlyAdsAreAllowed = allowed; }
    // Written by the magic wand while its protection runs.
    bool PlayerIsProtectedByMagicWand() const { return playerIsProtectedByMagicWand; }
    void SetPlayerIsProtectedByMagicWand(bool value) { playerIsProtectedByMagicWand = value; }
    engine::Transform* PlayerTR() const { return playerTR.Get(); }

    // --- Lifecycle -------------------------------------------------------------------------------
    void Awake() override;
    void Start() override;
    void Update() override;
    std::function<void()> FindInvokable(std::string_view methodName) override;

    // --- Rooms, coins, finish, the progress file (RunProgress) ----------------------------------
    void ProcessNewValueForPlayerRoom(int room);
    void OnPlayerPickedUpCoin();
    void OnPlayerFinishedUpTheGame();
    void SavePlayerProgress(int room, engine::Vector3 position, float yaw, bool startNewFile);
    void DeletePlayerProgressFile();
    // The progress file as the run may use it; nullopt when there is none or it is damaged.
    std::optional<ProgressSaveData> ReadPlayerProgress();
    void HideCheckpointText();

    // --- Game over, revive, restart (GameOverAndRevive) -----------------------------------------
    void ShowPlayerGameOverUI();
    void OnWatchAdsAndReviveBtnClick();
    void OnNoThanksButtonClicked();
    void ReloadActiveScene();
    bool GameOverUnderWay() const;

    // --- Sound -----------------------------------------------------------------------------------
    void ControlMasterVolumeState(bool mute);

    // --- Music and scares (MusicAndHorrorEffects) ----------------------------------------------
    void PlayOrFadeOutBgMusic(bool fadeOut, float duration);
    void ControlEscapeMusic(bool play, bool fadeOutBgMusic, bool useCustomVolume,
                            float customVolume);
    void StopBgMusic();
    void StopEscapeMusic();
    void PlayAmbushDeathUIEffect(int spriteIndex);
    void PlaySuddenDepthMonster();

    // --- Light power (LightPower) ----------------------------------------------------------------
    void OnPlayerClickedOnFlashlightBtn();
    void OnPlayerClickedOnLighterBtn();
    void OnPlayerPickedUpFlashlight();
    void OnPlayerPickedUpLighter();
    bool PlayerFlashlightIsOn() const;
    bool PlayerLigherIsOn() const;
    void DisableCadresBtnWhenGettingInsideCloset();
    void RestablishCadresBtnsAfterGetOutCloset();

    // --- Locked-door offer (LockedDoorOffer) -----------------------------------------------------
    void OnShowOpenDoorNowPanelEvent(std::function<void()> doorAction);
    void OnOpenDoorNowRewardedVideoAdBtnClick();
    bool HasPendingOpenDoorAction() const;

    // --- Room 51, the big library (BigLibrarySetPieces) ----------------------------------------
    void SetRoom51Refs(std::vector<engine::Ref<engine::GameObject>> cubePrefabsToRandomize,
                       std::vector<engine::Ref<engine::Transform>> randomKeyCubesPositionsTRs,
                       engine::Ref<engine::GameObject> faceMonsterViewVCamObj,
                       engine::Ref<FaceMonsterAIController> faceMonsterAiController,
                       engine::Ref<engine::GameObject> keyCubeVCamObj,
                       engine::Ref<engine::GameObject> cubesPanelVCamObj,
                       engine::Ref<engine::AudioSource> libraryBgMusicSfxPlayer,
                       std::vector<engine::AudioClip> moodSfxClips,
                       engine::Ref<engine::GameObject> keyCubesPanelTutoObj);
    void RandomizeKeyCubesInBigLibrary();
    void IntroduceFaceMonster();
    void ControlLibraryBgMusicSfx(bool on);
    void OnPlayerFinishedBigLibraryChallenge();

    // --- Eyes-monster chases (EyesMonsterChases) ------------------------------------------------
    void OnStartEyesMonsterChase(bool isRoom36);
    void CheckPlayerFinishedEyeMonsterChase(bool isRoom36);
    void PlayerFinishedEyesMonsterChase(bool isRoom36);
    void SetRoom37Refs(const EyesMonsterChaseRefs& refs);
    void SetRoom87Refs(const EyesMonsterChaseRefs& refs);
    void StartFirstEyesMonsterChase();
    void StartSecondEyesMonsterChase();

    // --- Ambush lessons (AmbushTutorialRooms) ---------------------------------------------------
    void TriggerRoomSevenTutoStepOne();
    void TriggerRoomSevenTutoStepTwo();
    void TriggerRoomNineTutoStepOne();
    void TriggerRoomNineTutoStepTwo();
    void TriggerRoomSixteenTutoStepOne();
    void SetRoom7Refs(engine::Ref<engine::GameObject> monsterObj, engine::Ref<RoomManager> room,
                      engine::Ref<AmbushMonsterController> monster,
                      engine::Ref<engine::GameObject> tutoCanvas, engine::Ref<RotatingDoor> exitDoor);
    void SetRoom9Refs(engine::Ref<engine::GameObject> wandTutoCanvas,
                      engine::Ref<engine::GameObject> monsterObj, engine::Ref<RoomManager> room,
                      engine::Ref<AmbushMonsterController> monster,
                      engine::Ref<MagicWandPowerManager> wand, engine::Ref<RotatingDoor> room8Exit,
                      engine::Ref<RotatingDoor> room9Exit);
    void SetRoom16Refs(engine::Ref<engine::GameObject> monsterObj, engine::Ref<RoomManager> room,
                       engine::Ref<AmbushMonsterController> monster,
                       engine::Ref<RotatingDoor> room15Door, engine::Ref<RotatingDoor> room16Door,
                       engine::Ref<engine::GameObject> instructions);

    // --- Scene events ----------------------------------------------------------------------------
    void StopPlayerMovementAndRotation();
    void ControlPerfectCameraState(bool on);

    // --- Start-up steps --------------------------------------------------------------------------
    void RestoreRunOnStart();
    void ResetRunFromScratch();

private:
    // Start-up.
    void HideRunPanelsAtStart();
    void WireTouchButtons();
    // Rooms.
    RoomManager* RoomOf(int roomNumber) const;
    void ShowRoom(int roomNumber);
    void LockExitDoorOf(int roomNumber);
    void ShowRoomsAround(int roomNumber);
    void SetPlayerYaw(float yaw);
    void MovePlayerTo(engine::Vector3 position);
    void ShowMagicWandFrame(bool show);
    void RestartPickablesFromScratch();

    bool currentlyAdsAreAllowed = true;
    bool playerIsProtectedByMagicWand = false;
};

}  // namespace wendrimar
