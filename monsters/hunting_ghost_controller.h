#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/maths/vector3.h"
#include "engine/objects/component.h"
#include "engine/objects/ref.h"
#include "engine/time/routine.h"
#include "engine/time/tween.h"

namespace engine {
class Animator;
class AudioSource;
class Collider;
class FeedbackPlayer;
class Transform;
}  // namespace engine

namespace wendrimar {

class PlayerMoveController;
class RoomManager;

// A ghost drifting round a cycle of points inside one room, resting between legs. A player who
// stays in its volume while inside its room and not under the wand's protection is hunted: frozen
// and turned towards the ghost, who rises, flies at the player, strikes, and ends the run.
// Closets give no cover from it.
class HuntingGhostController : public engine::Component {
public:
    static constexpr float kHuntHeight = 1.65f;  // local height of the attack, above the parent
    static constexpr float kRiseSeconds = 0.5f;
    static constexpr float kStrikeReach = 1.25f;  // stops this short of the player
    static constexpr float kFeedbackLead = 1.5f;  // seconds before the end of the flight
    static constexpr float kMinPatrolRest = 2.5f;
    static constexpr float kMaxPatrolRest = 6.5f;

    // Scene values.
    bool _isPatroling = true;
    engine::Ref<engine::Transform> _lookAtGhostHeadTR;
    engine::Ref<engine::Animator> _ghostModelAnimator;
    engine::Ref<engine::AudioSource> _horroSfxPlayer;
    engine::Ref<engine::AudioSource> _detectedPlayerSfxPlayer;
    engine::Ref<engine::AudioSource> _pawningPlayerSfx;
    float _ghostPatrolingSpeed = 1.5f;
    std::string _playerTag = "Player";
    engine::Ref<engine::FeedbackPlayer> _getPlayerFeedback;
    engine::Ref<RoomManager> _patrolingRoomManager;
    std::vector<engine::Ref<engine::Transform>> _ghostPatrolingPoints;  // at least one

    // State.
    engine::RoutineHandle patrolRoutineHandle;
    int patrolIndex = 0;
    engine::Tween patrolTween;
    bool huntStarted = false;
    bool attackFeedbackPlayed = false;

    bool HuntStarted() const { return huntStarted; }
    bool IsPatrolling() const;
    // Where the attack flight ends; valid once the flight has begun.
    engine::Vector3 NextGhostPos() const { return _nextGhostPos; }

    // Lifecycle.
    void Start() override;
    void OnTriggerStay(engine::Collider& other) override;

    // Scene events.
    void StartPatroling();

private:
    engine::Routine PatrolRoutine();
    engine::Routine HuntRoutine();
    void OnAttackFlightUpdate();
    void TurnPlayerTowardsGhost();
    bool PlayerIsProtected() const;
    void SetAnimatorBool(const char* parameter, bool value);
    void PlayGetPlayerFeedback();
    void FadeBgMusicOut();

    // The hunt's own values.
    engine::Ref<PlayerMoveController> _playerMoveController;
    engine::Vector3 _nextGhostPos;
    float _ghostHuntingSpeed = 3.25f;
};

}  // namespace wendrimar
