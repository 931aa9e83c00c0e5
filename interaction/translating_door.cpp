/*
 * Slides a shelf part between two stored local positions and plays sounds around the move. Each
 * use picks the direction from the open flag, starts one tween and hangs a started step and a
 * completed step on it. The started steps handle sound, the opening event and the block on further
 * use; the completed steps set the flag and allow use again. A new slide first cancels the tween
 * and the pending closing sound of the one before.
 */
#include "interaction/translating_door.h"

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/objects/application.h"
#include "engine/objects/transform.h"
#include "engine/scene/highlight_effect.h"
#include "engine/time/tween_manager.h"

namespace wendrimar {

void TranslatingDoor::Start() {
    if (engine::Transform* part = _transformToTranslate.Get())
        part->SetLocalPosition(_startWithClosedDoor ? _onClosedLocalPosition
                                                    : _onOpenedLocalPosition);
    _doorIsOpen = !_startWithClosedDoor;
}

std::string TranslatingDoor::GetHelpingDescription() const {
    return _doorIsOpen ? kClosePrompt : kOpenPrompt;
}

void TranslatingDoor::OnHoveringOverObjectEnded() {
    if (_hightLightEffect) _hightLightEffect->SetHighlighted(false);
}

void TranslatingDoor::OnHoveringOverObjectStarted() {
    if (_hightLightEffect) _hightLightEffect->SetHighlighted(true);
}

bool TranslatingDoor::HasSpecialEffectsOnHovering() const {
    return static_cast<bool>(_hightLightEffect);
}

void TranslatingDoor::InteractWithObject() {
    MakeObjectUnInteractable();
    StopRunningSlide();
    engine::Transform* part = _transformToTranslate.Get();
    if (part == nullptr) {
        App().log().Warning("TranslatingDoor '" + gameObject().Path() + "' has nothing to slide");
        return;
    }
    // The flag changes only when a slide completes, so a shelf stopped halfway through opening
    // still counts as closed and the next use opens it again.
    bool opening = !_doorIsOpen;
    slideTween = App()
                     .tweens()
                     .DOLocalMove(*part, opening ? _onOpenedLocalPosition : _onClosedLocalPosition,
                                  _theTweenDuration)
                     .SetEase(engine::Ease::Linear);
    if (opening) {
        slideTween.OnStart(Bound(&TranslatingDoor::OnOpeningStarted))
            .OnComplete(Bound(&TranslatingDoor::OnOpeningCompleted));
    } else {
        slideTween.OnStart(Bound(&TranslatingDoor::OnClosingStarted))
            .OnComplete(Bound(&TranslatingDoor::OnClosingCompleted));
    }
}

void TranslatingDoor::OnOpeningStarted() {
    if (_playSfxEffects) {
        if (engine::AudioSource* sfx = _doorSfxPlayer.Get()) {
            if (_changeAudioSourceClips) sfx->SetClip(_doorOpenClip);
            sfx->Play();
        }
    }
    MakeObjectUnInteractable();
    // With no listeners the method leaves before the once-only flag is set, so such an opening
    // does not use up the single firing.
    if (_onOpenStartedEventCallback.ListenerCount() == 0) return;
    if (_triggerOpenEventOnlyOne) {
        if (openEventFired) return;
        openEventFired = true;
    }
    _onOpenStartedEventCallback.Invoke();
}

void TranslatingDoor::OnOpeningCompleted() {
    MakeObjectInteractable();
    // Set before RecordSlide, which reads the flag for its state field.
    _doorIsOpen = true;
    RecordSlide("opened");
}

void TranslatingDoor::OnClosingStarted() {
    if (_playSfxEffects && _doorSfxPlayer)
        closingSfxRoutine = StartCoroutine(PlayClosingSfxAfterDelay());
    MakeObjectUnInteractable();
}

void TranslatingDoor::OnClosingCompleted() {
    MakeObjectInteractable();
    _doorIsOpen = false;
    RecordSlide("closed");
}

engine::Routine TranslatingDoor::PlayClosingSfxAfterDelay() {
    // With the default 0.5 s slide the sound starts after 0.4 s, 0.1 s before the part arrives.
    // The source is fetched after the wait because it may be gone by then.
    co_await engine::WaitForSeconds(_theTweenDuration * 0.8f);
    engine::AudioSource* sfx = _doorSfxPlayer.Get();
    if (sfx == nullptr) co_return;
    if (_changeAudioSourceClips) sfx->SetClip(_doorClosedClip);
    sfx->Play();
}

void TranslatingDoor::StopRunningSlide() {
    // A late end of the slide being replaced would otherwise flip the open flag back.
    slideTween.Kill();
    if (closingSfxRoutine) {
        StopCoroutine(closingSfxRoutine);
        closingSfxRoutine = {};
    }
}

std::function<void()> TranslatingDoor::Bound(void (TranslatingDoor::*step)()) {
    // The callback holds a Ref instead of a bare pointer, so a tween that ends after the door is
    // gone does nothing.
    return [self = engine::Ref<TranslatingDoor>(*this), step] {
        if (TranslatingDoor* door = self.Get()) (door->*step)();
    };
}

void TranslatingDoor::RecordSlide(const char* what) {
    App().trace().Record("door", std::string(what) + " " + gameObject().name(),
                         {{"object", gameObject().Path()},
                          {"state", _doorIsOpen ? "open" : "closed"},
                          {"forced", "false"}});
}

}  // namespace wendrimar
