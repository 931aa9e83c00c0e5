/*
 * Assembles the consent scene in code: the root with its services, the hidden pop-up canvas with
 * two alternative panels, the audio manager and a camera object. BuildRoot adds the components
 * first, because the panel builders need the ConsentsManager to store references to the widgets
 * they make. The small helpers at the top create a named child and return the component that the
 * builders wire up. What the buttons do is left to the components; only structure and a few labels
 * are set here.
 */
#include "content/consent_scene.h"

#include <string>

#include "content/audio_manager_template.h"
#include "engine/objects/application.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "publishing/player_dawla_getter.h"
#include "startup/consent_manager_ios_att.h"
#include "startup/consents_manager.h"
#include "startup/direct_ads_manager.h"
#include "startup/main_thread_dispatcher.h"
#include "startup/mediation_ads_manager.h"
#include "startup/mediation_ads_state_manager.h"

namespace wendrimar {

namespace {

using engine::Application;
using engine::GameObject;
using engine::Ref;
using engine::Transform;

GameObject& Child(Application& app, Transform& parent, const std::string& name) {
    return app.CreateGameObject(name, &parent);
}

engine::Text& TextChild(Application& app, Transform& parent, const std::string& name) {
    return Child(app, parent, name).AddComponent<engine::Text>();
}

// A button with its image; returns the button.
engine::Button& ButtonChild(Application& app, Transform& parent, const std::string& name) {
    // Image and button share one object, which is what lets ImageOf find the image from the button
    // alone.
    GameObject& go = Child(app, parent, name);
    go.AddComponent<engine::Image>();
    return go.AddComponent<engine::Button>();
}

// Meant for buttons made by ButtonChild; on a button without an image beside it, GetComponent has
// no image to give.
Ref<engine::Image> ImageOf(engine::Button& button) {
    return Ref<engine::Image>(button.gameObject().GetComponent<engine::Image>());
}

// Fills the manager's fields for the normal panel. Only the play button gets its label here; the
// app name and the two detail texts are created without wording.
void BuildNormalStyle(Application& app, Transform& canvas, ConsentsManager& consents) {
    GameObject& panel = Child(app, canvas, "NormalStylePanel");
    Transform& p = panel.transform();
    consents._normalStylePopUpPanelObj = Ref<GameObject>(panel);
    consents._appNameText = Ref<engine::Text>(TextChild(app, p, "AppNameText"));
    consents._detailsOneText = Ref<engine::Text>(TextChild(app, p, "DetailsOneText"));
    consents._detailsTwoText = Ref<engine::Text>(TextChild(app, p, "DetailsTwoText"));
    engine::Button& accept = ButtonChild(app, p, "IAcceptBtn");
    consents._IacceptBtn = Ref<engine::Button>(accept);
    consents._IacceptBtnImage = ImageOf(accept);
    // The checkmark is a child of the accept button, not of the panel, so it moves and hides with
    // the button.
    consents._IacceptCheckmarkObj = Ref<GameObject>(Child(app, accept.transform(), "Checkmark"));
    engine::Button& playNow = ButtonChild(app, p, "PlayNowBtn");
    consents._playNowBtn = Ref<engine::Button>(playNow);
    consents._playNowBtnImage = ImageOf(playNow);
    engine::Text& playNowText = TextChild(app, playNow.transform(), "PlayNowText");
    playNowText.SetText("PLAY NOW");
    consents._playNowText = Ref<engine::Text>(playNowText);
    consents._privacyPolicyBtn = Ref<engine::Button>(ButtonChild(app, p, "PrivacyPolicyBtn"));
}

// The second look of the same pop-up, kept in its own set of `_sdkStyle` fields. Several children
// bear the same names as in the normal panel, such as PlayNowBtn, so a search by name alone can
// meet either one; the stored references tell them apart.
void BuildSdkStyle(Application& app, Transform& canvas, ConsentsManager& consents) {
    GameObject& panel = Child(app, canvas, "SdkStylePanel");
    Transform& p = panel.transform();
    consents._sdkStylePanelObj = Ref<GameObject>(panel);
    consents._sdkStyleTitleText = Ref<engine::Text>(TextChild(app, p, "TitleText"));
    engine::Button& consent = ButtonChild(app, p, "ConsentBtn");
    consents._sdkStyleConsentBtn = Ref<engine::Button>(consent);
    consents._sdkStyleConsentBtnImage = ImageOf(consent);
    engine::Text& consentText = TextChild(app, consent.transform(), "ConsentText");
    consentText.SetText("Consent");
    consents._sdkStyleConsentText = Ref<engine::Text>(consentText);
    engine::Button& playNow = ButtonChild(app, p, "PlayNowBtn");
    consents._sdkStylePlayNowBtn = Ref<engine::Button>(playNow);
    consents._sdkStylePlayNowBtnImage = ImageOf(playNow);
    engine::Text& playNowText = TextChild(app, playNow.transform(), "PlayNowText");
    playNowText.SetText("Continue");
    consents._sdkStylePlayNowText = Ref<engine::Text>(playNowText);
    // Both policy buttons go into one array, in the order privacy policy, then partners policy;
    // code that uses an index depends on that order.
    consents._sdkStylePpBtnsArray = {
        Ref<engine::Button>(ButtonChild(app, p, "PrivacyPolicyBtn")),
        Ref<engine::Button>(ButtonChild(app, p, "PartnersPolicyBtn")),
    };
}

}  // namespace

GameObject& ConsentScene::BuildRoot(Application& app) {
    GameObject& root = app.CreateGameObject(kRootName);
    auto& consents = root.AddComponent<ConsentsManager>();
    auto& att = root.AddComponent<ConsentManagerIosATT>();
    auto& directAds = root.AddComponent<DirectAdsManager>();
    root.AddComponent<MainThreadDispatcher>();  // switched on by the direct ads manager only
    root.AddComponent<MediationAdsManager>();
    root.AddComponent<PlayerDawlaGetter>();
    root.AddComponent<MediationAdsStateManager>();  // decides when the mediation ads start
    // The manager reaches these two services through references, so they must be added before this
    // point. The other services on the root are not linked to it here.
    consents._iOSAttConsentManager = Ref<ConsentManagerIosATT>(att);
    consents._directAdsManager = Ref<DirectAdsManager>(directAds);
    consents.nextSceneToLoadIndex = kNextSceneIndex;

    GameObject& canvas = Child(app, root.transform(), kCanvasName);
    canvas.AddComponent<engine::Canvas>().SetSortingOrder(100);
    // Both panels stay switched on themselves; it is the inactive parent that hides them.
    // Activating the canvas without choosing a panel would therefore show both.
    canvas.SetActive(false);  // shown only when the consent form step asks for the pop-up
    consents._customGdprPopUpCanvasObj = Ref<GameObject>(canvas);
    BuildNormalStyle(app, canvas.transform(), consents);
    BuildSdkStyle(app, canvas.transform(), consents);
    return root;
}

// The root's reference can be dropped because the application created the object and the scene
// finds it there.
void ConsentScene::Build(Application& app) {
    BuildRoot(app);
    AudioManagerTemplate::Build(app);
    // This object gets a name and the MainCamera tag, but no component.
    app.CreateGameObject("Consent Camera").SetTag("MainCamera");
}

}  // namespace wendrimar
