#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/maths/vector3.h"
#include "engine/objects/event.h"
#include "engine/objects/ref.h"
#include "engine/time/routine.h"
#include "engine/time/tween.h"
#include "gameplay/exit_door.h"
#include "interaction/simple_interactable.h"

namespace engine {
class AudioSource;
class Collider;
class Transform;
}  // namespace engine

namespace wendrimar {

// A hinged door: room doors and the library exit. Using it swings the leaf between its closed
// and open local rotations; a locked door shows "Door Is Locked!" instead of a prompt. The room
// and run managers force exit doors shut behind the player, and locks, levers and the key-cube
// panel unlock it through scene events.
//
// While the leaf swings the door is untagged, so the look ray ignores it; the open flag changes
// only when a swing ends.
class RotatingDoor : public SimpleInteractable, public ExitDoor {
public:
    static constexpr const char* kOpenPrompt = "Open The Door";
    static constexpr const char* kClosePrompt = "Close The Door";
    static constexpr const char* kLockedMessage = "Door Is Locked!";
    static constexpr float kTipDuration = 3.77f;

    // Scene values.
    engine::Ref<engine::Transform> _transformToRotate;
    bool _doorIsLocked = false;
    bool _doorIsOpen = false;  // set from _startWithClosedDoor when the door starts
    bool _startWithClosedDoor = true;
    bool _makeItUninteractableAfterOpening = false;
    engine::Vector3 _onClosedLocalRotation;
    engine::Vector3 _onOpenedLocalRotation;
    float _tweenDuration = 1.25f;
    engine::Ref<engine::AudioSource> _doorSfxPlayer;  // may be none: the door is then silent
    engine::AudioClip _doorOpenClip;
    engine::AudioClip _doorClosedClip;
    // The leaf's colliders, off for the first second of a forced close.
    std::vector<engine::Ref<engine::Collider>> _doorColliders;
    bool _triggerStartOpenEvtOnce = false;
    engine::Event<> _startOpenCallback;     // no listeners: not set
    engine::Event<> _afterOpenEndCallback;  // no listeners: not set
    bool startOpenEventFired = false;
    bool _showTipUiOnDoorOpen = false;

    bool DoorIsLocked() const { return _doorIsLocked; }
    void SetDoorIsLocked(bool locked) override { _doorIsLocked = locked; }
    bool DoorIsOpen() const { return _doorIsOpen; }
    // True while a swing is under way.
    bool IsSwinging() const { return swingTween.IsActive(); }

    void Start() override;
    std::function<void()> FindInvokable(std::string_view methodName) override;

    // What the interaction controller asks.
    bool HasSpecialMsgWhenCannotInteract() const override { return true; }
    std::string GetSpecialMsgWhenNotInteractable() const override { return kLockedMessage; }
    std::string GetHelpingDescription() const override;
    bool CanBeInteractedWith() const override { return !_doorIsLocked; }
    // Swings the door to the other pose.
    void InteractWithObject() override;

    // Scene bindings (a lock's unlock event, a lever's shift event).
    void UnlockTheDoor();
    void UnlockAndOpenTheDoor();

    // Shuts the door and leaves it unusable for the rest of the scene.
    void ForceCloseRoomExitDoor() override;
    // The same, with the leaf's colliders off for the first second so that the closing leaf
    // cannot shove the player. The flag is what callers pass; it changes nothing.
    void ForceCloseRoomExitDoor(bool disableColliders);
    void ReEnableDoorColliders();
    void MuteSfxPlayerVolume() override;

private:
    void OnOpeningStarted();
    void OnOpeningCompleted();
    void OnClosingStarted();
    void OnClosingCompleted();
    void OnForcedCloseCompleted();
    engine::Routine PlayClosingSfxAfterDelay();
    // Ends the swing under way, and its closing sound, so that a late end of it cannot undo the
    // swing that replaces it.
    void StopRunningSwing();
    engine::Tween LaunchSwing(engine::Vector3 targetRotation);
    std::function<void()> Bound(void (RotatingDoor::*step)());
    void ShowTipPanel();
    void RecordSwing(const char* what, bool forced);
    std::string TraceName() const;

    engine::Tween swingTween;
    engine::RoutineHandle closingSfxRoutine;
};

}  // namespace wendrimar
