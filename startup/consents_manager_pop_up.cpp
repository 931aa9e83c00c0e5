// The custom consent pop-up: its texts, the two styles, the toggles and the privacy link.
#include "engine/objects/application.h"
#include "engine/objects/application_settings.h"
#include "sdk/sdk_services.h"
#include "shared/audio_manager.h"
#include "startup/consents_manager.h"

namespace wendrimar {

namespace {
// Calls f only when the reference has a live target, so a widget that is not wired in the scene is
// skipped and the rest of the pop-up still works.
template <class T, class F>
void With(const engine::Ref<T>& ref, F&& f) {
    if (T* target = ref.Get()) f(*target);
}
void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* target = object.Get()) target->SetActive(shown);
}
}  // namespace

// Puts both styles into the not-accepted state: accept buttons ready, continue buttons disabled
// and their labels dimmed. It needs the display names that ApplyBuildIdentity sets.
void ConsentsManager::SetUpPopUpTexts() {
    With(_appNameText, [&](engine::Text& t) { t.SetText(appDisplayName + " GDPR"); });
    With(_detailsOneText, [&](engine::Text& t) {
        t.SetText("I hereby consent to " + developerDisplayName +
                  "'s processing of my personal data to personalize and improve the game and "
                  "serving targeted advertisements in the game through advertising networks and "
                  "their partners based on my personal preferences");
    });
    With(_detailsTwoText, [](engine::Text& t) {
        t.SetText(
            "By checking ON the box above, I accept that I've read and agreed with "
            "<color=#F4C145>Privacy Policy</color> and I accept that I'm over the age of "
            "sixteen. I understand that I can always withdraw my consent at any time from within "
            "Settings in the game");
    });
    With(_privacyPolicyBtn, [this](engine::Button& b) {
        // Old listeners go first, so that running the set-up again still leaves one handler on the
        // button and a tap toggles or opens once.
        b.onClick.RemoveAllListeners();
        b.onClick.AddListener(*this, &ConsentsManager::OnPrivacyPolicyBtnClicked);
    });
    With(_IacceptBtnImage, [this](engine::Image& i) { i.SetColor(_btnYellowColor); });
    With(_playNowBtn, [](engine::Button& b) { b.SetInteractable(false); });
    SetShown(_IacceptCheckmarkObj, false);
    With(_IacceptBtn, [this](engine::Button& b) {
        b.onClick.RemoveAllListeners();
        b.onClick.AddListener(*this, &ConsentsManager::OnIAcceptBtnClicked);
    });
    // One flag serves both styles, so it has to agree with the look of both panels, which are
    // reset together here.
    acceptToggled = false;
    With(_playNowText, [](engine::Text& t) { t.SetColor(kPlayNowDisabledTextColor); });

    With(_sdkStyleConsentBtnImage, [this](engine::Image& i) { i.SetColor(_blueBtnColor); });
    With(_sdkStylePlayNowBtnImage, [this](engine::Image& i) { i.SetColor(_greyTextColor); });
    With(_sdkStylePlayNowBtn, [](engine::Button& b) { b.SetInteractable(false); });
    With(_sdkStylePlayNowText, [this](engine::Text& t) { t.SetColor(_greyTextColor); });
    With(_sdkStyleConsentText, [](engine::Text& t) { t.SetColor(engine::Color::white()); });
    With(_sdkStyleTitleText, [this](engine::Text& t) {
        t.SetText(appDisplayName + " asks for your consent to use your personal data to:");
    });
    With(_sdkStyleConsentBtn, [this](engine::Button& b) {
        b.onClick.RemoveAllListeners();
        b.onClick.AddListener(*this, &ConsentsManager::OnBoxStyleConsentBtnClicked);
    });
    for (const auto& ref : _sdkStylePpBtnsArray)
        With(ref, [this](engine::Button& b) {
            b.onClick.RemoveAllListeners();
            b.onClick.AddListener(*this, &ConsentsManager::OnPrivacyPolicyBtnClicked);
        });
}

// Shows the panel of the chosen style and keeps the callback for the continue button, or runs the
// callback at once when the pop-up is switched off. Both panels are hidden first, so a change of
// style between two calls never leaves the two visible together.
void ConsentsManager::ShowCustomGdprPopUpBeforeCmp(Callback callback) {
    SetShown(_normalStylePopUpPanelObj, false);
    SetShown(_sdkStylePanelObj, false);
    // Asked for before any record arrived (the request failed or has not answered yet): the
    // record's defaults, so the normal style.
    const CustomGdprPopUpSettings record = _grabbedGdprSettings.value_or(CustomGdprPopUpSettings{});
    if (record.useNormalStylePopUp) {
        SetShown(_normalStylePopUpPanelObj, true);
        BindPlayNow(_playNowBtn.Get(), callback);
        // With the pop-up off, this block is passed over and control reaches the callback at the
        // end; the canvas is not activated, although the panel inside it was.
        if (showCustomPopUp) {
            // When accepting is not required, continue is enabled from the start in its accepted
            // colours. When it is required, the button stays as the set-up or the last toggle left
            // it.
            if (!forceAcceptToContinue) {
                With(_playNowText, [](engine::Text& t) { t.SetColor(engine::Color::white()); });
                With(_playNowBtnImage,
                     [this](engine::Image& i) { i.SetColor(_btnAcceptedGreenColor); });
                With(_playNowBtn, [](engine::Button& b) { b.SetInteractable(true); });
            }
            sdk::SdkServices::Of(App()).eventAnalytics->CustomEvent("GDPR_MyPopUp_SHOWN");
            SetShown(_customGdprPopUpCanvasObj, true);
            return;
        }
    } else {
        SetShown(_sdkStylePanelObj, true);
        BindPlayNow(_sdkStylePlayNowBtn.Get(), callback);
        if (showCustomPopUp) {
            // The same rule as for the normal style, with this style's colours: blue marks the
            // button that is ready to tap.
            if (!forceAcceptToContinue) {
                With(_sdkStylePlayNowText,
                     [](engine::Text& t) { t.SetColor(engine::Color::white()); });
                With(_sdkStylePlayNowBtnImage,
                     [this](engine::Image& i) { i.SetColor(_blueBtnColor); });
                With(_sdkStylePlayNowBtn, [](engine::Button& b) { b.SetInteractable(true); });
            }
            sdk::SdkServices::Of(App()).eventAnalytics->CustomEvent("GDPR_MyPopUp_SHOWN");
            SetShown(_customGdprPopUpCanvasObj, true);
            return;
        }
    }
    if (callback) callback();
}

