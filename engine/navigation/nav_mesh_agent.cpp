#include "engine/navigation/nav_mesh_agent.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/maths/quaternion.h"
#include "engine/navigation/navigation_system.h"
#include "engine/objects/application.h"
#include "engine/objects/game_object.h"
#include "engine/objects/transform.h"

namespace engine {

namespace {

// A marker that moved less than this keeps the path it has: a chase sets the marker every
// frame, mostly to where it already was.
constexpr float kReplanDistance = 1e-3f;
// The agent's transform farther than this from where the agent left it was moved by someone
// else (a respawn, a scripted jump): the old path no longer starts where the agent stands.
constexpr float kMovedTolerance = 1e-2f;
// Float rounding left over when the agent lands on the end of its path.
constexpr float kArrivalSlack = 1e-4f;

// NaN gives 0 as well.
float NonNegative(float value) {
    return std::max(0.0f, value);
}

}  // namespace

void NavMeshAgent::SetSpeed(float metresPerSecond) {
    speed_ = NonNegative(metresPerSecond);
}
void NavMeshAgent::SetSlowdownTime(float seconds) {
    slowdownTime_ = NonNegative(seconds);
}
void NavMeshAgent::SetStoppingDistance(float metres) {
    stoppingDistance_ = NonNegative(metres);
}

bool NavMeshAgent::SetDestination(Vector3 point) {
    marker_.Reset();
    destination_ = point;
    hasDestination_ = true;
    // A new errand: arriving at it is news even if the agent is already there.
    reportedEnd_ = false;
    reportedDestination_ = false;
    return Plan();
}

void NavMeshAgent::SetDestinationMarker(Ref<Transform> marker) {
    marker_ = marker;
    Transform* target = marker_.Get();
    if (target == nullptr) return;
    destination_ = target->position();
    hasDestination_ = true;
    reportedEnd_ = false;
    reportedDestination_ = false;
    Plan();
}

void NavMeshAgent::ResetPath() {
    marker_.Reset();
    hasDestination_ = false;
    corners_.clear();
    next_ = 0;
    status_ = NavPathStatus::Invalid;
    outOfNodes_ = false;
    velocity_ = Vector3::zero();
}

float NavMeshAgent::remainingDistance() const {
    if (corners_.empty()) return std::numeric_limits<float>::infinity();
    if (next_ >= corners_.size()) return 0.0f;
    float distance = Vector3::Distance(onPath_, corners_[next_]);
    for (std::size_t i = next_ + 1; i < corners_.size(); ++i)
        distance += Vector3::Distance(corners_[i - 1], corners_[i]);
    return distance;
}

bool NavMeshAgent::reachedEndOfPath() const {
    return hasPath() && remainingDistance() <= stoppingDistance_ + kArrivalSlack;
}

bool NavMeshAgent::reachedDestination() const {
    return status_ == NavPathStatus::Complete && reachedEndOfPath();
}

void NavMeshAgent::Update() {
    bool replan = NeedsReplan();
    if (Transform* target = marker_.Get()) {
        const Vector3 at = target->position();
        if (!hasDestination_ || Vector3::Distance(at, destination_) > kReplanDistance) {
            destination_ = at;
            hasDestination_ = true;
            replan = true;
        }
    }
    if (replan) Plan();
    velocity_ = Vector3::zero();
    const float deltaTime = App().time().deltaTime;
    if (canMove_ && deltaTime > 0.0f) Walk(deltaTime);
    Report();
}

bool NavMeshAgent::NeedsReplan() const {
    if (!hasDestination_) return false;
    if (meshVersion_ != App().navigation().version()) return true;
    return Vector3::Distance(transform().position(), anchor_) > kMovedTolerance;
}

bool NavMeshAgent::Plan() {
    NavigationSystem& navigation = App().navigation();
    meshVersion_ = navigation.version();
    const Vector3 from = transform().position();
    anchor_ = from;
    corners_.clear();
    next_ = 0;
    status_ = NavPathStatus::Invalid;
    outOfNodes_ = false;
    if (!hasDestination_) return false;
    if (NavMesh* mesh = navigation.mesh()) {
        NavPath path = mesh->FindPath(from, destination_);
        if (path.status == NavPathStatus::Invalid || path.corners.empty()) {
            if (!warnedOffMesh_)
                App().log().Warning("NavMeshAgent on '" + gameObject().name() +
                                    "' is off the navigation mesh: no path");
            warnedOffMesh_ = true;
            return false;
        }
        status_ = path.status;
        outOfNodes_ = path.outOfNodes;
        corners_ = std::move(path.corners);
    } else {
        status_ = NavPathStatus::Complete;
        corners_ = {from, {destination_.x, from.y, destination_.z}};
    }
    warnedOffMesh_ = false;
    onPath_ = corners_.front();
    next_ = 1;
    return true;
}

void NavMeshAgent::Walk(float deltaTime) {
    const float ahead = remainingDistance() - stoppingDistance_;
    if (!hasPath() || ahead <= 0.0f || speed_ <= 0.0f) return;
    float budget = Advance(ahead, deltaTime);
    if (!(budget > 0.0f)) return;

    const Vector3 start = onPath_;
    while (budget > 0.0f && next_ < corners_.size()) {
        const Vector3 leg = corners_[next_] - onPath_;
        const float length = leg.magnitude();
        if (length <= budget) {
            onPath_ = corners_[next_];
            ++next_;
            budget -= length;
        } else {
            onPath_ = onPath_ + leg * (budget / length);
            budget = 0.0f;
        }
    }
    Transform& self = transform();
    self.SetPosition(onPath_);
    Vector3 heading = onPath_ - start;
    heading.y = 0.0f;
    if (heading.sqrMagnitude() > 1e-12f) self.SetRotation(Quaternion::YawLookRotation(heading));
    anchor_ = self.position();
    velocity_ = (onPath_ - start) / deltaTime;
}

float NavMeshAgent::Advance(float ahead, float deltaTime) const {
    // Braking evenly from full speed to a stop takes slowdownTime and covers half of
    // speed * slowdownTime. Full speed up to there, then the brake, both solved exactly over
    // the frame so that the stop comes slowdownTime after the brake began, whatever the frame.
    const float brakingDistance = speed_ * slowdownTime_ * 0.5f;
    float moved = std::min(speed_ * deltaTime, std::max(0.0f, ahead - brakingDistance));
    float time = deltaTime - moved / speed_;
    const float left = ahead - moved;
    if (time > 0.0f && left > 0.0f) {
        if (brakingDistance <= 0.0f) return std::min(ahead, moved + speed_ * time);
        // Inside the brake the root of the distance left falls linearly with time.
        const float root = std::sqrt(left) - std::sqrt(speed_ / (2.0f * slowdownTime_)) * time;
        moved += root > 0.0f ? left - root * root : left;
    }
    return std::min(moved, ahead);
}

void NavMeshAgent::Report() {
    const bool atEnd = reachedEndOfPath();
    const bool atDestination = reachedDestination();
    const bool newEnd = atEnd && !reportedEnd_;
    const bool newDestination = atDestination && !reportedDestination_;
    reportedEnd_ = atEnd;
    reportedDestination_ = atDestination;
    if (newEnd) onEndOfPathReached.Invoke();
    if (newDestination) onDestinationReached.Invoke();
}

}  // namespace engine
