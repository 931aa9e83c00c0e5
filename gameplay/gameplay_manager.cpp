// The run manager's instance, its start-up and the three ways a scene life begins: at the revive
// point, at the last checkpoint, or from scratch.
#include "gameplay/gameplay_manager.h"

#include <string>

#include "engine/files/preferences.h"
#include "engine/objects/application.h"
#include "engine/objects/game_object.h"
#include "engine/objects/single_instance.h"
#include "engine/objects/transform.h"
#include "engine/physics/rigidbody.h"
#include "engine/time/invoke_table.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "gameplay/ambush_tutorial_rooms.h"
#include "gameplay/big_library_set_pieces.h"
#include "gameplay/eyes_monster_chases.h"
#include "gameplay/game_over_and_revive.h"
#include "gameplay/light_power.h"
#include "gameplay/locked_door_offer.h"
#include "gameplay/music_and_horror_effects.h"
#include "gameplay/object_activation.h"
#include "gameplay/player_move_controller.h"
#include "gameplay/room_manager.h"
#include "gameplay/run_progress.h"
#include "shared/mobile_rig_btns_refs.h"
#include "shared/stored_counter.h"

namespace wendrimar {

// These values live in the application's context and not in the manager, because they must outlast
// a scene reload. PrepareReviveAndReload writes the revive point here just before the scene goes
// away, and the next manager's RestoreRunOnStart reads it.
GameplayManagerStatics& GameplayManager::Statics(engine::Application& app) {
    return app.context().Get<GameplayManagerStatics>();
}

GameplayManager* GameplayManager::Instance(engine::Application& app) {
    return engine::LiveInstance<GameplayManager>(app);
}

// ---------------------------------------------------------------------------------------------
// Lifecycle

void GameplayManager::Awake() {
    // The manager of the previous scene life is gone by now, so each load registers its own; a
    // second manager in the same scene leaves the first in charge.
    engine::RegisterInstance(*this, engine::InstancePolicy::kFirstStays);
}

// The order matters. The player's transform has to be known before RestoreRunOnStart, since moving
// and turning the player do nothing without it. The coin count and the light displays come after
// the restore, because a fresh start deletes stored keys and resets the pick-ups first.
void GameplayManager::Start() {
    MusicAndHorrorEffects* effects = music.Get();
    if (effects != nullptr) effects->KeepDefaultMusicVolumes();
    HideRunPanelsAtStart();
    // Without a move controller playerTR is not set here; the restore then still shows the rooms
    // but leaves the player where the scene put it.
    if (_playerMoveController)
        playerTR = engine::Ref<engine::Transform>(_playerMoveController->transform());
    WireTouchButtons();
    if (effects != nullptr) effects->StartBgMusicLoop();
    RestoreRunOnStart();
    RunProgress* runProgress = progress.Get();
    // Read straight from the preferences after the restore, so the number on screen is what a
    // fresh start has left there, not the value from before it.
    if (runProgress != nullptr)
        runProgress->ShowCoinsCount(StoredCounter(App().prefs(), kCoinsKey).Get());
    if (LightPower* lights = lightPower.Get()) {
        lights->RefreshFlashlightUI();
        lights->RefreshLighterUI();
    }
    if (runProgress != nullptr) runProgress->StartPlaytimeCounter();
}

void GameplayManager::Update() {
    if (LightPower* lights = lightPower.Get()) lights->DrainLightPower();
}

// Finds a method by its name as text. The table is built on the first call and shared by later
// managers, while Bind ties the found entry to this one. Its rows are methods without parameters;
// one that takes a flag, such as OnStartEyesMonsterChase, has no row. Renaming a method does not
// change its string, and callers that use the name depend on the string.
std::function<void()> GameplayManager::FindInvokable(std::string_view methodName) {
    static const engine::InvokeTable<GameplayManager> table{
        {"HideCheckpointText", &GameplayManager::HideCheckpointText},
        {"ReloadActiveScene", &GameplayManager::ReloadActiveScene},
        {"OnPlayerPickedUpCoin", &GameplayManager::OnPlayerPickedUpCoin},
        {"OnPlayerFinishedUpTheGame", &GameplayManager::OnPlayerFinishedUpTheGame},
        {"StopPlayerMovementAndRotation", &GameplayManager::StopPlayerMovementAndRotation},
        {"TriggerRoomNineTutoStepTwo", &GameplayManager::TriggerRoomNineTutoStepTwo},
        {"StartFirstEyesMonsterChase", &GameplayManager::StartFirstEyesMonsterChase},
        {"StartSecondEyesMonsterChase", &GameplayManager::StartSecondEyesMonsterChase},
        {"StopBgMusic", &GameplayManager::StopBgMusic},
        {"StopEscapeMusic", &GameplayManager::StopEscapeMusic},
        {"RandomizeKeyCubesInBigLibrary", &GameplayManager::RandomizeKeyCubesInBigLibrary},
        {"IntroduceFaceMonster", &GameplayManager::IntroduceFaceMonster},
        {"OnPlayerFinishedBigLibraryChallenge", &GameplayManager::OnPlayerFinishedBigLibraryChallenge},
    };
    return table.Bind(*this, methodName);
}

// ---------------------------------------------------------------------------------------------
// Where the run begins

void GameplayManager::RestoreRunOnStart() {
    // Tries the three beginnings in order of priority: a requested revive wins over a checkpoint,
    // and a checkpoint over a fresh start. The first two return early, so the reset at the end is
    // reached just when neither applies.
    GameplayManagerStatics& statics = Statics(App());

    if (statics.reviveRequested) {
        // Cleared before anything else so that one revive serves one scene life. If the player
        // dies again and declines the video, the next load finds no request and goes on to the
        // checkpoint test.
        statics.reviveRequested = false;
        const int room = statics.reviveRoom;
        ShowRoom(room);
        MovePlayerTo(statics.revivePosition);
        // The position comes from the statics but the yaw from the progress file. If the file
        // cannot be read, the player is still moved and keeps the yaw the scene gave it.
        if (std::optional<ProgressSaveData> saved = ReadPlayerProgress())
            SetPlayerYaw(saved->lastRotationY);
        ShowRoomsAround(room);
        // The frame depends on the room number alone: a restart in room 9, where the wand lesson
        // takes place, hides it, and one in room 10 shows it. The checkpoint branch below uses the
        // same limit, so the two must change together.
        ShowMagicWandFrame(room > 9);
        return;
    }

    std::optional<ProgressSaveData> saved = ReadPlayerProgress();
    // Room 0 stands for no checkpoint. A file that has saved rooms but no checkpoint therefore
    // counts as a fresh start, and the reset below deletes it: a player who dies before the first
    // checkpoint and does not revive begins again from nothing.
    if (saved && saved->checkpointRoom != 0) {
        const int room = saved->checkpointRoom;
        MovePlayerTo(saved->checkpointPosition.ToVector3());
        SetPlayerYaw(saved->checkpointRotationY);
        ShowRoom(room);
        ShowRoomsAround(room);
        ShowMagicWandFrame(room > 9);
        return;
    }

    ResetRunFromScratch();
}

// Brings back the state of a first run: pick-ups are told, listed preferences deleted, the wand
// frame hidden and the progress file removed. With the file gone, a further load without new
// progress ends up here again, so the steps have to bear being repeated.
void GameplayManager::ResetRunFromScratch() {
    RestartPickablesFromScratch();
    engine::Preferences& prefs = App().prefs();
    // Keys outside this list keep their values through a fresh start. A new preference that
    // belongs to a single run has to be added to the list, or it carries over into the next one.
    for (const char* key : kFreshStartDeletedKeys) prefs.DeleteKey(key);
    ShowMagicWandFrame(false);
    DeletePlayerProgressFile();
}

// ---------------------------------------------------------------------------------------------
// Start-up steps

void GameplayManager::HideRunPanelsAtStart() {
    // The set pieces, monsters and lights of the scripted rooms hide their own objects; these
    // are the run's panels.
    SetObjectActive(_gameOverUICanvasObj, false);
    // The run's parts are optional references. A scene built without one of them skips its step
    // here and in the forwarding methods below, instead of failing.
    if (MusicAndHorrorEffects* effects = music.Get()) effects->HideHorrorEffectsAtStart();
    if (LightPower* lights = lightPower.Get()) lights->HidePlayerLightsAtStart();
    if (BigLibrarySetPieces* room51 = library.Get()) room51->HideLibrarySetPiecesAtStart();
    // These four objects are reached through the rig's references, so without a rig they keep the
    // active state the scene gave them.
    if (MobileRigBtnsRefs* rig = _mobileRigBtnsRefs.Get()) {
        SetObjectActive(rig->_cadreFourKeyCubeHelpObj, false);
        SetObjectActive(rig->_checkpointTextObj, false);
        SetObjectActive(rig->_doorLockedPanel, false);
        SetObjectActive(rig->_refillFlashlightPanel, false);
    }
    // The chases' and lessons' objects wait hidden until their scene events.
    if (EyesMonsterChases* chase = chases.Get()) chase->HideChaseObjectsAtStart();
    if (AmbushTutorialRooms* lessons = ambushRooms.Get()) lessons->HideLessonObjectsAtStart();
}

void GameplayManager::WireTouchButtons() {
    // The run does not know the buttons themselves; each part connects its own. This happens once
    // per scene life, from Start.
    if (LightPower* lights = lightPower.Get()) lights->WireLightButtons();
    if (LockedDoorOffer* offer = doorOffer.Get()) offer->WireOfferButton();
}

void GameplayManager::RestartPickablesFromScratch() {
    // The lists are walked through the StartingOverListener interface, so the run needs no
    // knowledge of the pick-up classes. An entry whose object is gone yields null and is passed
    // over.
    for (const auto& flashlight : _allGameFlashlights)
        if (StartingOverListener* pickup = flashlight.Get()) pickup->OnPlayerStartingOverFromScratch();
    for (const auto& lighter : _allGameLighters)
        if (StartingOverListener* pickup = lighter.Get()) pickup->OnPlayerStartingOverFromScratch();
}

// ---------------------------------------------------------------------------------------------
// Rooms and the player

RoomManager* GameplayManager::RoomOf(int roomNumber) const {
    // A scene holds the rooms it was built with; a number beyond them names no room.
    if (roomNumber < 1 || roomNumber > static_cast<int>(_allRoomsManagers.size())) return nullptr;
    // Rooms are numbered from 1 but stored from 0: room 1 is entry 0, and with 50 entries room 50
    // is entry 49 while 0 and 51 were turned away above. An entry can itself be an empty
    // reference, so callers have to test the result even for a number in range.
    return _allRoomsManagers[static_cast<std::size_t>(roomNumber - 1)].Get();
}

void GameplayManager::ShowRoom(int roomNumber) {
    // Switches a room on and leaves the others as they are; showing a room does not hide its
    // neighbours.
    if (RoomManager* room = RoomOf(roomNumber)) room->gameObject().SetActive(true);
}

void GameplayManager::LockExitDoorOf(int roomNumber) {
    RoomManager* room = RoomOf(roomNumber);
    if (room == nullptr) return;
    // A room may have no exit door, which is why the door is tested separately from the room. The
    // call goes through the ExitDoor interface, so the kind of door does not matter here.
    if (ExitDoor* door = room->RoomExitDoor().Get()) door->SetDoorIsLocked(true);
}

// The two rooms behind a restart point are shown too, with the door out of the nearer one locked
// so that the way back stays shut.
void GameplayManager::ShowRoomsAround(int roomNumber) {
    // A restart in room 12 shows rooms 11 and 10 and locks the exit of 11; the exit of 10 is left
    // alone. A restart in room 2 shows room 1, and one in room 1 has nothing behind it.
    if (roomNumber >= 2) {
        ShowRoom(roomNumber - 1);
        LockExitDoorOf(roomNumber - 1);
    }
    if (roomNumber >= 3) ShowRoom(roomNumber - 2);
}

void GameplayManager::MovePlayerTo(engine::Vector3 position) {
    if (engine::Transform* player = playerTR.Get()) player->SetPosition(position);
}

void GameplayManager::SetPlayerYaw(float yaw) {
    engine::Transform* player = playerTR.Get();
    if (player == nullptr) return;
    // Reads the current angles and replaces just y, so the player's pitch and roll survive the
    // turn.
    engine::Vector3 angles = player->eulerAngles();
    angles.y = yaw;
    player->SetEulerAngles(angles);
}

void GameplayManager::ShowMagicWandFrame(bool show) {
    if (MobileRigBtnsRefs* rig = _mobileRigBtnsRefs.Get())
        SetObjectActive(rig->_cadreThreeMagicWandObj, show);
}

// ---------------------------------------------------------------------------------------------
// Light power, asked of the run by the pick-ups, the refill panels and the closet

void GameplayManager::OnPlayerClickedOnFlashlightBtn() {
    // The light methods here keep no state of their own. Charge, buttons and lamps belong to
    // LightPower, and callers go through the run so that they need a reference to the manager
    // alone.
    if (LightPower* lights = lightPower.Get()) lights->OnPlayerClickedOnFlashlightBtn();
}

void GameplayManager::OnPlayerClickedOnLighterBtn() {
    if (LightPower* lights = lightPower.Get()) lights->OnPlayerClickedOnLighterBtn();
}

void GameplayManager::OnPlayerPickedUpFlashlight() {
    if (LightPower* lights = lightPower.Get()) lights->OnPlayerPickedUpFlashlight();
}

void GameplayManager::OnPlayerPickedUpLighter() {
    if (LightPower* lights = lightPower.Get()) lights->OnPlayerPickedUpLighter();
}

bool GameplayManager::PlayerFlashlightIsOn() const {
    // A run without LightPower answers false, so callers see a missing part as a light that is
    // off. The lighter's query below does the same.
    const LightPower* lights = lightPower.Get();
    return lights != nullptr && lights->PlayerFlashlightIsOn();
}

bool GameplayManager::PlayerLigherIsOn() const {
    const LightPower* lights = lightPower.Get();
    return lights != nullptr && lights->PlayerLigherIsOn();
}

void GameplayManager::DisableCadresBtnWhenGettingInsideCloset() {
    if (LightPower* lights = lightPower.Get()) lights->DisableCadresBtnWhenGettingInsideCloset();
}

void GameplayManager::RestablishCadresBtnsAfterGetOutCloset() {
    if (LightPower* lights = lightPower.Get()) lights->RestablishCadresBtnsAfterGetOutCloset();
}

// ---------------------------------------------------------------------------------------------
// Music and scares, asked of the run by the monsters, the set pieces and the scene

void GameplayManager::PlayOrFadeOutBgMusic(bool fadeOut, float duration) {
    if (MusicAndHorrorEffects* effects = music.Get())
        effects->PlayOrFadeOutBgMusic(fadeOut, duration);
}

void GameplayManager::ControlEscapeMusic(bool play, bool fadeOutBgMusic, bool useCustomVolume,
                                         float customVolume) {
    if (MusicAndHorrorEffects* effects = music.Get())
        effects->ControlEscapeMusic(play, fadeOutBgMusic, useCustomVolume, customVolume);
}

void GameplayManager::StopBgMusic() {
    if (MusicAndHorrorEffects* effects = music.Get()) effects->StopBgMusic();
}

void GameplayManager::StopEscapeMusic() {
    if (MusicAndHorrorEffects* effects = music.Get()) effects->StopEscapeMusic();
}

void GameplayManager::PlayAmbushDeathUIEffect(int spriteIndex) {
    if (MusicAndHorrorEffects* effects = music.Get())
        effects->PlayAmbushDeathUIEffect(spriteIndex);
}

void GameplayManager::PlaySuddenDepthMonster() {
    if (MusicAndHorrorEffects* effects = music.Get()) effects->PlaySuddenDepthMonster();
}

// ---------------------------------------------------------------------------------------------
// The eyes-monster chases, asked of the run by the scene events and the rooms' wiring

void GameplayManager::OnStartEyesMonsterChase(bool isRoom36) {
    // The flag that tells the two chases apart is passed through untouched.
    // StartFirstEyesMonsterChase and StartSecondEyesMonsterChase carry the choice in their names
    // instead, which lets them be found by name through FindInvokable.
    if (EyesMonsterChases* chase = chases.Get()) chase->OnStartEyesMonsterChase(isRoom36);
}

void GameplayManager::CheckPlayerFinishedEyeMonsterChase(bool isRoom36) {
    if (EyesMonsterChases* chase = chases.Get()) chase->CheckPlayerFinishedEyeMonsterChase(isRoom36);
}

void GameplayManager::PlayerFinishedEyesMonsterChase(bool isRoom36) {
    if (EyesMonsterChases* chase = chases.Get()) chase->PlayerFinishedEyesMonsterChase(isRoom36);
}

void GameplayManager::SetRoom37Refs(const EyesMonsterChaseRefs& refs) {
    if (EyesMonsterChases* chase = chases.Get()) chase->SetRoom37Refs(refs);
}

void GameplayManager::SetRoom87Refs(const EyesMonsterChaseRefs& refs) {
    if (EyesMonsterChases* chase = chases.Get()) chase->SetRoom87Refs(refs);
}

void GameplayManager::StartFirstEyesMonsterChase() {
    if (EyesMonsterChases* chase = chases.Get()) chase->StartFirstEyesMonsterChase();
}

void GameplayManager::StartSecondEyesMonsterChase() {
    if (EyesMonsterChases* chase = chases.Get()) chase->StartSecondEyesMonsterChase();
}

// ---------------------------------------------------------------------------------------------
// The ambush lessons, asked of the run by the scene events, the wand and the rooms' wiring

void GameplayManager::TriggerRoomSevenTutoStepOne() {
    if (AmbushTutorialRooms* lessons = ambushRooms.Get()) lessons->TriggerRoomSevenTutoStepOne();
}

void GameplayManager::TriggerRoomSevenTutoStepTwo() {
    if (AmbushTutorialRooms* lessons = ambushRooms.Get()) lessons->TriggerRoomSevenTutoStepTwo();
}

void GameplayManager::TriggerRoomNineTutoStepOne() {
    if (AmbushTutorialRooms* lessons = ambushRooms.Get()) lessons->TriggerRoomNineTutoStepOne();
}

void GameplayManager::TriggerRoomNineTutoStepTwo() {
    // The one lesson step with a row in FindInvokable; calling another step by name needs a new
    // row there.
    if (AmbushTutorialRooms* lessons = ambushRooms.Get()) lessons->TriggerRoomNineTutoStepTwo();
}

void GameplayManager::TriggerRoomSixteenTutoStepOne() {
    if (AmbushTutorialRooms* lessons = ambushRooms.Get()) lessons->TriggerRoomSixteenTutoStepOne();
}

void GameplayManager::SetRoom7Refs(engine::Ref<engine::GameObject> monsterObj,
                                   engine::Ref<RoomManager> room,
                                   engine::Ref<AmbushMonsterController> monster,
                                   engine::Ref<engine::GameObject> tutoCanvas,
                                   engine::Ref<RotatingDoor> exitDoor) {
    // Nothing is kept here for later. If ambushRooms is still empty when the room hands over its
    // objects, they are dropped, so that reference has to be in place before the rooms do their
    // wiring.
    if (AmbushTutorialRooms* lessons = ambushRooms.Get())
        lessons->SetRoom7Refs(monsterObj, room, monster, tutoCanvas, exitDoor);
}

void GameplayManager::SetRoom9Refs(engine::Ref<engine::GameObject> wandTutoCanvas,
                                   engine::Ref<engine::GameObject> monsterObj,
                                   engine::Ref<RoomManager> room,
                                   engine::Ref<AmbushMonsterController> monster,
                                   engine::Ref<MagicWandPowerManager> wand,
                                   engine::Ref<RotatingDoor> room8Exit,
                                   engine::Ref<RotatingDoor> room9Exit) {
    // The tutorial canvas comes first here but fourth in SetRoom7Refs. Canvas and monster object
    // share one type, as do the two doors, so swapped arguments would still compile; keep the
    // order the same from caller to lesson.
    if (AmbushTutorialRooms* lessons = ambushRooms.Get())
        lessons->SetRoom9Refs(wandTutoCanvas, monsterObj, room, monster, wand, room8Exit, room9Exit);
}

void GameplayManager::SetRoom16Refs(engine::Ref<engine::GameObject> monsterObj,
                                    engine::Ref<RoomManager> room,
                                    engine::Ref<AmbushMonsterController> monster,
                                    engine::Ref<RotatingDoor> room15Door,
                                    engine::Ref<RotatingDoor> room16Door,
                                    engine::Ref<engine::GameObject> instructions) {
    // Here too the order carries the meaning: room 15's door goes before room 16's, and the
    // monster object and the instructions are both plain game objects that the compiler cannot
    // tell apart.
    if (AmbushTutorialRooms* lessons = ambushRooms.Get())
        lessons->SetRoom16Refs(monsterObj, room, monster, room15Door, room16Door, instructions);
}

// ---------------------------------------------------------------------------------------------
// Room 51, asked of the run by the scene events, the face monster and the room's wiring

void GameplayManager::SetRoom51Refs(
    std::vector<engine::Ref<engine::GameObject>> cubePrefabsToRandomize,
    std::vector<engine::Ref<engine::Transform>> randomKeyCubesPositionsTRs,
    engine::Ref<engine::GameObject> faceMonsterViewVCamObj,
    engine::Ref<FaceMonsterAIController> faceMonsterAiController,
    engine::Ref<engine::GameObject> keyCubeVCamObj, engine::Ref<engine::GameObject> cubesPanelVCamObj,
    engine::Ref<engine::AudioSource> libraryBgMusicSfxPlayer,
    std::vector<engine::AudioClip> moodSfxClips, engine::Ref<engine::GameObject> keyCubesPanelTutoObj) {
    // The three lists arrive by value and are moved on, which spares a second copy of each. They
    // must not be read after this call.
    if (BigLibrarySetPieces* room51 = library.Get())
        room51->SetRoom51Refs(std::move(cubePrefabsToRandomize), std::move(randomKeyCubesPositionsTRs),
                              faceMonsterViewVCamObj, faceMonsterAiController, keyCubeVCamObj,
                              cubesPanelVCamObj, libraryBgMusicSfxPlayer, std::move(moodSfxClips),
                              keyCubesPanelTutoObj);
}

void GameplayManager::RandomizeKeyCubesInBigLibrary() {
    if (BigLibrarySetPieces* room51 = library.Get()) room51->RandomizeKeyCubesInBigLibrary();
}

void GameplayManager::IntroduceFaceMonster() {
    if (BigLibrarySetPieces* room51 = library.Get()) room51->IntroduceFaceMonster();
}

void GameplayManager::ControlLibraryBgMusicSfx(bool on) {
    if (BigLibrarySetPieces* room51 = library.Get()) room51->ControlLibraryBgMusicSfx(on);
}

void GameplayManager::OnPlayerFinishedBigLibraryChallenge() {
    if (BigLibrarySetPieces* room51 = library.Get()) room51->OnPlayerFinishedBigLibraryChallenge();
}

// ---------------------------------------------------------------------------------------------
// The game over, asked of the run by the monsters, the panel's buttons and the scene

void GameplayManager::ShowPlayerGameOverUI() {
    // Safe to ask for more than once: GameOverRoutine leaves at once when a game over is already
    // under way, so two monsters striking together count one death.
    if (GameOverAndRevive* end = gameOver.Get()) end->ShowPlayerGameOverUI();
}

void GameplayManager::OnWatchAdsAndReviveBtnClick() {
    if (GameOverAndRevive* end = gameOver.Get()) end->OnWatchAdsAndReviveBtnClick();
}

void GameplayManager::OnNoThanksButtonClicked() {
    if (GameOverAndRevive* end = gameOver.Get()) end->OnNoThanksButtonClicked();
}

void GameplayManager::ReloadActiveScene() {
    // The reload itself does not choose where the player returns. That is decided by the next
    // manager's RestoreRunOnStart, from the revive request and the progress file as they stand at
    // that time.
    if (GameOverAndRevive* end = gameOver.Get()) end->ReloadActiveScene();
}

bool GameplayManager::GameOverUnderWay() const {
    const GameOverAndRevive* end = gameOver.Get();
    return end != nullptr && end->GameOverUnderWay();
}

// ---------------------------------------------------------------------------------------------
// The locked-door offer, asked of the run by the door lock

void GameplayManager::OnShowOpenDoorNowPanelEvent(std::function<void()> doorAction) {
    // The action is moved into the offer, which holds it from then on. Without an offer it is
    // discarded unrun, and HasPendingOpenDoorAction answers false.
    if (LockedDoorOffer* offer = doorOffer.Get())
        offer->OnShowOpenDoorNowPanelEvent(std::move(doorAction));
}

void GameplayManager::OnOpenDoorNowRewardedVideoAdBtnClick() {
    if (LockedDoorOffer* offer = doorOffer.Get()) offer->OnOpenDoorNowRewardedVideoAdBtnClick();
}

bool GameplayManager::HasPendingOpenDoorAction() const {
    const LockedDoorOffer* offer = doorOffer.Get();
    return offer != nullptr && offer->HasPendingOpenDoorAction();
}

// ---------------------------------------------------------------------------------------------
// Scene events

void GameplayManager::StopPlayerMovementAndRotation() {
    PlayerMoveController* player = _playerMoveController.Get();
    // The scene reference may be empty, so the registered controller serves as the fallback. With
    // neither there is nobody to stop.
    if (player == nullptr) player = PlayerMoveController::Instance(App());
    if (player == nullptr) return;
    // Takes away the speed the body already has at this moment; the two blocks below deal with the
    // movement and turning that would follow.
    if (engine::Rigidbody* body = player->PlayerRigidBody().Get())
        body->SetVelocity(engine::Vector3{0.0f, 0.0f, 0.0f});
    // Nothing in this method lifts the blocks again. They hold until other code passes false to
    // the same two setters.
    player->SetPlayerMovesBlocked(true);
    player->SetPlayerRotationBlocked(true);
}

void GameplayManager::ControlPerfectCameraState(bool on) {
    // Occlusion culling only saves drawing time. The headless camera draws nothing and carries no
    // culling component, so the main camera has nothing to switch; the scene events that call
    // this stay bound all the same.
    (void)on;
}

// ---------------------------------------------------------------------------------------------
// Progress, asked of the run by the rooms, the pick-ups and the scene

int GameplayManager::PlayerLastSavedInRoom() const {
    const RunProgress* runProgress = progress.Get();
    // Without RunProgress the answer is 0, a number RoomOf also refuses, so it cannot be taken for
    // a real room.
    return runProgress != nullptr ? runProgress->PlayerLastSavedInRoom() : 0;
}

void GameplayManager::ProcessNewValueForPlayerRoom(int room) {
    if (RunProgress* runProgress = progress.Get()) runProgress->ProcessNewValueForPlayerRoom(room);
}

void GameplayManager::OnPlayerPickedUpCoin() {
    if (RunProgress* runProgress = progress.Get()) runProgress->OnPlayerPickedUpCoin();
}

void GameplayManager::OnPlayerFinishedUpTheGame() {
    if (RunProgress* runProgress = progress.Get()) runProgress->OnPlayerFinishedUpTheGame();
}

void GameplayManager::SavePlayerProgress(int room, engine::Vector3 position, float yaw,
                                         bool startNewFile) {
    if (RunProgress* runProgress = progress.Get())
        runProgress->SavePlayerProgress(room, position, yaw, startNewFile);
}

void GameplayManager::DeletePlayerProgressFile() {
    if (RunProgress* runProgress = progress.Get()) runProgress->DeletePlayerProgressFile();
}

std::optional<ProgressSaveData> GameplayManager::ReadPlayerProgress() {
    RunProgress* runProgress = progress.Get();
    // An empty result covers a missing RunProgress as well. Callers treat it as no save: a revive
    // keeps the scene's yaw, the checkpoint test falls through to a fresh start, and
    // PrepareReviveAndReload gives up the revive request.
    return runProgress != nullptr ? runProgress->ReadPlayerProgress() : std::nullopt;
}

void GameplayManager::HideCheckpointText() {
    // Has a row in FindInvokable, so it can also be called by its name, for instance to take the
    // text away after a delay.
    if (RunProgress* runProgress = progress.Get()) runProgress->HideCheckpointText();
}

}  // namespace wendrimar
