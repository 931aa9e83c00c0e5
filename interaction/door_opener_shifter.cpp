/*
 * Turns a lever's handle with a tween and fires the lever's event when the turn is over.
 * InteractWithObject starts the tween, whose callbacks run OnShiftStarted for the sound and
 * OnShiftCompleted for the event. Without a handle both steps run at once, in the same order.
 */
#include "interaction/door_opener_shifter.h"

#include "engine/audio/audio_source.h"
#include "engine/objects/application.h"
#include "engine/objects/game_object.h"
#include "engine/objects/transform.h"
#include "engine/scene/highlight_effect.h"
#include "engine/time/ease.h"
#include "engine/time/tween_manager.h"

namespace wendrimar {

// With no outline set this is false, and the controller then only takes the outline off the object
// hovered before.
bool DoorOpenerShifter::HasSpecialEffectsOnHovering() const {
    return static_cast<bool>(_hightLightEffect);
}

void DoorOpenerShifter::OnHoveringOverObjectStarted() {
    if (engine::HighlightEffect* outline = _hightLightEffect.Get()) outline->SetHighlighted(true);
}

void DoorOpenerShifter::OnHoveringOverObjectEnded() {
    if (engine::HighlightEffect* outline = _hightLightEffect.Get()) outline->SetHighlighted(false);
}

void DoorOpenerShifter::InteractWithObject() {
    // Done before the 1.3 s turn rather than after it, so a one-shot lever is withdrawn while its
    // handle is still moving.
    if (_interactableOnlyOnce) MakeObjectUnInteractable();
    engine::Transform* handle = _transformToRotate.Get();
    if (handle == nullptr) {
        // Nothing to turn: the lever still does its work.
        OnShiftStarted();
        OnShiftCompleted();
        return;
    }
    // The tween outlives this call, so its callbacks hold a handle, not this: a lever gone before
    // the turn ends fires nothing.
    engine::Ref<DoorOpenerShifter> self(*this);
    App()
        .tweens()
        .DOLocalRotate(*handle, _afterShiftLocalRot, kShiftSeconds, engine::RotateMode::Fast)
        .SetEase(engine::Ease::Linear)
        .OnStart([self] {
            if (DoorOpenerShifter* lever = self.Get()) lever->OnShiftStarted();
        })
        .OnComplete([self] {
            if (DoorOpenerShifter* lever = self.Get()) lever->OnShiftCompleted();
        });
}

void DoorOpenerShifter::OnShiftStarted() {
    Record("shifting");
    if (engine::AudioSource* sfx = _sfxPlayer.Get()) sfx->Play();
}

void DoorOpenerShifter::OnShiftCompleted() {
    Record("shifted");
    _afterShiftingCallback.Invoke();
}

void DoorOpenerShifter::Record(const char* what) const {
    const std::string path = gameObject().Path();
    App().trace().Record("lever", std::string(what) + " " + path,
                         {{"object", path}, {"state", what}});
}

}  // namespace wendrimar
