#pragma once

#include <cstdint>
#include <vector>

#include "engine/maths/vector3.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/objects/component.h"
#include "engine/objects/event.h"
#include "engine/objects/ref.h"

namespace engine {

class Transform;

// Walks its own object over the scene's navigation mesh to a destination: a point, or a marker
// object it follows wherever the marker goes. It moves in Update by game time (so it stands
// still at time scale 0), takes its height from the path and turns about the vertical axis to
// face the way it walks.
//
// - Planning is immediate: SetDestination plans at once; a marker is checked every frame and
//   the path is planned again when the marker, the mesh or the agent's own position (something
//   else moved it) changed. Planning goes on while the agent cannot move, so the remaining
//   distance stays true.
// - Braking: over the last `slowdownTime` seconds before the end of the path the agent slows
//   down evenly to a stop (0: full speed up to the end).
// - The two reports: the end of the path is reached when the agent is within
//   `stoppingDistance` of it; the destination is reached when, in addition, the path ended at
//   the destination. A destination off the floor or in a sealed room gives a path to the
//   nearest reachable point, whose end is reached but not the destination.
// - While it cannot move (canMove false, or isStopped) or is disabled it writes nothing to its
//   transform.
// - A scene without a mesh (nothing walkable in it) has nothing to plan on: the agent then
//   walks the straight line at its own height. An agent standing off the mesh has no path.
class NavMeshAgent : public Component {
public:
    // Reported once each time the agent comes to the end of a path or to the destination.
    Event<> onEndOfPathReached;
    Event<> onDestinationReached;

    float speed() const { return speed_; }  // the top speed, metres per second
    void SetSpeed(float metresPerSecond);
    float slowdownTime() const { return slowdownTime_; }
    void SetSlowdownTime(float seconds);
    float stoppingDistance() const { return stoppingDistance_; }
    void SetStoppingDistance(float metres);
    // One switch with two names: canMove is isStopped turned round.
    bool canMove() const { return canMove_; }
    void SetCanMove(bool canMove) { canMove_ = canMove; }
    bool isStopped() const { return !canMove_; }
    void SetIsStopped(bool stopped) { canMove_ = !stopped; }

    // Plans to a fixed point and forgets any marker. False when there is no path.
    bool SetDestination(Vector3 point);
    // Follows `marker` from now on (none: stop following, keep the last destination).
    void SetDestinationMarker(Ref<Transform> marker);
    Ref<Transform> destinationMarker() const { return marker_; }
    Vector3 destination() const { return destination_; }
    bool hasDestination() const { return hasDestination_; }
    // Drops the path and the destination; the agent stays where it is.
    void ResetPath();

    bool hasPath() const { return !corners_.empty(); }
    NavPathStatus pathStatus() const { return status_; }
    // The search for the current path ran out of nodes: a Partial path may stop short of a
    // target that can be reached.
    bool pathSearchOutOfNodes() const { return outOfNodes_; }
    const std::vector<Vector3>& pathCorners() const { return corners_; }
    // Along the path from where the agent is to its end; infinity without a path.
    float remainingDistance() const;
    bool reachedEndOfPath() const;
    bool reachedDestination() const;
    // How fast it moved in the last frame it moved (zero once it stands).
    Vector3 velocity() const { return velocity_; }

    void Update() override;

private:
    float speed_ = 3.5f;
    float slowdownTime_ = 0.0f;
    float stoppingDistance_ = 0.0f;
    bool canMove_ = true;

    Ref<Transform> marker_;
    Vector3 destination_;
    bool hasDestination_ = false;

    NavPathStatus status_ = NavPathStatus::Invalid;
    bool outOfNodes_ = false;
    std::vector<Vector3> corners_;
    std::size_t next_ = 0;  // the corner walked towards
    Vector3 onPath_;        // where the agent is along the path
    Vector3 anchor_;        // where the transform was left: anything else means it was moved
    std::uint64_t meshVersion_ = 0;
    bool warnedOffMesh_ = false;
    bool reportedEnd_ = false;
    bool reportedDestination_ = false;
    Vector3 velocity_;

    bool NeedsReplan() const;
    bool Plan();
    void Walk(float deltaTime);
    // How far the agent gets this frame with `ahead` metres to go before it stops.
    float Advance(float ahead, float deltaTime) const;
    void Report();
};

}  // namespace engine
