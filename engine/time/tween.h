#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/time/ease.h"
#include "engine/time/routine.h"

namespace engine {

class AnimationCurve;
class TweenManager;
namespace detail {
struct TweenState;
}

// A handle to one tween of a TweenManager: an id, not the tween itself. A handle whose tween has
// completed or been killed (or whose application is gone) is stale: every setter is then
// harmless, IsActive() is false and ElapsedPercentage() is 0. Default-constructed handles are
// stale from the start, so a field can hold "no tween yet".
//
// Setters return the handle, so settings chain on the line that creates the tween:
//     app.tweens().DOLocalRotate(leaf, open, 1.25f).SetEase(Ease::Linear).OnComplete(...);
// Settings made in the frame the tween was created in all apply before it first runs.
class Tween {
public:
    Tween() = default;

    Tween SetEase(Ease ease) const;
    // The curve is sampled over its key range: 0 to its last key's time maps to the tween's 0..1.
    Tween SetEase(const AnimationCurve& curve) const;
    // False (the default): game time, standing still at time scale 0. True: real time.
    Tween SetUpdate(bool realTime) const;
    // Seconds to wait before the tween starts; ignored once it has started.
    Tween SetDelay(float seconds) const;

    // OnStart runs once, after the start values are captured and before the first value is set;
    // OnUpdate after every step that set a value; OnComplete once, after the final value is set.
    // Setting one again replaces the earlier function.
    Tween OnStart(std::function<void()> callback) const;
    Tween OnUpdate(std::function<void()> callback) const;
    Tween OnComplete(std::function<void()> callback) const;

    // Ends the tween. With `complete`, it first jumps to its end value and runs OnComplete (not
    // OnStart or OnUpdate). Safe from inside the tween's own callbacks and on stale handles.
    void Kill(bool complete = false) const;
    void Pause() const;
    void Play() const;

    bool IsActive() const;
    bool IsPlaying() const;  // active and not paused
    // Linear progress of the running part, 0..1, delay excluded; 0 for a stale handle.
    float ElapsedPercentage() const;
    float Duration() const;  // 0 for a stale handle

    // `co_await tween.WaitForCompletion();` resumes on the first frame after the tween has
    // completed or been killed (at once on the next frame for a stale handle).
    detail::WaitAwaiter WaitForCompletion() const;

    std::uint64_t id() const { return id_; }

private:
    friend class TweenManager;
    Tween(std::weak_ptr<TweenManager* const> manager, std::uint64_t id)
        : manager_(std::move(manager)), id_(id) {}
    TweenManager* Owner() const;
    detail::TweenState* Lookup() const;  // none once the tween has ended

    std::weak_ptr<TweenManager* const> manager_;
    std::uint64_t id_ = 0;
};

// The same wait as Tween::WaitForCompletion, for code that prefers a free function.
inline detail::WaitAwaiter WaitForTween(Tween tween) {
    return tween.WaitForCompletion();
}

}  // namespace engine
