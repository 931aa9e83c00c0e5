#pragma once

#include <string>

#include "engine/objects/component.h"
#include "engine/objects/event.h"
#include "engine/objects/ref.h"
#include "engine/time/routine.h"

namespace engine {
class Animator;
class AudioSource;
class Collider;
class Transform;
}  // namespace engine

namespace wendrimar {

class PlayerMoveController;

// A scripted scare: the first time the player walks into the volume, the player is knocked off
// their feet: set down on a mark, turned to face a point, slid a fixed distance forward with the
// camera low, then given back control. The same scene can start a slide of furniture from the
// slide's event. Once per load of the scene.
class MakePlayerSlide : public engine::Component {
public:
    static constexpr float kTurnSeconds = 0.05f;
    static constexpr float kSettleSeconds = 0.1f;
    static constexpr float kLowCameraHeight = 0.75f;
    static constexpr float kCameraDropSeconds = 0.15f;
    static constexpr float kCameraHeight = 1.5f;
    static constexpr float kCameraRiseSeconds = 0.1f;

    // Scene values.
    engine::Ref<engine::Animator> _furnituresAnimator;  // bool "Animate"
    engine::Ref<engine::AudioSource> _furnituresSlideSfxPlayer;
    std::string _playerTag = "Player";
    engine::Ref<engine::Transform> _playerPosOne;
    engine::Ref<engine::Transform> _playerOrientateOne;
    float _distanceToSlideForward = 2.5f;
    float _slidingSpeed = 3.0f;
    engine::Event<> _onPlayerStartSlideEvent;  // no listeners: not set

    // Run state.
    bool slideStarted = false;
    engine::Ref<PlayerMoveController> playerMoveController;
    engine::Ref<engine::Transform> playerTR;
    bool slideEventFired = false;

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;

    // Scene binding: the furniture slides too.
    void AnimateFurnitures();

private:
    engine::Routine SlideRoutine();
    void FreezePlayer(PlayerMoveController& player);
    void ReleasePlayer(PlayerMoveController& player);
    void MoveCameraHeight(PlayerMoveController& player, float height, float seconds);
};

}  // namespace wendrimar
