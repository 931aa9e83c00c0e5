// The locked-door offer: a rewarded video opens a door the player could not open.
#include "engine/application.h"
#include "engine/button.h"
#include "engine/game_object.h"
#include "gameplay/gameplay_manager.h"
#include "gameplay/object_activation.h"
#include "gameplay/rewarded_video_request.h"
#include "ui/mobile_rig_btns_refs.h"

namespace wendrimar {

void GameplayManager::OnShowOpenDoorNowPanelEvent(std::function<void()> doorAction) {
    if (doorAction) pendingOpenDoorAction = std::move(doorAction);
    MobileRigBtnsRefs* rig = _mobileRigBtnsRefs.Get();
    if (rig == nullptr) return;
    SetObjectActive(rig->_doorLockedPanel, true);
    // Asked every frame the lock is looked at, also while a video from this panel is under way.
    if (engine::Button* watch = rig->_openLockedDoorAdBtn.Get())
        watch->SetInteractable(!openDoorVideoPending);
}

void GameplayManager::OnOpenDoorNowBtnClicked() {
    OnOpenDoorNowRewardedVideoAdBtnClick();
}

void GameplayManager::OnOpenDoorNowRewardedVideoAdBtnClick() {
    // The game stands still and silent while the video plays; the answer resumes it.
    // One video at a time: a second request would replace the first one's answer.
    if (openDoorVideoPending) return;
    openDoorVideoPending = true;
    App().SetTimeScale(0.0f);
    ControlMasterVolumeState(true);
    if (MobileRigBtnsRefs* rig = _mobileRigBtnsRefs.Get())
        if (engine::Button* watch = rig->_openLockedDoorAdBtn.Get()) watch->SetInteractable(false);
    RequestRewardedVideo(*this, &GameplayManager::OnOpenDoorAdFinished);
}

void GameplayManager::OnOpenDoorAdFinished(bool rewarded) {
    openDoorVideoPending = false;
    App().SetTimeScale(1.0f);
    ControlMasterVolumeState(false);
    if (MobileRigBtnsRefs* rig = _mobileRigBtnsRefs.Get())
        SetObjectActive(rig->_doorLockedPanel, false);
    // Without the reward the door stays locked and the offer keeps its action for next time.
    if (rewarded && pendingOpenDoorAction) {
        std::function<void()> action = std::move(pendingOpenDoorAction);
        pendingOpenDoorAction = nullptr;
        action();
    }
}

}  // namespace wendrimar
