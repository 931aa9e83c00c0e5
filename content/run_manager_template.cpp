/*
 * Builds the game-over panel and the run manager, and ties the rooms into a chain.
 * BuildGameOverPanel has to run first, because Pieces refers to its result. Build then links the
 * rooms, creates the manager, attaches its concerns and fills in its references and button
 * listeners.
 */
#include "content/run_manager_template.h"

#include "content/widgets.h"
#include "engine/objects/application.h"
#include "engine/widgets/button.h"
#include "setpieces/ambush_tutorial_rooms.h"
#include "setpieces/big_library_set_pieces.h"
#include "setpieces/eyes_monster_chases.h"
#include "gameplay/game_over_and_revive.h"
#include "gameplay/gameplay_manager.h"
#include "gameplay/light_power.h"
#include "gameplay/locked_door_offer.h"
#include "gameplay/music_and_horror_effects.h"
#include "gameplay/player_move_controller.h"
#include "gameplay/room_manager.h"
#include "gameplay/run_progress.h"
#include "shared/mobile_rig_btns_refs.h"

namespace wendrimar {

using engine::GameObject;
using engine::Ref;

// The result holds references to objects in the scene, not copies, so it is valid only while they
// exist. The no-thanks button is hidden in its own right: showing the panel does not reveal it.
RunManagerTemplate::GameOverPanel RunManagerTemplate::BuildGameOverPanel(engine::Application& app,
                                                                         engine::Transform& canvas) {
    GameObject& panel = widgets::Panel(app, &canvas, kGameOverPanelName, false);
    engine::Button& revive = widgets::Button(app, &panel.transform(), kReviveButtonName);
    engine::Button& noThanks = widgets::Button(app, &panel.transform(), kNoThanksButtonName, false);
    return {panel, revive, noThanks};
}

GameplayManager& RunManagerTemplate::Build(engine::Application& app, const Pieces& pieces) {
    const std::vector<Ref<RoomManager>>& rooms = pieces.rooms;
    // With three rooms, room 0 gets only a next, room 1 gets both neighbours and room 2 only a
    // previous. The outer ends are left untouched, and an empty list links nothing. Entries are
    // dereferenced unchecked, so each must refer to a live room.
    for (std::size_t i = 0; i < rooms.size(); ++i) {
        if (i > 0) rooms[i]->_previousRoomManager = rooms[i - 1];
        if (i + 1 < rooms.size()) rooms[i]->_nextRoomManager = rooms[i + 1];
    }

    GameObject& managerObj = app.CreateGameObject(kObjectName);
    auto& manager = managerObj.AddComponent<GameplayManager>();
    // The concerns receive only the manager here. Its player, rig and rooms are filled in below,
    // so a concern must not expect them while it is being attached.
    AttachConcerns(manager);
    manager._playerMoveController = Ref<PlayerMoveController>(pieces.player);
    manager._mobileRigBtnsRefs = Ref<MobileRigBtnsRefs>(pieces.rig);
    manager._gameOverUICanvasObj = Ref<GameObject>(pieces.gameOver.panel);
    manager._noThanksBtnObj = Ref<GameObject>(pieces.gameOver.noThanks.gameObject());
    manager._reviveAdsBtn = Ref<engine::Button>(pieces.gameOver.revive);
    manager._allRoomsManagers = rooms;
    pieces.gameOver.revive.onClick.AddListener(manager, &GameplayManager::OnWatchAdsAndReviveBtnClick);
    pieces.gameOver.noThanks.onClick.AddListener(manager, &GameplayManager::OnNoThanksButtonClicked);
    return manager;
}

namespace {

// One concern of the run, beside its manager on the manager's object and told which run it serves.
template <class Concern>
Ref<Concern> AddConcern(GameplayManager& manager) {
    // Links both ways: the concern gets the manager in `run`, and the returned Ref lets the
    // manager keep the concern. A type used here therefore needs a `run` field that takes a Ref to
    // the manager.
    auto& concern = manager.gameObject().AddComponent<Concern>();
    concern.run = Ref<GameplayManager>(manager);
    return Ref<Concern>(concern);
}

}  // namespace

// Call it once for each manager: a second call would add another set of components and point the
// manager at those. A new concern needs a field on the manager and a line here.
void RunManagerTemplate::AttachConcerns(GameplayManager& manager) {
    manager.lightPower = AddConcern<LightPower>(manager);
    manager.music = AddConcern<MusicAndHorrorEffects>(manager);
    manager.chases = AddConcern<EyesMonsterChases>(manager);
    manager.ambushRooms = AddConcern<AmbushTutorialRooms>(manager);
    manager.library = AddConcern<BigLibrarySetPieces>(manager);
    manager.gameOver = AddConcern<GameOverAndRevive>(manager);
    manager.doorOffer = AddConcern<LockedDoorOffer>(manager);
    manager.progress = AddConcern<RunProgress>(manager);
}

}  // namespace wendrimar
