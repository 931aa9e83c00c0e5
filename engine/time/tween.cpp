/*
 * Forwards each operation on a tween handle to the state that the manager holds under the handle's
 * id. The state is found again on every call and its pointer is not kept, because the manager may
 * free it between calls.
 */
#include "engine/time/tween.h"

#include <cmath>

#include "engine/time/animation_curve.h"
#include "engine/time/tween_manager.h"

namespace engine {

// The weak pointer refers to a small shared cell that holds the manager's address, and it stops
// locking once the manager has gone.
TweenManager* Tween::Owner() const {
    auto locked = manager_.lock();
    return locked ? *locked : nullptr;
}

// Every operation looks the tween up afresh: a stale handle finds nothing and does nothing.
detail::TweenState* Tween::Lookup() const {
    TweenManager* manager = Owner();
    return manager != nullptr ? manager->Find(id_) : nullptr;
}

Tween Tween::SetEase(Ease ease) const {
    if (detail::TweenState* s = Lookup()) {
        s->ease = ease;
        // A curve takes precedence over an ease, so it has to be dropped for the ease to count.
        s->curve.reset();
    }
    return *this;
}

Tween Tween::SetEase(const AnimationCurve& curve) const {
    // Copied, so later changes to the caller's curve do not reach the tween.
    if (detail::TweenState* s = Lookup()) s->curve = std::make_shared<const AnimationCurve>(curve);
    return *this;
}

Tween Tween::SetUpdate(bool realTime) const {
    if (detail::TweenState* s = Lookup()) s->realTime = realTime;
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    detail::TweenState* s = Lookup();
    // Progress subtracts the delay, so changing it after the start would make the tween jump.
    // Negative, infinite and NaN values become 0.
    if (s != nullptr && !s->started) s->delay = std::isfinite(seconds) && seconds > 0 ? seconds : 0;
    return *this;
}

Tween Tween::OnStart(std::function<void()> callback) const {
    if (detail::TweenState* s = Lookup()) s->onStart = std::move(callback);
    return *this;
}

Tween Tween::OnUpdate(std::function<void()> callback) const {
    if (detail::TweenState* s = Lookup()) s->onUpdate = std::move(callback);
    return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    if (detail::TweenState* s = Lookup()) s->onComplete = std::move(callback);
    return *this;
}

void Tween::Kill(bool complete) const {
    if (detail::TweenState* s = Lookup()) Owner()->KillState(*s, complete);
}

void Tween::Pause() const {
    if (detail::TweenState* s = Lookup()) s->paused = true;
}

void Tween::Play() const {
    if (detail::TweenState* s = Lookup()) s->paused = false;
}

// Still true inside the tween's own OnComplete, since it is marked dead only afterwards.
bool Tween::IsActive() const {
    detail::TweenState* s = Lookup();
    return s != nullptr;
}

bool Tween::IsPlaying() const {
    detail::TweenState* s = Lookup();
    return s != nullptr && !s->paused;
}

float Tween::ElapsedPercentage() const {
    detail::TweenState* s = Lookup();
    return s != nullptr ? Owner()->Progress(*s) : 0.0f;
}

float Tween::Duration() const {
    detail::TweenState* s = Lookup();
    return s != nullptr ? s->duration : 0.0f;
}

detail::WaitAwaiter Tween::WaitForCompletion() const {
    // The handle is captured by value, so the wait also ends if the manager goes away.
    return WaitUntil([tween = *this] { return !tween.IsActive(); });
}

}  // namespace engine
