#include "startup/gdpr_options_btn_controller.h"

#include "engine/files/preferences.h"
#include "engine/objects/application.h"
#include "startup/direct_ads_manager.h"

namespace wendrimar {

void GDPROptionsBtnController::OnEnable() {
    if (App().prefs().GetInt(DirectAdsManager::kPlayerIsInEeaPrefKey, 0) != 1) {
        SetButtonShown(false);
        return;
    }
    // Without the direct ads manager (a run started past the first scene) nothing could start
    // the ads again after the form, so the button is not offered.
    const DirectAdsManager* ads = DirectAdsManager::Instance(App());
    SetButtonShown(ads != nullptr && ads->ShowGdprOptions());
    if (engine::Button* button = _privacyOptionsBtn.Get()) {
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener(*this, &GDPROptionsBtnController::OnPrivacyOptionsBtnClicked);
    }
}

void GDPROptionsBtnController::OnPrivacyOptionsBtnClicked() {
    if (!afterFormCallback_) {
        // The form may close after this screen is gone; the answer then finds no one.
        engine::Ref<GDPROptionsBtnController> self(*this);
        afterFormCallback_ = [self](sdk::OptionalConsentError error) {
            if (GDPROptionsBtnController* controller = self.Get())
                controller->AfterPrivacyOptionsForm(error);
        };
    }
    sdk::SimulatedConsentSdk::Of(App()).ShowPrivacyOptionsForm(afterFormCallback_);
}

// An error changes nothing here: the ads start again under whatever choice now stands.
void GDPROptionsBtnController::AfterPrivacyOptionsForm(const sdk::OptionalConsentError& /*error*/) {
    DirectAdsManager* ads = DirectAdsManager::Instance(App());
    if (ads == nullptr) return;
    App().trace().Record("privacy", "the ads start again after the privacy options");
    ads->InitTheMobileAdsSdk();
    // The banner comes back only when the remote ads section gives it to the direct network.
    ads->CheckBannerStateAfterGdprOptions();
}

void GDPROptionsBtnController::SetButtonShown(bool shown) {
    if (engine::GameObject* object = _privacyOptionsBtnObj.Get()) object->SetActive(shown);
}

}  // namespace wendrimar
