#pragma once

#include <vector>

#include "engine/objects/ref.h"

namespace engine {
class Application;
class Button;
class GameObject;
class Transform;
}  // namespace engine

namespace wendrimar {

class GameplayManager;
class MobileRigBtnsRefs;
class PlayerMoveController;
class RoomManager;

// The run manager as every gameplay scene carries it, with the references it holds and the
// game-over panel whose buttons it listens to. A reference added to the run manager is wired
// here once, for the hotel and the small test hotels alike.
//
//   <canvas>/GameOverPanel       hidden; +-- ReviveBtn, NoThanksBtn (hidden)
//   GameplayManager              at the scene's root: GameplayManager and, beside it, the
//                                run's concerns (LightPower, MusicAndHorrorEffects,
//                                EyesMonsterChases, AmbushTutorialRooms, BigLibrarySetPieces,
//                                GameOverAndRevive, LockedDoorOffer, RunProgress)
class RunManagerTemplate {
public:
    static constexpr const char* kObjectName = "GameplayManager";
    static constexpr const char* kGameOverPanelName = "GameOverPanel";
    static constexpr const char* kReviveButtonName = "ReviveBtn";
    static constexpr const char* kNoThanksButtonName = "NoThanksBtn";

    struct GameOverPanel {
        engine::GameObject& panel;
        engine::Button& revive;
        engine::Button& noThanks;
    };

    struct Pieces {
        PlayerMoveController& player;
        MobileRigBtnsRefs& rig;
        const GameOverPanel& gameOver;
        // In the order the player meets them; each is linked to its neighbours.
        const std::vector<engine::Ref<RoomManager>>& rooms;
    };

    static GameOverPanel BuildGameOverPanel(engine::Application& app, engine::Transform& canvas);
    static GameplayManager& Build(engine::Application& app, const Pieces& pieces);
    // The concerns of the run, added beside a manager and wired to it. Build calls it; a test
    // that makes a bare manager calls it too.
    static void AttachConcerns(GameplayManager& manager);
};

}  // namespace wendrimar
