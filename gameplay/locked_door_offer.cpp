#include "gameplay/locked_door_offer.h"

#include "engine/objects/application.h"
#include "engine/objects/game_object.h"
#include "engine/widgets/button.h"
#include "gameplay/gameplay_manager.h"
#include "gameplay/object_activation.h"
#include "gameplay/rewarded_video_request.h"
#include "shared/mobile_rig_btns_refs.h"

namespace wendrimar {

MobileRigBtnsRefs* LockedDoorOffer::Rig() const {
    const GameplayManager* manager = run.Get();
    return manager != nullptr ? manager->_mobileRigBtnsRefs.Get() : nullptr;
}

void LockedDoorOffer::WireOfferButton() {
    MobileRigBtnsRefs* rig = Rig();
    if (rig == nullptr) return;
    if (engine::Button* openDoor = rig->_openDoorNowAdButton.Get()) {
        openDoor->onClick.RemoveAllListeners();
        openDoor->onClick.AddListener(*this, &LockedDoorOffer::OnOpenDoorNowBtnClicked);
    }
}

void LockedDoorOffer::OnShowOpenDoorNowPanelEvent(std::function<void()> doorAction) {
    if (doorAction) pendingOpenDoorAction = std::move(doorAction);
    MobileRigBtnsRefs* rig = Rig();
    if (rig == nullptr) return;
    SetObjectActive(rig->_doorLockedPanel, true);
    // Asked every frame the lock is looked at, also while a video from this panel is under way.
    if (engine::Button* watch = rig->_openLockedDoorAdBtn.Get())
        watch->SetInteractable(!openDoorVideoPending);
}

void LockedDoorOffer::OnOpenDoorNowBtnClicked() {
    OnOpenDoorNowRewardedVideoAdBtnClick();
}

void LockedDoorOffer::OnOpenDoorNowRewardedVideoAdBtnClick() {
    // The game stands still and silent while the video plays; the answer resumes it.
    // One video at a time: a second request would replace the first one's answer.
    if (openDoorVideoPending) return;
    openDoorVideoPending = true;
    App().SetTimeScale(0.0f);
    if (GameplayManager* manager = run.Get()) manager->ControlMasterVolumeState(true);
    if (MobileRigBtnsRefs* rig = Rig())
        if (engine::Button* watch = rig->_openLockedDoorAdBtn.Get()) watch->SetInteractable(false);
    // A video left before its reward ends the offer as one without it: the door stays locked,
    // and the game does not stay paused and silent behind the panel.
    RequestRewardedVideo<LockedDoorOffer>(
        *this, &LockedDoorOffer::OnOpenDoorAdFinished,
        [](LockedDoorOffer& offer) { offer.OnOpenDoorAdFinished(false); });
}

void LockedDoorOffer::OnOpenDoorAdFinished(bool rewarded) {
    openDoorVideoPending = false;
    App().SetTimeScale(1.0f);
    if (GameplayManager* manager = run.Get()) manager->ControlMasterVolumeState(false);
    if (MobileRigBtnsRefs* rig = Rig())
        SetObjectActive(rig->_doorLockedPanel, false);
    // Without the reward the door stays locked and the offer keeps its action for next time.
    if (rewarded && pendingOpenDoorAction) {
        std::function<void()> action = std::move(pendingOpenDoorAction);
        pendingOpenDoorAction = nullptr;
        action();
    }
}

}  // namespace wendrimar
