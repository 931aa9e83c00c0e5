#pragma once

#include "engine/objects/component.h"
#include "engine/objects/ref.h"

namespace engine {
class AudioSource;
class Slider;
}  // namespace engine

namespace wendrimar {

class PlayerMoveController;

// Sprint stamina: a run power that drains while the player sprints and refills at half that
// rate otherwise. Running dry plays a breath and refuses sprinting until the power is back at 10.
class PlayerStatsController : public engine::Component {
public:
    // Scene values.
    bool _isRunPowerLimited = true;
    // The value at scene start is also what counts as full.
    float _runPower = 100.0f;
    // How far a full power carries the player at sprint speed, in units.
    float _maxRunDistanceWhenFull = 75.0f;
    engine::Ref<engine::AudioSource> _breathIsFinishedSFXPlayer;
    engine::Ref<engine::Slider> _runPowerSlider;

    bool CanPlayerSprint() const { return _playerCanRun; }

    void Start() override;
    void Update() override;

private:
    // The refill stops and the power is clamped at this fixed top, whatever the full value.
    static constexpr float kRunPowerTop = 100.0f;
    // Sprinting comes back once the power has refilled to this.
    static constexpr float kRecoveredRunPower = 10.0f;

    bool _playerCanRun = false;
    engine::Ref<PlayerMoveController> playerMoveController;
    float fullSprintSeconds = 0.0f;
    float fullRunPower = 0.0f;
};

}  // namespace wendrimar
