#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/maths/color.h"
#include "engine/objects/component.h"
#include "engine/objects/game_object.h"
#include "engine/objects/ref.h"
#include "engine/time/routine.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "startup/custom_gdpr_pop_up_settings.h"

namespace engine {
class Application;
}

namespace wendrimar {

class ConsentManagerIosATT;
class DirectAdsManager;

// The first scene's consent flow (tracking authorisation, a connectivity test, the remote consent
// settings within 5 s of frame time, the ad network's consent step, then the next scene), the
// custom consent pop-up in its two styles, and the privacy address every privacy link opens.
//
// A persistent single instance: the pop-up and the privacy address serve the whole run.
class ConsentsManager : public engine::Component {
public:
    using Callback = std::function<void()>;

    // After the run's origin: "/pub", "lish/", "con", "sent/", "do", "cs/", the consent
    // settings service. Each piece enciphered.
    static constexpr const char* kConsentUrlPieces[] = {
        "0HNFKey3SfEiIBF/JrzLZQ==", "LrR+7h5Lx5AYN+oufsu2LQ==", "+OeXn0yQQTJNL+T+Yw6csg==",
        "UXlvDql+ZerxiHXvBqFDEQ==", "miXtH8tOBDjglLFKbsVbbg==", "eYalr7QlqCvrbGbRs1YeQg==",
    };
    // ".json", enciphered.
    static constexpr const char* kConsentUrlSuffix = "9p8O9T23GFX0hFgF8A3fdw==";
    static constexpr const char* kRemoteConsentDocId = "RcY5HhGmzwHsLjMqgqAu9r1gXu5tbKNm";

    // What the game treats as static.
    struct Statics {
        std::string mainPrivacyPolicyLink = CustomGdprPopUpSettings::kMakerPrivacyPolicyLink;
        std::string currentPrivacyPolicyLink = CustomGdprPopUpSettings::kMakerPrivacyPolicyLink;
    };

    // --- Scene values ----------------------------------------------------------------------------
    engine::Ref<ConsentManagerIosATT> _iOSAttConsentManager;
    engine::Ref<DirectAdsManager> _directAdsManager;
    int nextSceneToLoadIndex = 1;
    engine::Ref<engine::GameObject> _customGdprPopUpCanvasObj;
    engine::Ref<engine::GameObject> _normalStylePopUpPanelObj;
    engine::Ref<engine::Text> _appNameText;
    engine::Ref<engine::Text> _detailsOneText;
    engine::Ref<engine::Text> _detailsTwoText;
    engine::Ref<engine::Button> _IacceptBtn;
    engine::Ref<engine::Image> _IacceptBtnImage;
    engine::Ref<engine::GameObject> _IacceptCheckmarkObj;
    engine::Ref<engine::Button> _playNowBtn;
    engine::Ref<engine::Image> _playNowBtnImage;
    engine::Ref<engine::Text> _playNowText;
    engine::Ref<engine::Button> _privacyPolicyBtn;
    engine::Color _btnYellowColor = engine::Color::FromBytes(244, 193, 69);
    engine::Color _btnAcceptedGreenColor = engine::Color::FromBytes(76, 175, 80);
    engine::Ref<engine::GameObject> _sdkStylePanelObj;
    engine::Ref<engine::Button> _sdkStyleConsentBtn;
    engine::Ref<engine::Image> _sdkStyleConsentBtnImage;
    engine::Ref<engine::Text> _sdkStyleConsentText;
    engine::Ref<engine::Button> _sdkStylePlayNowBtn;
    engine::Ref<engine::Image> _sdkStylePlayNowBtnImage;
    engine::Ref<engine::Text> _sdkStylePlayNowText;
    engine::Ref<engine::Text> _sdkStyleTitleText;
    std::vector<engine::Ref<engine::Button>> _sdkStylePpBtnsArray;
    engine::Color _blueBtnColor = engine::Color::FromBytes(26, 115, 232);
    engine::Color _greyTextColor = engine::Color::FromBytes(95, 99, 104);

    // The continue label's colour while continuing is not allowed (#36342D).
    static constexpr engine::Color kPlayNowDisabledTextColor = engine::Color::FromBytes(54, 52, 45);

private:
    bool iOSConsentHasBeenGathered = false;
    bool adsConsentHasBeenGathered = false;
    bool acceptToggled = false;
    bool showCustomPopUp = true;
    bool forceAcceptToContinue = true;
    std::optional<CustomGdprPopUpSettings> _grabbedGdprSettings;
    bool remoteGdprDataGrabbed = false;
    float remoteFetchTimeout = 5.0f;
    float remoteFetchTimer = 0.0f;
    std::string remoteConsentDocId = kRemoteConsentDocId;
    std::string appDisplayName;
    std::string developerDisplayName;

public:
    static ConsentsManager* Instance(engine::Application& app);
    static const std::string& DevPrivacyPolicyLink(engine::Application& app);

    const std::optional<CustomGdprPopUpSettings>& GrabbedGdprSettings() const {
        return _grabbedGdprSettings;
    }
    bool RemoteGdprDataGrabbed() const { return remoteGdprDataGrabbed; }
    bool isAcceptToggled() const { return acceptToggled; }
    bool isShowCustomPopUp() const { return showCustomPopUp; }
    bool isForceAcceptToContinue() const { return forceAcceptToContinue; }
    float RemoteFetchTimer() const { return remoteFetchTimer; }

    // --- Lifecycle -------------------------------------------------------------------------------
    void Awake() override;
    void Start() override;

    // --- Pop-up ----------------------------------------------------------------------------------
    void ShowCustomGdprPopUpBeforeCmp(Callback callback);

    // --- Handlers bound by the manager itself
    // ------------------------------------------------------
    void OnIAcceptBtnClicked();
    void OnBoxStyleConsentBtnClicked();
    void OnPrivacyPolicyBtnClicked();
    void OnPlayNowClicked(const Callback& callback);

private:
    void ApplyBuildIdentity();
    void SetUpPopUpTexts();
    engine::Routine ConsentSceneFlow();
    engine::Routine FetchRemoteConsentSettings();
    std::string BuildConsentUrlPrefix() const;
    std::string BuildConsentUrlSuffix() const;
    void OnIosAttDone();
    void OnAdsConsentDone();
    void OpenPrivacyPolicy();
    void PlayClickSound();
    void BindPlayNow(engine::Button* button, Callback callback);
    Statics& statics() const;
};

}  // namespace wendrimar
