/*
 * Advances values over time and writes them through setter functions. Each tween is a State made
 * by Add, with a capture function that reads the start value and an apply function that writes the
 * value for an eased t; the DO functions differ mainly in these two. Tick steps the states: Step
 * adds time, Start captures once the delay is over, apply and the callbacks run, and Complete
 * finishes. Ending a tween just marks it dead, and Compact frees it when busy_ is 0, that is, when
 * no pass or callback is under way.
 */
#include "engine/time/tween_manager.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/objects/application.h"
#include "engine/objects/game_object.h"
#include "engine/objects/transform.h"
#include "engine/time/animation_curve.h"
#include "engine/time/time.h"

namespace engine {

namespace {
// Below this a look direction counts as none.
constexpr float kMinLookSqrDistance = 1e-10f;

// Not clamped, so an ease that overshoots carries past the end: from 2 to 6 at t 1.25 gives 7.
float LerpFloat(float a, float b, float t) {
    return a + (b - a) * t;
}
Vector3 LerpVector(Vector3 a, Vector3 b, float t) {
    return Vector3::LerpUnclamped(a, b, t);
}

// Halves round away from zero: 2.5 becomes 3 and -2.5 becomes -3.
Vector3 Round(Vector3 v) {
    return {std::round(v.x), std::round(v.y), std::round(v.z)};
}

// Negative, infinite and NaN durations become 0, and such a tween completes in its first running
// step.
float NonNegative(float seconds) {
    return std::isfinite(seconds) && seconds > 0.0f ? seconds : 0.0f;
}

// Returns a reference into the given vector, so callers can write through it. Indexes other than 0
// and 1 mean z.
float& Axis(Vector3& v, int axis) {
    return axis == 0 ? v.x : axis == 1 ? v.y : v.z;
}

// Per axis: the shortest way round, or the plain difference.
Vector3 EulerChange(Vector3 start, Vector3 end, RotateMode mode) {
    // From 10 to 370 this is a full turn of 360, while the shortest way would be 10. In the other
    // mode 350 to 10 is a change of 20, not -340.
    if (mode == RotateMode::FastBeyond360) return end - start;
    return {Mathf::DeltaAngle(start.x, end.x), Mathf::DeltaAngle(start.y, end.y),
            Mathf::DeltaAngle(start.z, end.z)};
}

// Yields the name part of a log message, or nothing when there is no live component or game object
// to name.
std::string Describe(const Ref<Object>& target) {
    if (auto* component = dynamic_cast<Component*>(target.Get()))
        return " on '" + component->gameObject().name() + "'";
    if (auto* object = dynamic_cast<GameObject*>(target.Get()))
        return " on '" + object->name() + "'";
    return {};
}
}  // namespace

TweenManager::TweenManager(Application& app)
    : app_(app), self_(std::make_shared<TweenManager* const>(this)) {}

TweenManager::~TweenManager() = default;

// ---------------------------------------------------------------------------------------------
// The pass

void TweenManager::Tick() {
    // Keeps Compact from freeing states while the loop below holds references to them.
    ++busy_;
    // Tweens made during the pass (in a callback) join the next one.
    const std::size_t count = states_.size();
    // Goes by index because a callback may add tweens and make the vector reallocate. The states
    // themselves do not move.
    for (std::size_t i = 0; i < count; ++i) {
        State& state = *states_[i];
        if (!state.dead) Step(state);
    }
    // Lowered first, or Compact would return without freeing anything.
    --busy_;
    Compact();
}

void TweenManager::Step(State& s) {
    const Time& time = app_.time();
    // Both clocks are read in every step, even when paused. Time spent paused is therefore dropped
    // on resuming, and switching between game and real time causes no jump.
    double gameDelta = time.time - s.lastGameTime;
    double realDelta = time.unscaledTime - s.lastRealTime;
    s.lastGameTime = time.time;
    s.lastRealTime = time.unscaledTime;
    // A tween that loses its target ends silently, without OnComplete.
    if (TargetGone(s)) {
        s.dead = true;
        return;
    }
    double delta = s.realTime ? realDelta : gameDelta;
    // At time scale 0 a game-time tween stops here, so neither its setter nor OnUpdate is called.
    if (s.paused || delta <= 0.0) return;
    s.elapsed += delta;
    // The delay is part of elapsed, so the step that passes it keeps the excess: with a delay of
    // 0.5 and 0.6 elapsed, a tween of 1 second begins at progress 0.1.
    if (s.elapsed + kTimeEpsilon < s.delay) return;
    if (!s.started && !Start(s)) return;
    float progress = Progress(s);
    if (s.apply) {
        float eased = EasedProgress(s, progress);
        // A setter that throws ends the tween, whereas an exception in OnUpdate is logged and the
        // tween goes on.
        if (!Run(s, "setter", [&] { s.apply(eased); })) s.dead = true;
        if (s.dead) return;
    }
    // Run from a copy, because the callback may replace onUpdate through a handle and would
    // otherwise destroy the function that is executing.
    auto onUpdate = s.onUpdate;
    Run(s, "OnUpdate", onUpdate);
    if (s.dead) return;
    // Decided by linear progress, since an eased value may reach or pass 1 early or finish
    // elsewhere.
    if (progress >= 1.0f) Complete(s);
}

bool TweenManager::Start(State& s) {
    // Set before any callback, so that a completing kill from OnStart does not capture the start
    // value a second time.
    s.started = true;
    if (s.capture && !Run(s, "start value getter", s.capture)) s.dead = true;
    if (s.dead) return false;
    auto onStart = s.onStart;
    Run(s, "OnStart", onStart);
    // OnStart may have killed the tween, and the caller must not go on to set a value then.
    return !s.dead;
}

// The final value is set by now.
void TweenManager::Complete(State& s) {
    // From now on a kill only marks the tween dead, and KillWhere passes it over, so the callbacks
    // cannot complete it again.
    s.completing = true;
    auto finish = s.finish;
    // The result is ignored on purpose: a failing finish function does not keep OnComplete from
    // running.
    Run(s, "callback", finish);
    auto onComplete = s.onComplete;
    Run(s, "OnComplete", onComplete);
    s.dead = true;
}

// Ends a tween without freeing it; the state stays in place until a later Compact. The completing
// path skips what is left of the delay and duration.
void TweenManager::KillState(State& s, bool complete) {
    if (s.dead) return;
    // Killing from inside its own OnComplete: the tween is ending already.
    if (!complete || s.completing || TargetGone(s)) {
        s.dead = true;
        return;
    }
    // The start value is needed even for a jump to the end: a curve that does not finish at 1
    // makes apply interpolate from it.
    if (!s.started) {
        s.started = true;
        if (s.capture && !Run(s, "start value getter", s.capture)) s.dead = true;
        if (s.dead) return;
    }
    if (s.apply) {
        float eased = EasedProgress(s, 1.0f);
        if (!Run(s, "setter", [&] { s.apply(eased); })) s.dead = true;
        if (s.dead) return;
    }
    Complete(s);
}

// With a delay of 1, a duration of 2 and 2 seconds elapsed, 1 second has been running and the
// result is 0.5.
float TweenManager::Progress(const State& s) const {
    if (!s.started) return 0.0f;
    double running = s.elapsed - s.delay;
    // A duration of 0 returns here, before the division. The slack lets a tween finish on the
    // intended frame despite rounding.
    if (s.duration <= 0.0f || running + kTimeEpsilon >= s.duration) return 1.0f;
    // Running can be slightly negative, because Step lets the delay end a little early by the same
    // slack.
    return static_cast<float>(std::clamp(running / s.duration, 0.0, 1.0));
}

float TweenManager::EasedProgress(const State& s, float progress) const {
    if (s.curve) {
        const auto& keys = s.curve->keys();
        // Stretches progress over the curve's keys: with the last key at time 2, progress 0.25
        // samples the curve at 0.5.
        float span = keys.empty() ? 1.0f : keys.back().time;
        return s.curve->Evaluate(progress * span);
    }
    return EasedValue(s.ease, progress);
}

// Returns false only if the call threw; an empty function counts as success. Exceptions stop here,
// so one bad callback does not break off the pass for other tweens.
bool TweenManager::Run(State& s, const char* what, const std::function<void()>& call) {
    if (!call) return true;
    // A callback may kill tweens, this one included; none is freed before it returns.
    ++busy_;
    try {
        call();
        --busy_;
        return true;
    } catch (const std::exception& e) {
        app_.log().Error(std::string("Exception in tween ") + what + Describe(s.target) + ": " +
                         e.what());
    } catch (...) {
        app_.log().Error(std::string("Exception in tween ") + what + Describe(s.target));
    }
    // The count must drop on the failing path too, or Compact would never free anything again.
    --busy_;
    return false;
}

bool TweenManager::TargetGone(const State& s) const {
    // Tells a tween made without a target, which cannot lose one, from a tween whose target has
    // vanished.
    if (!s.hasTarget) return false;
    if (!s.target) return true;
    GameObject* object = s.targetObject.Get();
    // A target also counts as gone while its game object is being destroyed.
    return object == nullptr || object->IsDestroying();
}

void TweenManager::Compact() {
    if (busy_ > 0) return;
    for (const auto& s : states_)
        if (s->dead) byId_.erase(s->id);
    std::erase_if(states_, [](const std::unique_ptr<State>& s) { return s->dead; });
}

// ---------------------------------------------------------------------------------------------
// Bookkeeping

TweenManager::State& TweenManager::Add(Ref<Object> target, float duration) {
    auto owned = std::make_unique<State>();
    State& s = *owned;
    s.id = nextId_++;
    s.hasTarget = !(target == Ref<Object>());
    s.target = std::move(target);
    // Tweens on a component follow the game object that carries it, which is what TargetGone
    // watches.
    if (auto* component = dynamic_cast<Component*>(s.target.Get()))
        s.targetObject = Ref<GameObject>(component->gameObject());
    else
        s.targetObject = s.target.As<GameObject>();
    s.duration = NonNegative(duration);
    // Time counts from creation. A Tick in which the clock has not moved since then gives a delta
    // of 0, so the tween does not start yet.
    s.lastGameTime = app_.time().time;
    s.lastRealTime = app_.time().unscaledTime;
    byId_[s.id] = &s;
    // Moving the pointer leaves the state where it is, so s and the map entry remain valid.
    states_.push_back(std::move(owned));
    return s;
}

Tween TweenManager::HandleOf(const State& s) const {
    return Tween(self_, s.id);
}

TweenManager::State* TweenManager::Find(std::uint64_t id) const {
    auto it = byId_.find(id);
    // A dead tween awaiting Compact counts as missing, which makes its handles stale at once.
    if (it == byId_.end() || it->second->dead) return nullptr;
    return it->second;
}

int TweenManager::Kill(Object& target, bool complete) {
    Ref<Object> ref(target);
    return KillWhere([&](const State& s) { return s.hasTarget && s.target == ref; }, complete);
}

int TweenManager::KillAll(bool complete) {
    return KillWhere([](const State&) { return true; }, complete);
}

int TweenManager::KillWhere(const std::function<bool(const State&)>& matches, bool complete) {
    // Completing runs callbacks that may start or kill tweens: collect first.
    std::vector<std::uint64_t> ids;
    for (const auto& s : states_)
        if (!s->dead && !s->completing && matches(*s)) ids.push_back(s->id);
    int killed = 0;
    // Looked up again by id, because completing one tween may have killed another on the list.
    // Those are not counted.
    for (std::uint64_t id : ids)
        if (State* s = Find(id)) {
            KillState(*s, complete);
            ++killed;
        }
    // Does nothing when called from a callback; the Tick in progress cleans up instead.
    Compact();
    return killed;
}

bool TweenManager::IsTweening(Object& target) const {
    Ref<Object> ref(target);
    return std::any_of(states_.begin(), states_.end(), [&](const std::unique_ptr<State>& s) {
        return !s->dead && s->hasTarget && s->target == ref;
    });
}

// Counts paused tweens and those still in their delay as well.
std::size_t TweenManager::ActiveCount() const {
    return static_cast<std::size_t>(std::count_if(
        states_.begin(), states_.end(), [](const std::unique_ptr<State>& s) { return !s->dead; }));
}

// ---------------------------------------------------------------------------------------------
// Tweens

template <class V, class Lerp>
Tween TweenManager::Property(Ref<Object> target, float duration, std::function<V()> getter,
                             std::function<void(V)> setter, V end, Lerp lerp) {
    State& s = Add(std::move(target), duration);
    // Shared by the two functions below: capture fills it when the tween starts, not when it is
    // created, so changes made during the delay are taken into account.
    auto start = std::make_shared<V>();
    s.capture = [getter = std::move(getter), start] { *start = getter(); };
    // The last step writes the end value itself, so that a finished tween lands exactly on it.
    s.apply = [setter = std::move(setter), start, end, lerp](float t) {
        setter(t == 1.0f ? end : lerp(*start, end, t));
    };
    return HandleOf(s);
}

// The lambdas check their reference on each use, so a transform that has gone is neither read nor
// written. Snapping rounds every value written, not just the last.
Tween TweenManager::DOMove(Transform& target, Vector3 end, float duration, bool snapping) {
    Ref<Transform> tr(target);
    return Property<Vector3>(
        Ref<Object>(target), duration, [tr] { return tr ? tr->position() : Vector3{}; },
        [tr, snapping](Vector3 v) {
            if (tr) tr->SetPosition(snapping ? Round(v) : v);
        },
        end, LerpVector);
}

Tween TweenManager::DOLocalMove(Transform& target, Vector3 end, float duration, bool snapping) {
    Ref<Transform> tr(target);
    return Property<Vector3>(
        Ref<Object>(target), duration, [tr] { return tr ? tr->localPosition() : Vector3{}; },
        [tr, snapping](Vector3 v) {
            if (tr) tr->SetLocalPosition(snapping ? Round(v) : v);
        },
        end, LerpVector);
}

// Moves one coordinate and reads the others anew at each step, so tweens on different axes of one
// transform can run side by side.
Tween TweenManager::AxisMove(Transform& target, bool world, int axis, float end, float duration,
                             bool snapping) {
    Ref<Transform> tr(target);
    // Does not check tr itself; both users below do so before calling it.
    auto read = [tr, world] { return world ? tr->position() : tr->localPosition(); };
    return Property<float>(
        Ref<Object>(target), duration,
        [tr, read, axis] {
            if (!tr) return 0.0f;
            Vector3 p = read();
            return Axis(p, axis);
        },
        [tr, read, world, axis, snapping](float value) {
            if (!tr) return;
            // Only this axis: the other two stay whatever they are now.
            Vector3 p = read();
            Axis(p, axis) = snapping ? std::round(value) : value;
            if (world)
                tr->SetPosition(p);
            else
                tr->SetLocalPosition(p);
        },
        end, LerpFloat);
}

// This and the five functions after it choose the space, true for world and false for local, and
// the axis, 0 to 2 for x to z.
Tween TweenManager::DOMoveX(Transform& t, float end, float d, bool s) {
    return AxisMove(t, true, 0, end, d, s);
}
Tween TweenManager::DOMoveY(Transform& t, float end, float d, bool s) {
    return AxisMove(t, true, 1, end, d, s);
}
Tween TweenManager::DOMoveZ(Transform& t, float end, float d, bool s) {
    return AxisMove(t, true, 2, end, d, s);
}
Tween TweenManager::DOLocalMoveX(Transform& t, float end, float d, bool s) {
    return AxisMove(t, false, 0, end, d, s);
}
Tween TweenManager::DOLocalMoveY(Transform& t, float end, float d, bool s) {
    return AxisMove(t, false, 1, end, d, s);
}
Tween TweenManager::DOLocalMoveZ(Transform& t, float end, float d, bool s) {
    return AxisMove(t, false, 2, end, d, s);
}

// Interpolates Euler angles rather than quaternions, which allows turns of more than half a
// circle.
Tween TweenManager::Rotation(Transform& target, bool world, Vector3 endEuler, float duration,
                             RotateMode mode) {
    Ref<Transform> tr(target);
    State& s = Add(Ref<Object>(target), duration);
    struct Path {
        Vector3 start;
        Vector3 change;
    };
    auto path = std::make_shared<Path>();
    s.capture = [tr, world, endEuler, mode, path] {
        if (!tr) return;
        path->start = world ? tr->eulerAngles() : tr->localEulerAngles();
        // Fixed once at the start, so apply follows the same path even if something else turns the
        // transform meanwhile.
        path->change = EulerChange(path->start, endEuler, mode);
    };
    s.apply = [tr, world, endEuler, path](float t) {
        if (!tr) return;
        // From 350 to 10 by the short way the change is 20, so t 0.5 gives 360. At t 1 the
        // requested angles are used as given, not 370.
        Quaternion q = Quaternion::Euler(t == 1.0f ? endEuler : path->start + path->change * t);
        if (world)
            tr->SetRotation(q);
        else
            tr->SetLocalRotation(q);
    };
    return HandleOf(s);
}

Tween TweenManager::DORotate(Transform& target, Vector3 endEuler, float duration, RotateMode mode) {
    return Rotation(target, true, endEuler, duration, mode);
}

Tween TweenManager::DOLocalRotate(Transform& target, Vector3 endEuler, float duration,
                                  RotateMode mode) {
    return Rotation(target, false, endEuler, duration, mode);
}

Tween TweenManager::DORotateQuaternion(Transform& target, Quaternion end, float duration) {
    Ref<Transform> tr(target);
    return Property<Quaternion>(
        Ref<Object>(target), duration, [tr] { return tr ? tr->rotation() : Quaternion{}; },
        [tr](Quaternion q) {
            if (tr) tr->SetRotation(q);
        },
        end.normalized(), Quaternion::SlerpUnclamped);
}

Tween TweenManager::DOLocalRotateQuaternion(Transform& target, Quaternion end, float duration) {
    Ref<Transform> tr(target);
    return Property<Quaternion>(
        Ref<Object>(target), duration, [tr] { return tr ? tr->localRotation() : Quaternion{}; },
        [tr](Quaternion q) {
            if (tr) tr->SetLocalRotation(q);
        },
        end.normalized(), Quaternion::SlerpUnclamped);
}

// The final rotation is worked out once, when the tween starts, from the position at that moment.
// Moving the transform afterwards does not change the aim.
Tween TweenManager::DOLookAt(Transform& target, Vector3 worldPoint, float duration,
                             AxisConstraint constraint, Vector3 up) {
    Ref<Transform> tr(target);
    State& s = Add(Ref<Object>(target), duration);
    struct Path {
        Vector3 start;
        Vector3 change;
        Quaternion end;
    };
    auto path = std::make_shared<Path>();
    s.capture = [tr, worldPoint, constraint, up, path] {
        if (!tr) return;
        Quaternion start = tr->rotation();
        Vector3 direction = worldPoint - tr->position();
        switch (constraint) {
            case AxisConstraint::None:
                break;
            case AxisConstraint::X:
                direction.x = 0.0f;
                break;
            case AxisConstraint::Y:
                // Dropping a component keeps the aim within a plane: without y, a direction of (3,
                // 4, 0) becomes (3, 0, 0).
                direction.y = 0.0f;
                break;
            case AxisConstraint::Z:
                direction.z = 0.0f;
                break;
        }
        // The threshold is on the squared length, so 1e-10 means a distance of 0.00001. A point
        // that close gives no usable direction, and the transform keeps its rotation.
        path->end = direction.sqrMagnitude() < kMinLookSqrDistance
                        ? start
                        : Quaternion::LookRotation(direction, up);
        path->start = start.eulerAngles();
        path->change = EulerChange(path->start, path->end.eulerAngles(), RotateMode::Fast);
    };
    s.apply = [tr, path](float t) {
        if (!tr) return;
        // Ends on the quaternion itself, which avoids the rounding of a trip through Euler angles.
        tr->SetRotation(t == 1.0f ? path->end : Quaternion::Euler(path->start + path->change * t));
    };
    return HandleOf(s);
}

Tween TweenManager::DOScale(Transform& target, Vector3 end, float duration) {
    Ref<Transform> tr(target);
    return Property<Vector3>(
        Ref<Object>(target), duration, [tr] { return tr ? tr->localScale() : Vector3::one(); },
        [tr](Vector3 v) {
            if (tr) tr->SetLocalScale(v);
        },
        end, LerpVector);
}

Tween TweenManager::DOScale(Transform& target, float end, float duration) {
    // Hands over to the vector version with the same factor on all three axes.
    return DOScale(target, Vector3{end, end, end}, duration);
}

Tween TweenManager::DOJump(Transform& target, Vector3 end, float jumpPower, int numJumps,
                           float duration, bool snapping) {
    Ref<Transform> tr(target);
    // Zero or negative counts are treated as a single jump.
    numJumps = std::max(1, numJumps);
    State& s = Add(Ref<Object>(target), duration);
    auto start = std::make_shared<Vector3>();
    s.capture = [tr, start] {
        if (tr) *start = tr->position();
    };
    s.apply = [tr, start, end, jumpPower, numJumps, snapping](float t) {
        if (!tr) return;
        // At t 1 the end is written unchanged, free of any remainder of the hop.
        Vector3 p = end;
        if (t != 1.0f) {
            // Across: straight at the tween's pace. Up: the rise from start to end eases out,
            // and each hop goes up easing out and comes down as its mirror image.
            p = Vector3::LerpUnclamped(*start, end, t);
            // With 2 jumps, t 0.25 gives hops 0.5 and phase 0.5, so hop is 1, the top of the first
            // jump. At t 0.5 the phase is back to 0 and hop is 0, between the jumps.
            float hops = t * static_cast<float>(numJumps);
            float phase = hops - std::floor(hops);
            float hop = EasedValue(Ease::OutQuad, 1.0f - std::fabs(2.0f * phase - 1.0f));
            // Replaces the y from the line above. Rising from 0 to 2 with power 3 and 2 jumps, t
            // 0.25 gives 2 * 0.4375 + 3 = 3.875.
            p.y = start->y + (end.y - start->y) * EasedValue(Ease::OutQuad, t) + jumpPower * hop;
        }
        tr->SetPosition(snapping ? Round(p) : p);
    };
    return HandleOf(s);
}

// The start volume is read when the tween starts, so a fade that follows a delay begins at the
// volume of that moment.
Tween TweenManager::DOFade(AudioSource& target, float endVolume, float duration) {
    Ref<AudioSource> source(target);
    return Property<float>(
        Ref<Object>(target), duration, [source] { return source ? source->volume() : 0.0f; },
        [source](float v) {
            if (source) source->SetVolume(v);
        },
        endVolume, LerpFloat);
}

Tween TweenManager::To(std::function<float()> getter, std::function<void(float)> setter, float end,
                       float duration, Ref<Object> target) {
    // Calling an empty function would throw at the first step, so the tween is refused here and
    // the caller gets a stale handle.
    if (!getter || !setter) {
        app_.log().Error("A tween needs both a getter and a setter");
        return {};
    }
    return Property<float>(std::move(target), duration, std::move(getter), std::move(setter), end,
                           LerpFloat);
}

Tween TweenManager::To(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                       Vector3 end, float duration, Ref<Object> target) {
    if (!getter || !setter) {
        app_.log().Error("A tween needs both a getter and a setter");
        return {};
    }
    return Property<Vector3>(std::move(target), duration, std::move(getter), std::move(setter), end,
                             LerpVector);
}

Tween TweenManager::DOVirtualFloat(float from, float to, float duration,
                                   std::function<void(float)> onUpdate) {
    // Without a target nothing ends it early except a kill. It needs no capture either, as the
    // start value is given.
    State& s = Add({}, duration);
    // With no function, apply stays empty and the tween merely measures time until its callbacks.
    if (onUpdate)
        s.apply = [from, to, onUpdate = std::move(onUpdate)](float t) {
            onUpdate(t == 1.0f ? to : LerpFloat(from, to, t));
        };
    return HandleOf(s);
}

Tween TweenManager::DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale) {
    // The delay is stored as the duration, so ElapsedPercentage moves from 0 to 1 while waiting.
    State& s = Add({}, delay);
    s.ease = Ease::Linear;
    s.realTime = ignoreTimeScale;
    // Kept apart from onComplete, so a caller can still set OnComplete without replacing this
    // callback. Killing with complete runs it at once, and a plain kill drops it.
    s.finish = std::move(callback);
    return HandleOf(s);
}

}  // namespace engine
