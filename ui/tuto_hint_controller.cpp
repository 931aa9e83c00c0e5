/*
 * Turns a sign toward the player's head at intervals, using a target that Start looks up once;
 * with no player then, the target stays unset.
 */
#include "ui/tuto_hint_controller.h"

#include "engine/objects/application.h"
#include "engine/objects/game_object.h"
#include "engine/objects/transform.h"
#include "gameplay/player_move_controller.h"

namespace wendrimar {

void TutoHintController::Start() {
    if (PlayerMoveController* player = PlayerMoveController::Instance(App()))
        lookTarget = player->PlayerHeadTargetForEnemies();
}

void TutoHintController::Update() {
    if (_isTutoSystemON && lookTimer >= lookInterval) {
        lookTimer = 0.0f;
        if (engine::Transform* target = lookTarget.Get()) transform().LookAt(target->position());
    } else {
        // Time also accumulates while the system is off, so switching it back on can turn the sign
        // at once.
        lookTimer += App().time().deltaTime;
    }
}

void TutoHintController::DisableTutorialCanvas() {
    _isTutoSystemON = false;
    App().Destroy(gameObject());
}

}  // namespace wendrimar
