#pragma once

#include <functional>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/maths/vector3.h"
#include "engine/objects/event.h"
#include "engine/objects/ref.h"
#include "engine/time/routine.h"
#include "engine/time/tween.h"
#include "interaction/simple_interactable.h"

namespace engine {
class AudioSource;
class HighlightEffect;
class Transform;
}  // namespace engine

namespace wendrimar {

// A sliding shelf: using it moves the sliding part between its closed and open local positions.
// It outlines itself while looked at when it has a highlight. Its lock flag is only reported,
// never enforced: a shelf always slides.
class TranslatingDoor : public SimpleInteractable {
public:
    static constexpr const char* kOpenPrompt = "Open The Shelf";
    static constexpr const char* kClosePrompt = "Close The Shelf";

    // Scene values.
    engine::Ref<engine::Transform> _transformToTranslate;
    bool _doorIsLocked = false;
    bool _doorIsOpen = false;  // set from _startWithClosedDoor when the shelf starts
    bool _startWithClosedDoor = true;
    engine::Vector3 _onClosedLocalPosition;
    engine::Vector3 _onOpenedLocalPosition;
    float _theTweenDuration = 0.5f;
    bool _playSfxEffects = false;
    // Load the open or closed clip before playing; otherwise the source plays what it holds.
    bool _changeAudioSourceClips = false;
    engine::Ref<engine::AudioSource> _doorSfxPlayer;
    engine::AudioClip _doorOpenClip;
    engine::AudioClip _doorClosedClip;
    engine::Ref<engine::HighlightEffect> _hightLightEffect;  // may be none: no outline
    bool _triggerOpenEventOnlyOne = true;
    engine::Event<> _onOpenStartedEventCallback;  // no listeners: not set
    bool openEventFired = false;

    bool DoorIsLocked() const { return _doorIsLocked; }
    bool DoorIsOpen() const { return _doorIsOpen; }
    bool IsSliding() const { return slideTween.IsActive(); }

    void Start() override;

    // What the interaction controller asks.
    std::string GetHelpingDescription() const override;
    void OnHoveringOverObjectEnded() override;
    void OnHoveringOverObjectStarted() override;
    bool HasSpecialEffectsOnHovering() const override;
    // Slides the shelf to the other position.
    void InteractWithObject() override;

private:
    void OnOpeningStarted();
    void OnOpeningCompleted();
    void OnClosingStarted();
    void OnClosingCompleted();
    engine::Routine PlayClosingSfxAfterDelay();
    void StopRunningSlide();
    std::function<void()> Bound(void (TranslatingDoor::*step)());
    void RecordSlide(const char* what);

    engine::Tween slideTween;
    engine::RoutineHandle closingSfxRoutine;
};

}  // namespace wendrimar
