// Walking, looking and using, the way a thumb on the joystick and the look pad does it. Each of
// them goes on across a scene load: while there is no player or no target (a reload under way),
// it waits; in a new scene it finds its way afresh.
#include <cmath>

#include "app/script_runner.h"
#include "app/script_runner_support.h"
#include "engine/files/number_format.h"
#include "engine/maths/mathf.h"
#include "engine/objects/scene_manager.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/raycast_hit.h"
#include "engine/widgets/input.h"
#include "gameplay/player_move_controller.h"
#include "shared/layers.h"
#include "shared/mobile_rig_btns_refs.h"

namespace wendrimar {

using script_support::Number;

namespace {

constexpr double kWalkTimeout = 90.0;
constexpr double kLookTimeout = 5.0;
constexpr float kCornerReach = 0.35f;
// A walk to a place the script did not lay out feels ahead at knee height for what would stop
// the body (a little narrower than it, so that what it touches already still counts).
constexpr float kKneeHeight = 0.5f;
constexpr float kFeelerRadius = 0.25f;
constexpr float kFeelerReach = 0.2f;
constexpr float kMaxTurnPerFrame = 12.0f;  // degrees: a brisk thumb on the look pad

float SignedPitch(float eulerX) { return eulerX > 180.0f ? eulerX - 360.0f : eulerX; }

}  // namespace

std::optional<engine::Vector3> ScriptRunner::TargetPosition(const std::string& name) {
    // Kept while it is still there and active; else found afresh (a new scene, a room switched
    // off), as the search would find it.
    engine::GameObject* go = targetName_ == name ? target_.Get() : nullptr;
    if (go == nullptr || go->IsDestroying() || !go->activeInHierarchy()) {
        go = app_.Find(name);
        target_ = go;
        targetName_ = name;
    }
    if (go == nullptr) return std::nullopt;
    return go->transform().position();
}

bool ScriptRunner::TurnTowards(engine::Vector3 point, float toleranceDegrees, bool pitchToo) {
    PlayerMoveController* player = PlayerMoveController::Instance(app_);
    engine::Transform& body = player->transform();
    engine::Vector3 flat = point - body.position();
    flat.y = 0.0f;
    float yawError = 0.0f;
    if (flat.sqrMagnitude() > 1e-6f) {
        float desiredYaw = std::atan2(flat.x, flat.z) * engine::Mathf::Rad2Deg;
        yawError = engine::Mathf::DeltaAngle(body.eulerAngles().y, desiredYaw);
    }
    float turn = engine::Mathf::Clamp(yawError, -kMaxTurnPerFrame, kMaxTurnPerFrame);
    app_.input().SetAxis("Mouse X", player->LookInputFor(turn, 0.0f).x);
    float pitchError = 0.0f;
    if (pitchToo && player->FppCameraTR()) {
        engine::Transform& cam = *player->FppCameraTR();
        engine::Vector3 dir = (point - cam.position()).normalized();
        float desiredPitch =
            -std::asin(engine::Mathf::Clamp(dir.y, -1.0f, 1.0f)) * engine::Mathf::Rad2Deg;
        pitchError = desiredPitch - SignedPitch(cam.localEulerAngles().x);
        float tilt = engine::Mathf::Clamp(pitchError, -kMaxTurnPerFrame, kMaxTurnPerFrame);
        app_.input().SetAxis("Mouse Y", player->LookInputFor(0.0f, tilt).y);
    }
    return std::fabs(yawError) <= toleranceDegrees && std::fabs(pitchError) <= toleranceDegrees;
}

void ScriptRunner::StopWalking() {
    for (const char* axis : {"Horizontal", "Vertical", "Mouse X", "Mouse Y"})
        app_.input().SetAxis(axis, 0.0f);
}

// `walk-to OBJECT [TIMEOUT]` or `walk-to nearest PATTERN [TIMEOUT]`.
ScriptRunner::Step ScriptRunner::WalkTo(const ScriptCommand& c) {
    const bool nearest = NamesNearest(c.args);
    const std::string& name = nearest ? c.args[1] : c.args[0];
    const std::size_t timeoutAt = nearest ? 2 : 1;
    const double timeout =
        c.args.size() > timeoutAt ? Number(c.args[timeoutAt]).value_or(kWalkTimeout) : kWalkTimeout;
    const std::string within = engine::FormatFloat(static_cast<float>(timeout)) + " s";
    PlayerMoveController* player = PlayerMoveController::Instance(app_);
    std::optional<engine::Vector3> target;
    if (player != nullptr)
        target = nearest ? NearestTarget(name, player->transform().position(), true) : TargetPosition(name);
    if (player == nullptr || !target) {
        StopWalking();
        if (Elapsed() <= timeout) return Step::Wait;
        if (player == nullptr) return Fail(c, "there was no player in the scene for " + within);
        return Fail(c, nearest ? "no active object within reach matches \"" + name + "\" for " + within
                               : "no active object \"" + name + "\" for " + within);
    }
    engine::Vector3 here = player->transform().position();
    const int scene = app_.scenes().GetActiveScene().handle;
    if (route_.empty() || routeScene_ != scene) {
        route_ = pathFinder ? pathFinder(here, *target) : std::vector<engine::Vector3>{*target};
        if (route_.empty()) return Fail(c, "no way to \"" + name + "\"");
        routeIndex_ = 0;
        routeScene_ = scene;
    }
    walked_.push_back(here);
    while (routeIndex_ < route_.size()) {
        engine::Vector3 d = route_[routeIndex_] - here;
        d.y = 0.0f;
        if (d.magnitude() > kCornerReach) break;
        ++routeIndex_;
    }
    if (routeIndex_ >= route_.size()) {
        StopWalking();
        return Step::Next;
    }
    if (Elapsed() > timeout)
        return Fail(c, "did not reach \"" + (picked_ ? picked_->Path() : name) + "\" within " + within +
                           " (stuck at " + here.ToString() + ")");
    const engine::Vector3 heading = nearest ? AlongWhatBlocks(here, route_[routeIndex_]) : route_[routeIndex_];
    bool facing = TurnTowards(heading, 30.0f, false);
    app_.input().SetAxis("Horizontal", 0.0f);
    app_.input().SetAxis("Vertical", facing ? 1.0f : 0.0f);
    return Step::Wait;
}

// The navigation mesh's corners keep only the player's own width from what they turn round, so
// a straight line between two of them can graze a shelf's end, and a body pressed square against
// a corner sticks there. Where the body would meet something solid on its way, it heads along
// that thing's face instead, the way a player's thumb edges round it.
engine::Vector3 ScriptRunner::AlongWhatBlocks(engine::Vector3 here, engine::Vector3 corner) const {
    engine::Vector3 ahead = corner - here;
    ahead.y = 0.0f;
    if (ahead.magnitude() < 1e-3f) return corner;
    ahead = ahead.normalized();
    const engine::Vector3 knee{here.x, here.y + kKneeHeight, here.z};
    engine::RaycastHit hit;
    if (!app_.physics().SphereCast(knee, kFeelerRadius, ahead, hit, kFeelerReach,
                                   engine::LayerMask::FromLayers({layers::kDefault}),
                                   engine::QueryTriggerInteraction::Ignore))
        return corner;
    engine::Vector3 normal = hit.normal;
    normal.y = 0.0f;
    if (normal.magnitude() < 1e-3f) return corner;
    normal = normal.normalized();
    const float into = engine::Vector3::Dot(ahead, normal);
    if (into >= 0.0f) return corner;
    engine::Vector3 along = ahead - normal * into;
    if (along.magnitude() < 1e-3f) return corner;
    return here + along.normalized();
}

// `look-at OBJECT` or `look-at nearest PATTERN`.
ScriptRunner::Step ScriptRunner::LookAt(const ScriptCommand& c) {
    const bool nearest = NamesNearest(c.args);
    const std::string& name = nearest ? c.args[1] : c.args[0];
    PlayerMoveController* player = PlayerMoveController::Instance(app_);
    std::optional<engine::Vector3> target;
    if (player != nullptr)
        target = nearest ? NearestTarget(name, player->transform().position(), false) : TargetPosition(name);
    app_.input().SetAxis("Horizontal", 0.0f);
    app_.input().SetAxis("Vertical", 0.0f);
    if (player != nullptr && target && TurnTowards(*target, 1.5f, true)) {
        StopWalking();
        return Step::Next;
    }
    if (Elapsed() <= kLookTimeout) return Step::Wait;
    if (player == nullptr) return Fail(c, "there is no player in this scene");
    if (!target)
        return Fail(c, nearest ? "no active object matches \"" + name + "\"" : "no active object \"" + name + "\"");
    return Fail(c, "could not turn towards \"" + (picked_ ? picked_->Path() : name) + "\"");
}

ScriptRunner::Step ScriptRunner::Use(const ScriptCommand& c) {
    auto shown = [this] {
        MobileRigBtnsRefs* rig = MobileRigBtnsRefs::Instance(app_);
        return rig != nullptr && rig->InteractButton() && rig->InteractButton()->activeInHierarchy();
    };
    // The timeout is the first word here, not the second.
    double timeout = c.args.empty() ? 5.0 : Number(c.args[0]).value_or(5.0);
    if (shown()) {
        app_.input().PressButton("Interact");
        return Step::Next;
    }
    if (Elapsed() > timeout)
        return Fail(c, "timed out after " + engine::FormatFloat(static_cast<float>(timeout)) +
                           " s waiting for the USE button");
    return Step::Wait;
}

}  // namespace wendrimar
