#include "content/run_manager_template.h"

#include "content/widgets.h"
#include "engine/objects/application.h"
#include "engine/widgets/button.h"
#include "gameplay/gameplay_manager.h"
#include "gameplay/ambush_tutorial_rooms.h"
#include "gameplay/big_library_set_pieces.h"
#include "gameplay/eyes_monster_chases.h"
#include "gameplay/game_over_and_revive.h"
#include "gameplay/light_power.h"
#include "gameplay/locked_door_offer.h"
#include "gameplay/music_and_horror_effects.h"
#include "gameplay/player_move_controller.h"
#include "gameplay/room_manager.h"
#include "gameplay/run_progress.h"
#include "ui/mobile_rig_btns_refs.h"

namespace wendrimar {

using engine::GameObject;
using engine::Ref;

RunManagerTemplate::GameOverPanel RunManagerTemplate::BuildGameOverPanel(engine::Application& app,
                                                                         engine::Transform& canvas) {
    GameObject& panel = widgets::Panel(app, &canvas, kGameOverPanelName, false);
    engine::Button& revive = widgets::Button(app, &panel.transform(), kReviveButtonName);
    engine::Button& noThanks = widgets::Button(app, &panel.transform(), kNoThanksButtonName, false);
    return {panel, revive, noThanks};
}

GameplayManager& RunManagerTemplate::Build(engine::Application& app, const Pieces& pieces) {
    const std::vector<Ref<RoomManager>>& rooms = pieces.rooms;
    for (std::size_t i = 0; i < rooms.size(); ++i) {
        if (i > 0) rooms[i]->_previousRoomManager = rooms[i - 1];
        if (i + 1 < rooms.size()) rooms[i]->_nextRoomManager = rooms[i + 1];
    }

    GameObject& managerObj = app.CreateGameObject(kObjectName);
    auto& manager = managerObj.AddComponent<GameplayManager>();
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

void RunManagerTemplate::AttachConcerns(GameplayManager& manager) {
    GameObject& managerObj = manager.gameObject();
    const Ref<GameplayManager> run(manager);
    auto& lights = managerObj.AddComponent<LightPower>();
    lights.run = run;
    manager.lightPower = Ref<LightPower>(lights);
    auto& music = managerObj.AddComponent<MusicAndHorrorEffects>();
    music.run = run;
    manager.music = Ref<MusicAndHorrorEffects>(music);
    auto& chases = managerObj.AddComponent<EyesMonsterChases>();
    chases.run = run;
    manager.chases = Ref<EyesMonsterChases>(chases);
    auto& lessons = managerObj.AddComponent<AmbushTutorialRooms>();
    lessons.run = run;
    manager.ambushRooms = Ref<AmbushTutorialRooms>(lessons);
    auto& library = managerObj.AddComponent<BigLibrarySetPieces>();
    library.run = run;
    manager.library = Ref<BigLibrarySetPieces>(library);
    auto& gameOver = managerObj.AddComponent<GameOverAndRevive>();
    gameOver.run = run;
    manager.gameOver = Ref<GameOverAndRevive>(gameOver);
    auto& doorOffer = managerObj.AddComponent<LockedDoorOffer>();
    doorOffer.run = run;
    manager.doorOffer = Ref<LockedDoorOffer>(doorOffer);
    auto& progress = managerObj.AddComponent<RunProgress>();
    progress.run = run;
    manager.progress = Ref<RunProgress>(progress);
}

}  // namespace wendrimar
