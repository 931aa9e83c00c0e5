/*
 * Spends run power while the player sprints, refills it otherwise and shows it on a slider as a
 * share of the starting value. Start derives the timing from the player's sprint speed; Update
 * applies it every frame.
 */
#include "gameplay/player_stats_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/objects/application.h"
#include "engine/widgets/slider.h"
#include "gameplay/player_move_controller.h"

namespace wendrimar {

void PlayerStatsController::Start() {
    PlayerMoveController* player = PlayerMoveController::Instance(App());
    playerMoveController = engine::Ref<PlayerMoveController>(player);
    _playerCanRun = true;
    // With 75 units and a speed of 4.5 this is about 16.7 seconds, so a full 100 drains at 6 per
    // second. Without a player it stays 0, and Update returns before dividing by it.
    if (player != nullptr) fullSprintSeconds = _maxRunDistanceWhenFull / player->_sprintSpeed;
    fullRunPower = _runPower;
    if (!_isRunPowerLimited && _runPowerSlider) _runPowerSlider->gameObject().SetActive(false);
}

void PlayerStatsController::Update() {
    if (!_isRunPowerLimited || !playerMoveController) return;
    const float dt = App().time().deltaTime;
    const bool sprinting = playerMoveController->IsPlayerSprinting();
    if (!sprinting && _runPower < kRunPowerTop)
        _runPower += fullRunPower * dt / (2.0f * fullSprintSeconds);
    const float candidate =
        sprinting ? _runPower - fullRunPower * dt / fullSprintSeconds : _runPower;
    if (candidate < 0.0f)
        _runPower = 0.0f;
    else if (candidate > kRunPowerTop)
        _runPower = kRunPowerTop;
    else
        _runPower = candidate;
    // Testing the flag too plays the breath once, not on every frame spent at zero.
    if (_runPower <= 0.0f && _playerCanRun) {
        _playerCanRun = false;
        if (_breathIsFinishedSFXPlayer) _breathIsFinishedSFXPlayer->Play();
    }
    if (!_playerCanRun && _runPower >= kRecoveredRunPower) _playerCanRun = true;
    if (_runPowerSlider) _runPowerSlider->SetValue(_runPower / fullRunPower);
}

}  // namespace wendrimar
