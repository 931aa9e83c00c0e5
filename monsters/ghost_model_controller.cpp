/*
 * Flies a model along its waypoints once, then hides it and destroys its object when the sound has
 * ended. Start only parks the model at the first waypoint; the flight waits for
 * FollowUpTheWayPoints, which runs the whole sequence as one coroutine.
 */
#include "monsters/ghost_model_controller.h"

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/maths/random.h"
#include "engine/objects/application.h"
#include "engine/objects/game_object.h"
#include "engine/objects/transform.h"
#include "engine/scene/animator.h"
#include "engine/scene/renderer.h"
#include "engine/time/tween_manager.h"

namespace wendrimar {

void GhostModelController::Start() {
    if (!_ghostWaypoints.empty())
        if (engine::Transform* first = _ghostWaypoints.front().Get())
            transform().SetPosition(first->position());
}

void GhostModelController::FollowUpTheWayPoints() {
    flightRoutineHandle = StartCoroutine(FollowWaypointsRoutine());
}

engine::Routine GhostModelController::FollowWaypointsRoutine() {
    SetAnimatorBool("Fly Forward", true);
    if (engine::AudioSource* sfx = _horroSfxPlayer.Get()) {
        sfx->SetPitch(App().random().Range(kMinPitch, kMaxPitch));
        sfx->Play();
    }
    // Positions are copied before the flight, so moving a waypoint later does not bend the path;
    // unset waypoints are dropped and their neighbours joined directly.
    std::vector<engine::Vector3> points;
    for (const auto& waypoint : _ghostWaypoints)
        if (engine::Transform* t = waypoint.Get()) points.push_back(t->position());
    if (!points.empty()) transform().SetPosition(points.front());

    // Writing i + 1 < size, not i < size - 1, keeps an empty list from wrapping round; with no
    // point or one point no leg is flown.
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const engine::Vector3 to = points[i + 1];
        transform().LookAt(to);
        const float length = engine::Vector3::Distance(points[i], to);
        // Time follows length, so the pace is even: 3 units at 1.5 take 2 seconds.
        const float duration = _ghostMovingSpeed > 0.0f ? length / _ghostMovingSpeed : 0.0f;
        engine::Tween leg =
            App().tweens().DOMove(transform(), to, duration).SetEase(engine::Ease::Linear);
        co_await leg.WaitForCompletion();
    }

    // Only the renderer goes off here, as the object has to last until the sound stops.
    HideModel();
    while (true) {
        engine::AudioSource* sfx = _horroSfxPlayer.Get();
        if (sfx == nullptr || !sfx->isPlaying()) {
            App().Destroy(gameObject());
            co_return;
        }
        co_await engine::WaitForSeconds(kSoundPoll);
    }
}

void GhostModelController::SetAnimatorBool(const char* parameter, bool value) {
    if (engine::Animator* animator = _ghostModelAnimator.Get()) animator->SetBool(parameter, value);
}

void GhostModelController::HideModel() {
    if (engine::Renderer* model = _modelRenderer.Get()) model->SetEnabled(false);
}

}  // namespace wendrimar
