#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/maths/quaternion.h"
#include "engine/maths/vector3.h"
#include "engine/objects/ref.h"
#include "engine/time/ease.h"
#include "engine/time/tween.h"

namespace engine {

class AnimationCurve;
class Application;
class AudioSource;
class GameObject;
class Transform;

namespace detail {
// What the manager knows of one tween; handles reach it by id.
struct TweenState {
    std::uint64_t id = 0;
    Ref<Object> target;
    Ref<GameObject> targetObject;  // the target's object, whose Destroy ends the tween at once
    bool hasTarget = false;
    float duration = 0.0f;
    float delay = 0.0f;
    Ease ease = kDefaultEase;
    std::shared_ptr<const AnimationCurve> curve;
    bool realTime = false;
    bool paused = false;
    bool started = false;
    bool completing = false;
    bool dead = false;
    double lastGameTime = 0.0;
    double lastRealTime = 0.0;
    double elapsed = 0.0;              // delay included
    std::function<void()> capture;     // reads the start values
    std::function<void(float)> apply;  // sets the value for an eased progress
    std::function<void()> finish;      // the tween's own end action (DelayedCall)
    std::function<void()> onStart;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;
};
}  // namespace detail

// Which component of the look direction DOLookAt drops: Y turns about the vertical axis only.
enum class AxisConstraint { None, X, Y, Z };

// Fast takes the shortest way round on each Euler axis (350 to 10 goes through 0);
// FastBeyond360 turns through the plain difference of the angles (350 to 10 turns back 340).
enum class RotateMode { Fast, FastBeyond360 };

// Runs the tweens of an application, once per frame in the tween pass.
//
// The clock: a tween's time starts when it is created, so the frame that creates it adds
// nothing. It first runs in the first tween pass after that in which its clock (game time, or real
// time after SetUpdate(true)) has moved on: it captures its start values from the target, runs
// OnStart, sets its first value and runs OnUpdate. A game-time tween created while the time scale
// is 0 therefore neither starts nor moves until time runs again. Passes in which its clock has not
// moved leave a tween untouched (no OnUpdate).
//
// A tween with a target (the transform it moves, the source it fades, or the object passed to
// To) dies silently once Destroy has been called on the target's object: no callback, no write
// from then on, though the object only leaves at the end of the frame. Tweens on one target
// each write only their own property, so a move and a rotation can run together. Callbacks and
// setters that throw are written to the log; a throwing setter or getter also ends its tween.
class TweenManager {
public:
    explicit TweenManager(Application& app);
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // The tween pass of the frame.
    void Tick();

    // Moves. The single-axis forms leave the other two components to whoever else writes them.
    Tween DOMove(Transform& target, Vector3 end, float duration, bool snapping = false);
    Tween DOMoveX(Transform& target, float end, float duration, bool snapping = false);
    Tween DOMoveY(Transform& target, float end, float duration, bool snapping = false);
    Tween DOMoveZ(Transform& target, float end, float duration, bool snapping = false);
    Tween DOLocalMove(Transform& target, Vector3 end, float duration, bool snapping = false);
    Tween DOLocalMoveX(Transform& target, float end, float duration, bool snapping = false);
    Tween DOLocalMoveY(Transform& target, float end, float duration, bool snapping = false);
    Tween DOLocalMoveZ(Transform& target, float end, float duration, bool snapping = false);

    // Rotations to Euler angles in degrees (world or local), and to a rotation along the shorter
    // arc.
    Tween DORotate(Transform& target, Vector3 endEuler, float duration,
                   RotateMode mode = RotateMode::Fast);
    Tween DOLocalRotate(Transform& target, Vector3 endEuler, float duration,
                        RotateMode mode = RotateMode::Fast);
    Tween DORotateQuaternion(Transform& target, Quaternion end, float duration);
    Tween DOLocalRotateQuaternion(Transform& target, Quaternion end, float duration);
    // Turns the world rotation to face `worldPoint`, the direction taken when the tween starts.
    // When the target already stands on the point it keeps its rotation.
    Tween DOLookAt(Transform& target, Vector3 worldPoint, float duration,
                   AxisConstraint constraint = AxisConstraint::None, Vector3 up = Vector3::up());

    Tween DOScale(Transform& target, Vector3 end, float duration);
    Tween DOScale(Transform& target, float end, float duration);

    // Moves the world position to `end` along `numJumps` hops of height `jumpPower` (above the
    // straight line from start to end). Lands exactly on `end`; `snapping` rounds to whole units.
    Tween DOJump(Transform& target, Vector3 end, float jumpPower, int numJumps, float duration,
                 bool snapping = false);

    // Fades an audio source's volume.
    Tween DOFade(AudioSource& target, float endVolume, float duration);

    // Tweens any float or vector through a getter and a setter. The getter is read once, when the
    // tween starts. With a target the tween dies with it, and Kill(target) finds it.
    Tween To(std::function<float()> getter, std::function<void(float)> setter, float end,
             float duration, Ref<Object> target = {});
    Tween To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end,
             float duration, Ref<Object> target = {});

    // A tween of nothing: `onUpdate` gets the eased value from `from` to `to`.
    Tween DOVirtualFloat(float from, float to, float duration, std::function<void(float)> onUpdate);
    // Calls `callback` after `delay` seconds, in real time by default (time scale ignored).
    Tween DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale = true);

    // Kills the tweens of one target (exactly that object: a transform's tweens, not its
    // children's), or all; returns how many it ended. A tween in its own OnComplete is ending
    // already and does not count.
    int Kill(Object& target, bool complete = false);
    int KillAll(Object& target, bool complete = false) { return Kill(target, complete); }
    int KillAll(bool complete = false);
    bool IsTweening(Object& target) const;
    std::size_t ActiveCount() const;

private:
    friend class Tween;
    using State = detail::TweenState;

    State& Add(Ref<Object> target, float duration);
    Tween HandleOf(const State& state) const;
    State* Find(std::uint64_t id) const;
    bool TargetGone(const State& state) const;
    void Step(State& state);
    bool Start(State& state);
    void Complete(State& state);
    float Progress(const State& state) const;
    float EasedProgress(const State& state, float progress) const;
    void KillState(State& state, bool complete);
    int KillWhere(const std::function<bool(const State&)>& matches, bool complete);
    bool Run(State& state, const char* what, const std::function<void()>& call);
    void Compact();

    template <class V, class Lerp>
    Tween Property(Ref<Object> target, float duration, std::function<V()> getter,
                   std::function<void(V)> setter, V end, Lerp lerp);
    Tween Rotation(Transform& target, bool world, Vector3 endEuler, float duration,
                   RotateMode mode);
    Tween AxisMove(Transform& target, bool world, int axis, float end, float duration,
                   bool snapping);

    Application& app_;
    std::shared_ptr<TweenManager* const> self_;  // handles hold it weakly
    std::uint64_t nextId_ = 1;
    int busy_ = 0;  // inside the pass or a callback: dead tweens stay until it is over
    std::vector<std::unique_ptr<State>> states_;
    std::unordered_map<std::uint64_t, State*> byId_;
};

}  // namespace engine