// Replaces whatever the continue button did before, so only the callback of the latest request
// runs. Without a button there is nothing to bind.
void ConsentsManager::BindPlayNow(engine::Button* button, Callback callback) {
    if (button == nullptr) return;
    button->onClick.RemoveAllListeners();
    // The listener holds a reference rather than a bare this, and does nothing once the manager
    // has gone.
    engine::Ref<ConsentsManager> self(this);
    button->onClick.AddListener(*this, [self, callback = std::move(callback)] {
        if (ConsentsManager* manager = self.Get()) manager->OnPlayNowClicked(callback);
    });
}

// The callback runs before the canvas is hidden, so the pop-up is still active while the caller
// goes on.
void ConsentsManager::OnPlayNowClicked(const Callback& callback) {
    PlayClickSound();
    sdk::SdkServices::Of(App()).eventAnalytics->CustomEvent("GDPR_MyPopUp_Accepted");
    if (callback) callback();
    SetShown(_customGdprPopUpCanvasObj, false);
}

// Flips the acceptance of the normal style. Accepting always enables continue; withdrawing
// disables it only when acceptance is required. For example, with forceAcceptToContinue false, two
// taps return the checkmark to hidden but leave continue enabled and green.
void ConsentsManager::OnIAcceptBtnClicked() {
    PlayClickSound();
    if (acceptToggled) {
        acceptToggled = false;
        SetShown(_IacceptCheckmarkObj, false);
        With(_IacceptBtnImage, [this](engine::Image& i) { i.SetColor(_btnYellowColor); });
        if (forceAcceptToContinue) {
            With(_playNowBtnImage, [this](engine::Image& i) { i.SetColor(_btnYellowColor); });
            With(_playNowBtn, [](engine::Button& b) { b.SetInteractable(false); });
            With(_playNowText, [](engine::Text& t) { t.SetColor(kPlayNowDisabledTextColor); });
        }
        return;
    }
    acceptToggled = true;
    // This button is yellow in both states; the checkmark is what tells them apart.
    With(_IacceptBtnImage, [this](engine::Image& i) { i.SetColor(_btnYellowColor); });
    With(_playNowBtnImage, [this](engine::Image& i) { i.SetColor(_btnAcceptedGreenColor); });
    With(_playNowBtn, [](engine::Button& b) { b.SetInteractable(true); });
    SetShown(_IacceptCheckmarkObj, true);
    With(_playNowText, [](engine::Text& t) { t.SetColor(engine::Color::white()); });
}

// The same toggle for the SDK-like style, which has no checkmark and shows the state by colour.
// Before acceptance the consent button is blue and continue is grey; afterwards the consent button
// is green with a grey label and continue is blue with a white one.
void ConsentsManager::OnBoxStyleConsentBtnClicked() {
    PlayClickSound();
    if (acceptToggled) {
        acceptToggled = false;
        With(_sdkStyleConsentBtnImage, [this](engine::Image& i) { i.SetColor(_blueBtnColor); });
        With(_sdkStyleConsentText, [](engine::Text& t) { t.SetColor(engine::Color::white()); });
        // As in the normal style, continue is locked again only when acceptance is required.
        if (forceAcceptToContinue) {
            With(_sdkStylePlayNowBtnImage,
                 [this](engine::Image& i) { i.SetColor(_greyTextColor); });
            With(_sdkStylePlayNowBtn, [](engine::Button& b) { b.SetInteractable(false); });
            With(_sdkStylePlayNowText, [this](engine::Text& t) { t.SetColor(_greyTextColor); });
        }
        return;
    }
    acceptToggled = true;
    With(_sdkStyleConsentBtnImage,
         [this](engine::Image& i) { i.SetColor(_btnAcceptedGreenColor); });
    With(_sdkStylePlayNowBtnImage, [this](engine::Image& i) { i.SetColor(_blueBtnColor); });
    With(_sdkStylePlayNowBtn, [](engine::Button& b) { b.SetInteractable(true); });
    With(_sdkStylePlayNowText, [](engine::Text& t) { t.SetColor(engine::Color::white()); });
    With(_sdkStyleConsentText, [this](engine::Text& t) { t.SetColor(_greyTextColor); });
}

void ConsentsManager::OnPrivacyPolicyBtnClicked() {
    OpenPrivacyPolicy();
}

// The address is read at the tap, so one that arrives with the remote settings takes effect
// without binding the buttons again.
void ConsentsManager::OpenPrivacyPolicy() {
    PlayClickSound();
    App().settings().OpenURL(statics().currentPrivacyPolicyLink);
}

void ConsentsManager::PlayClickSound() {
    // The sound is optional: with no live audio manager the tap is handled silently.
    if (AudioManager* audio = AudioManager::Instance(App())) audio->PlayBtnClickSfx();
}

}  // namespace wendrimar
