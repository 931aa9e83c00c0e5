/*
 * Answers questions about one monster by reading its controller at the moment of the call. At
 * looks the object up and yields a watch only when it carries one of the two controllers; the
 * other methods ask the face controller first and the eyes controller next. Either reference may
 * come back empty, and each method has its own answer for that.
 */
#include "app/monster_watch.h"

#include <algorithm>
#include <cmath>

#include "content/face_monster_template.h"
#include "engine/objects/application.h"
#include "engine/objects/game_object.h"
#include "engine/objects/transform.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/raycast_hit.h"
#include "engine/physics/sphere_collider.h"
#include "monsters/eyes_monster_ai_controller.h"
#include "monsters/face_monster_ai_controller.h"
#include "shared/layers.h"

namespace wendrimar {

namespace {

// A watcher gives the monster a little more than its rays reach, and a little more turn than
// they spread over: it walks and turns while the player crosses the open.
constexpr float kReachMargin = 1.5f;
constexpr float kTurnMarginDegrees = 20.0f;

engine::Vector3 Flat(engine::Vector3 v) { return {v.x, 0.0f, v.z}; }

}  // namespace

MonsterWatch::MonsterWatch(engine::Application& app, FaceMonsterAIController* face,
                           EyesMonsterAIController* eyes)
    : app_(app), face_(face), eyes_(eyes) {}

std::optional<MonsterWatch> MonsterWatch::At(engine::Application& app, std::string_view path) {
    engine::GameObject* go = app.Find(path);
    if (go == nullptr) return std::nullopt;
    auto* face = go->GetComponent<FaceMonsterAIController>();
    auto* eyes = go->GetComponent<EyesMonsterAIController>();
    if (face == nullptr && eyes == nullptr) return std::nullopt;
    return MonsterWatch(app, face, eyes);
}

// The patrolling state alone is not enough for the face monster: a spotted player or a catch under
// way rules calm out. A monster that is gone counts as calm.
bool MonsterWatch::IsCalm() const {
    if (const FaceMonsterAIController* face = face_.Get())
        return face->CurrentState() == FaceMonsterState::PATROLING && !face->PlayerSpotted() &&
               !face->IsCatchingPlayer();
    if (const EyesMonsterAIController* eyes = eyes_.Get()) return !eyes->IsChasing() && !eyes->PlayerCaught();
    return true;
}

std::string MonsterWatch::Doing() const {
    // The order decides when several of these hold: a catch is named before the pause, and the
    // pause before a chase.
    if (const FaceMonsterAIController* face = face_.Get()) {
        if (face->IsCatchingPlayer()) return "catching the player";
        if (face->IsLosePauseUnderWay()) return "standing where it lost the player";
        if (face->PlayerSpotted() || face->CurrentState() == FaceMonsterState::CHASE_PLAYER)
            return "after the player";
        if (face->CurrentState() == FaceMonsterState::PATROLING) return "patrolling";
        return "standing still";
    }
    if (const EyesMonsterAIController* eyes = eyes_.Get()) {
        if (eyes->PlayerCaught()) return "catching the player";
        return eyes->IsChasing() ? "chasing the player" : "not chasing";
    }
    return "gone";
}

bool MonsterWatch::CouldSee(engine::Vector3 point) const {
    const FaceMonsterAIController* face = face_.Get();
    // Without a face controller there are no rays to measure: an eyes monster counts as seeing
    // everywhere, and one that is gone sees nothing.
    if (face == nullptr) return eyes_.Get() != nullptr;
    const engine::Transform& body = face->transform();
    const engine::Vector3 toPoint = Flat(point - body.position());
    const float distance = toPoint.magnitude();
    // Close around the body its sight volume notices the player whichever way it looks.
    float around = 0.0f;
    if (const engine::Transform* sight = body.Find(face_monster_template::kTriggerName))
        if (const auto* sphere = sight->gameObject().GetComponent<engine::SphereCollider>())
            around = sphere->radius();
    // With no sight volume, around stays 0 and 1.5 units still count; a radius of 2 makes it 3.5.
    // So close, neither direction nor obstacles are asked about.
    if (distance <= around + kReachMargin) return true;
    if (distance > face->_maxRaycastingDistance + kReachMargin) return false;
    float spread = 0.0f;
    engine::Vector3 eye = body.position();
    for (const auto& ray : face->_localRaysTransforms)
        if (const engine::Transform* origin = ray.Get()) {
            // The widest ray sets the spread: rays at 0, 15 and 30 degrees give 30, so a point up
            // to 50 degrees off the body's forward passes.
            spread = std::max(spread, engine::Vector3::Angle(Flat(body.forward()), Flat(origin->forward())));
            eye = origin->position();
        }
    if (distance > 1e-4f && engine::Vector3::Angle(Flat(body.forward()), toPoint) > spread + kTurnMarginDegrees)
        return false;
    // Shelves, walls and closets' backs block the view; triggers, the player and doors do not.
    engine::Vector3 target{point.x, eye.y, point.z};
    // The target was put at eye height, so this line runs level and the point's own height plays
    // no part.
    engine::Vector3 line = target - eye;
    engine::RaycastHit hit;
    return !app_.physics().Raycast(eye, line.normalized(), hit, line.magnitude(),
                                   engine::LayerMask::FromLayers({layers::kDefault}),
                                   engine::QueryTriggerInteraction::Ignore);
}

}  // namespace wendrimar
