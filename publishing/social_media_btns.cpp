/*
 * Shows or hides one social button and connects it to the link method for its profile. Start fills
 * in missing widget references and calls RefreshSocialBtn, which polls the manager until the
 * remote outcome is known and then settles the state through ControlBtnState. A press looks the
 * manager up afresh and calls the method chosen for the profile.
 */
#include "publishing/social_media_btns.h"

#include "engine/objects/application.h"
#include "engine/objects/game_object.h"
#include "engine/time/invoke_table.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "publishing/social_media_manager.h"

namespace wendrimar {

namespace {

// One listener per profile; each reaches the manager that is live when the button is pressed.
template <void (SocialMediaManager::*Open)()>
void OpenThroughManager(engine::Application& app) {
    // The method is a template argument, so each profile gets its own function; without a live
    // manager the press does nothing.
    if (SocialMediaManager* manager = SocialMediaManager::instance(app)) (manager->*Open)();
}

}  // namespace

void SocialMediaBtns::Start() {
    if (!_imgCmp)
        if (auto* image = gameObject().GetComponent<engine::Image>()) _imgCmp = engine::Ref(*image);
    if (!_btnCmp)
        if (auto* button = gameObject().GetComponent<engine::Button>()) _btnCmp = engine::Ref(*button);
    RefreshSocialBtn();
}

std::function<void()> SocialMediaBtns::FindInvokable(std::string_view methodName) {
    // The delayed call in RefreshSocialBtn is resolved through this name, so the two strings must
    // stay equal.
    static const engine::InvokeTable<SocialMediaBtns> table{
        {"RefreshSocialBtn", &SocialMediaBtns::RefreshSocialBtn}};
    return table.Bind(*this, methodName);
}

void SocialMediaBtns::ControlBtnState(bool state) {
    if (engine::Image* image = _imgCmp.Get()) image->SetEnabled(state);
    engine::Button* button = _btnCmp.Get();
    if (button == nullptr) return;
    button->SetEnabled(state);
    if (!state) return;
    // Without this, each further call with true would add another listener and one press would
    // open the link several times.
    button->onClick.RemoveAllListeners();
    engine::Application& app = App();
    // The listeners were just cleared, so a new profile needs a case here or its button would show
    // and do nothing.
    switch (_buttonProfile) {
        case SocialProfile::YOUTUBE:
            button->onClick.AddListener(*this, [&app] { OpenThroughManager<&SocialMediaManager::OnYoutubeLinkClicked>(app); });
            break;
        case SocialProfile::DISCORD:
            button->onClick.AddListener(*this, [&app] { OpenThroughManager<&SocialMediaManager::OnDiscordLinkClicked>(app); });
            break;
        case SocialProfile::TWITTER:
            button->onClick.AddListener(*this, [&app] { OpenThroughManager<&SocialMediaManager::OnTwitterLinkClicked>(app); });
            break;
    }
}

void SocialMediaBtns::RefreshSocialBtn() {
    SocialMediaManager* manager = SocialMediaManager::instance(App());
    if (manager == nullptr || !_activateAutoCheck) {
        ControlBtnState(false);
        return;
    }
    if (manager->StateHasBeenDetected()) {
        ControlBtnState(manager->SocialMediaPromoIsON());
        return;
    }
    // Only this branch schedules another look, so polling ends once the state is detected or the
    // manager is gone.
    ControlBtnState(false);
    Invoke("RefreshSocialBtn", kRecheckSeconds);
}

}  // namespace wendrimar
