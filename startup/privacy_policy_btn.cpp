#include "startup/privacy_policy_btn.h"

#include "engine/objects/application.h"
#include "engine/objects/application_settings.h"
#include "shared/audio_manager.h"
#include "startup/consents_manager.h"

namespace wendrimar {

void PrivacyPolicyBtn::Start() {
    if (!ActiveOnThisPlatform()) {
        HidePrivacyPolicyBtn();
        return;
    }
    if (engine::Button* button = _ppBtn.Get()) {
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener(*this, &PrivacyPolicyBtn::OnPrivacyPolicyBtnClicked);
    }
}

void PrivacyPolicyBtn::OnPrivacyPolicyBtnClicked() {
    OpenPrivacyPolicy();
}

// An iPhone build reads its own switch; every other platform goes by the Android one.
bool PrivacyPolicyBtn::ActiveOnThisPlatform() const {
    if (App().settings().platform() == engine::RuntimePlatform::IPhonePlayer)
        return _activateOnIOS;
    return _activateOnAndroid;
}

void PrivacyPolicyBtn::HidePrivacyPolicyBtn() {
    if (engine::Image* image = _btnImg.Get()) image->SetEnabled(false);
    if (engine::Button* button = _ppBtn.Get()) button->SetEnabled(false);
    for (const engine::Ref<engine::GameObject>& decoration : _otherComponents)
        if (engine::GameObject* object = decoration.Get()) object->SetActive(false);
}

void PrivacyPolicyBtn::OpenPrivacyPolicy() {
    if (AudioManager* audio = AudioManager::Instance(App())) audio->PlayBtnClickSfx();
    App().settings().OpenURL(ConsentsManager::DevPrivacyPolicyLink(App()));
}

}  // namespace wendrimar
