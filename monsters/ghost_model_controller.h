#pragma once

#include <functional>
#include <vector>

#include "engine/objects/component.h"
#include "engine/objects/ref.h"
#include "engine/time/routine.h"

namespace engine {
class Animator;
class AudioSource;
class Renderer;
class Transform;
}  // namespace engine

namespace wendrimar {

// A harmless apparition: once started it flies along its waypoints with a moan of random pitch,
// vanishes at the last one and is removed once the moan is over.
class GhostModelController : public engine::Component {
public:
    static constexpr float kMinPitch = 0.55f;
    static constexpr float kMaxPitch = 0.8f;
    static constexpr float kSoundPoll = 0.25f;

    // Scene values.
    engine::Ref<engine::Animator> _ghostModelAnimator;
    engine::Ref<engine::Renderer> _modelRenderer;
    engine::Ref<engine::AudioSource> _horroSfxPlayer;
    float _ghostMovingSpeed = 1.5f;
    std::vector<engine::Ref<engine::Transform>> _ghostWaypoints;  // at least one

    engine::RoutineHandle flightRoutineHandle;

    void Start() override;

    // Scene events.
    void FollowUpTheWayPoints();

private:
    engine::Routine FollowWaypointsRoutine();
    void SetAnimatorBool(const char* parameter, bool value);
    void HideModel();
};

}  // namespace wendrimar
