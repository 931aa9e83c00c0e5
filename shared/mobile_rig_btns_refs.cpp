#include "shared/mobile_rig_btns_refs.h"

#include "engine/objects/application.h"
#include "engine/objects/single_instance.h"

namespace wendrimar {

MobileRigBtnsRefs* MobileRigBtnsRefs::Instance(engine::Application& app) {
    return engine::LiveInstance<MobileRigBtnsRefs>(app);
}

void MobileRigBtnsRefs::Awake() {
    // One per gameplay scene: a copy left over from an earlier load is gone by now, so a new
    // scene's HUD takes over, and a second HUD in the same scene leaves the first in charge.
    engine::RegisterInstance(*this, engine::InstancePolicy::kFirstStays);
}

void MobileRigBtnsRefs::DeactivateMobileRigUIForAWhile(float duration) {
    if (isDeactivated) return;
    isDeactivated = true;
    hiddenButtons.clear();

    // Gather first, then switch off: only what the player saw comes back later.
    for (const auto& button : _buttonsObjectsList) {
        // A control missing from the scene is skipped, so one bad entry cannot leave the hide
        // half done with no way back.
        if (button && button->activeInHierarchy()) hiddenButtons.push_back(button);
    }
    // A control's OnDisable may call back in here, so walk a copy.
    std::vector<engine::Ref<engine::GameObject>> toHide = hiddenButtons;
    for (const auto& button : toHide)
        if (button) button->SetActive(false);

    SpritesMomentarilyDeactivated = true;

    if (reactivateRoutine) {
        StopCoroutine(reactivateRoutine);
        reactivateRoutine = {};
    }
    reactivateRoutine = StartCoroutine(ReactivateAfterDelay(duration));
}

void MobileRigBtnsRefs::ReactivateMobileRigUIImmediately() {
    if (reactivateRoutine) {
        StopCoroutine(reactivateRoutine);
        reactivateRoutine = {};
    }
    ShowHiddenButtons();
    SpritesMomentarilyDeactivated = false;
    isDeactivated = false;
}

engine::Routine MobileRigBtnsRefs::ReactivateAfterDelay(float waitDuration) {
    if (!isDeactivated) co_return;
    co_await engine::WaitForSeconds(waitDuration);
    ShowHiddenButtons();
    SpritesMomentarilyDeactivated = false;
    isDeactivated = false;
}

void MobileRigBtnsRefs::ShowHiddenButtons() {
    std::vector<engine::Ref<engine::GameObject>> toShow = hiddenButtons;
    for (const auto& button : toShow)
        if (button) button->SetActive(true);
}

}  // namespace wendrimar
