#include "interaction/rotating_door.h"

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/objects/application.h"
#include "engine/objects/transform.h"
#include "engine/physics/collider.h"
#include "engine/time/invoke_table.h"
#include "engine/time/tween_manager.h"
#include "gameplay/room_manager.h"
#include "interaction/tip_panel.h"

namespace wendrimar {

void RotatingDoor::Start() {
    if (engine::Transform* leaf = _transformToRotate.Get())
        leaf->SetLocalEulerAngles(_startWithClosedDoor ? _onClosedLocalRotation
                                                       : _onOpenedLocalRotation);
    _doorIsOpen = !_startWithClosedDoor;
}

std::function<void()> RotatingDoor::FindInvokable(std::string_view methodName) {
    static const engine::InvokeTable<RotatingDoor> table{
        {"ReEnableDoorColliders", &RotatingDoor::ReEnableDoorColliders},
    };
    return table.Bind(*this, methodName);
}

std::string RotatingDoor::GetHelpingDescription() const {
    return _doorIsOpen ? kClosePrompt : kOpenPrompt;
}

void RotatingDoor::InteractWithObject() {
    // A lock holds on every path, not only at the USE button: a door locked behind a checkpoint
    // or a revive must not swing for an automatic opener or a scene event. Only an unlock
    // (UnlockAndOpenTheDoor) opens it.
    if (_doorIsLocked) {
        App().trace().Record("door", "refused " + TraceName() + " (locked)",
                             {{"object", gameObject().Path()}, {"state", "locked"}});
        return;
    }
    MakeObjectUnInteractable();
    // Every use shows the tip, closing included: the tip doors are the tutorial's first doors.
    if (_showTipUiOnDoorOpen) ShowTipPanel();

    // The direction is decided now, from the pose the door is in before the swing.
    bool opening = !_doorIsOpen;
    engine::Tween swing = LaunchSwing(opening ? _onOpenedLocalRotation : _onClosedLocalRotation);
    if (opening) {
        swing.OnStart(Bound(&RotatingDoor::OnOpeningStarted))
            .OnComplete(Bound(&RotatingDoor::OnOpeningCompleted));
    } else {
        swing.OnStart(Bound(&RotatingDoor::OnClosingStarted))
            .OnComplete(Bound(&RotatingDoor::OnClosingCompleted));
    }
}

void RotatingDoor::UnlockTheDoor() {
    _doorIsLocked = false;
}

void RotatingDoor::UnlockAndOpenTheDoor() {
    _doorIsLocked = false;
    InteractWithObject();
}

void RotatingDoor::ForceCloseRoomExitDoor() {
    LaunchSwing(_onClosedLocalRotation)
        .OnStart(Bound(&RotatingDoor::OnClosingStarted))
        .OnComplete(Bound(&RotatingDoor::OnForcedCloseCompleted));
}

void RotatingDoor::ForceCloseRoomExitDoor(bool /*disableColliders*/) {
    for (const auto& collider : _doorColliders)
        if (collider) collider->SetEnabled(false);
    ForceCloseRoomExitDoor();
    Invoke("ReEnableDoorColliders", 1.0f);
}

void RotatingDoor::ReEnableDoorColliders() {
    for (const auto& collider : _doorColliders)
        if (collider) collider->SetEnabled(true);
}

void RotatingDoor::MuteSfxPlayerVolume() {
    if (_doorSfxPlayer) _doorSfxPlayer->SetVolume(0.0f);
}

void RotatingDoor::OnOpeningStarted() {
    if (engine::AudioSource* sfx = _doorSfxPlayer.Get()) {
        sfx->SetClip(_doorOpenClip);
        sfx->Play();
    }
    MakeObjectUnInteractable();
    if (_startOpenCallback.ListenerCount() == 0) return;
    if (_triggerStartOpenEvtOnce) {
        if (startOpenEventFired) return;
        startOpenEventFired = true;
    }
    _startOpenCallback.Invoke();
}

void RotatingDoor::OnOpeningCompleted() {
    _doorIsOpen = true;
    if (_makeItUninteractableAfterOpening)
        MakeObjectUnInteractable();
    else
        MakeObjectInteractable();
    RecordSwing("opened", false);
    if (_afterOpenEndCallback.ListenerCount() != 0) _afterOpenEndCallback.Invoke();
}

void RotatingDoor::OnClosingStarted() {
    closingSfxRoutine = StartCoroutine(PlayClosingSfxAfterDelay());
    MakeObjectUnInteractable();
}

void RotatingDoor::OnClosingCompleted() {
    MakeObjectInteractable();
    _doorIsOpen = false;
    RecordSwing("closed", false);
}

void RotatingDoor::OnForcedCloseCompleted() {
    // Stays untagged: a door forced shut behind the player is never usable again by itself.
    _doorIsOpen = false;
    RecordSwing("closed", true);
}

std::function<void()> RotatingDoor::Bound(void (RotatingDoor::*step)()) {
    // The leaf may outlive the door's component, so the swing's callbacks hold a handle.
    return [self = engine::Ref<RotatingDoor>(*this), step] {
        if (RotatingDoor* door = self.Get()) (door->*step)();
    };
}

engine::Routine RotatingDoor::PlayClosingSfxAfterDelay() {
    // The latch clicks near the end of the swing, not when it starts.
    co_await engine::WaitForSeconds(_tweenDuration * 0.8f);
    if (engine::AudioSource* sfx = _doorSfxPlayer.Get()) {
        sfx->SetClip(_doorClosedClip);
        sfx->Play();
    }
}

void RotatingDoor::StopRunningSwing() {
    swingTween.Kill();
    if (closingSfxRoutine) {
        StopCoroutine(closingSfxRoutine);
        closingSfxRoutine = {};
    }
}

engine::Tween RotatingDoor::LaunchSwing(engine::Vector3 targetRotation) {
    StopRunningSwing();
    engine::Transform* leaf = _transformToRotate.Get();
    if (leaf == nullptr) {
        App().log().Warning("RotatingDoor '" + gameObject().Path() + "' has no leaf to turn");
        return {};
    }
    swingTween = App()
                     .tweens()
                     .DOLocalRotate(*leaf, targetRotation, _tweenDuration, engine::RotateMode::Fast)
                     .SetEase(engine::Ease::Linear);
    return swingTween;
}

void RotatingDoor::ShowTipPanel() {
    // A scene without the tips pop-up just swings the door.
    if (TipPanel* tips = TipPanel::Instance(App())) tips->ShowTipPanelForAWhile(kTipDuration);
}

std::string RotatingDoor::TraceName() const {
    // Every room's exit door is called "ExitDoor": the readable trace says whose it is.
    if (const RoomManager* room = gameObject().GetComponentInParent<RoomManager>(true))
        return "room " + std::to_string(room->RoomNumber()) + "'s " + gameObject().name();
    return gameObject().name();
}

void RotatingDoor::RecordSwing(const char* what, bool forced) {
    std::string name = TraceName();
    App().trace().Record("door", std::string(what) + " " + name + (forced ? " (forced)" : ""),
                         {{"object", gameObject().Path()},
                          {"state", _doorIsOpen ? "open" : "closed"},
                          {"forced", forced ? "true" : "false"}});
}

}  // namespace wendrimar
