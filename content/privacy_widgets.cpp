/*
 * Builds the privacy buttons and the notice box, and hands their objects to the components that
 * run them. The two halves bind clicks differently: AddButtons leaves that to the components,
 * while AddNoticeBox binds its three buttons to the manager here. The two can be called
 * separately, since they share no objects.
 */
#include "content/privacy_widgets.h"

#include "content/widgets.h"
#include "engine/objects/application.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "startup/android_pp_box_manager.h"
#include "startup/gdpr_options_btn_controller.h"
#include "startup/privacy_policy_btn.h"

namespace wendrimar {

using engine::Ref;

// The buttons' own components bind their clicks when they start, so none is bound here.
void PrivacyWidgets::AddButtons(engine::Application& app, engine::Transform* parent) {
    // The controller sits on the holder and not on the button, so hiding the button does not
    // switch off the object that decides about it.
    engine::GameObject& holder = widgets::Panel(app, parent, kOptionsHolderName);
    auto& options = holder.AddComponent<GDPROptionsBtnController>();
    engine::Button& optionsBtn = widgets::Button(app, &holder.transform(), kOptionsButtonName);
    options._privacyOptionsBtnObj = Ref<engine::GameObject>(optionsBtn.gameObject());
    options._privacyOptionsBtn = Ref<engine::Button>(optionsBtn);

    engine::Button& policyBtn = widgets::Button(app, parent, kPolicyButtonName);
    auto& policy = policyBtn.gameObject().AddComponent<PrivacyPolicyBtn>();
    policy._ppBtn = Ref<engine::Button>(policyBtn);
    policy._btnImg = Ref<engine::Image>(policyBtn.gameObject().GetComponent<engine::Image>());
    engine::Text& label =
        widgets::Text(app, &policyBtn.transform(), "PrivacyPolicyText", "Privacy Policy");
    // The label is an object of its own beside the button's picture, so the policy component has
    // to be given it in order to hide both.
    policy._otherComponents.emplace_back(label.gameObject());
}

// The manager is created before the box because the click listeners need it. It lives outside the
// box, so hiding the box leaves the manager's object active.
AndroidPPBoxManager& PrivacyWidgets::AddNoticeBox(engine::Application& app,
                                                  engine::Transform* canvas) {
    auto& manager =
        app.CreateGameObject(kNoticeManagerName).AddComponent<AndroidPPBoxManager>();
    engine::GameObject& box = widgets::Panel(app, canvas, kNoticeBoxName, false);
    engine::Transform* b = &box.transform();
    widgets::Text(app, b, "NoticeText",
                  "Before you play, please read how we handle your data in our privacy policy.");
    widgets::Button(app, b, "PpLinkBtn").onClick.AddListener(manager, &AndroidPPBoxManager::OnPpLinkBtnClick);
    // This button and the next share one handler, so the manager gets the same call whichever is
    // pressed.
    widgets::Button(app, b, "AgreeBtn").onClick.AddListener(manager, &AndroidPPBoxManager::OnAgreeOrNotBtnClick);
    widgets::Button(app, b, "DisagreeBtn").onClick.AddListener(manager, &AndroidPPBoxManager::OnAgreeOrNotBtnClick);
    manager._ppNoticeCanvas = Ref<engine::GameObject>(box);
    return manager;
}

}  // namespace wendrimar
