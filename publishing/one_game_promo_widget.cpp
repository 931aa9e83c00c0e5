/*
 * Brings the promotion on screen through two waits: first for the manager's switch, then for its
 * picture to be on disk. Start enters at the second wait when the switch is already on. The
 * content object stays hidden until the picture has loaded and the title and button are filled in,
 * and a limited showing then starts a timer that hides it again. The manager is looked up afresh
 * on each pass, so it may appear after the widget does.
 */
#include "publishing/one_game_promo_widget.h"

#include <string>

#include "engine/media/load_sprite_from_file.h"
#include "engine/objects/application.h"
#include "engine/objects/application_settings.h"
#include "engine/objects/game_object.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "publishing/one_game_promo_manager.h"

namespace wendrimar {

// -----------------------------------------------------------------------------------------------
// Lifecycle

void OneGamePromoWidget::Awake() {
    if (engine::GameObject* content = _contentObj.Get()) content->SetActive(false);
    // Every platform other than the iPhone player gets the Android sprite.
    const bool iOS = App().settings().platform() == engine::RuntimePlatform::IPhonePlayer;
    if (engine::Image* cta = _CTAImage.Get())
        cta->SetSprite(iOS ? _iOSCTASprite : _androidCTASprite);
}

void OneGamePromoWidget::Start() {
    OneGamePromoManager* manager = OneGamePromoManager::Instance(App());
    if (manager != nullptr && manager->PromoteChapterTwoIsON())
        StartCoroutine(ShowPromoWhenReady());
    else
        waitRoutine = StartCoroutine(WaitForPromoOn());
}

// Disabling and destroying may both come; the second finds the handles already cleared and does
// nothing.
void OneGamePromoWidget::OnDisable() {
    StopRoutines();
}

void OneGamePromoWidget::OnDestroy() {
    StopRoutines();
}

// -----------------------------------------------------------------------------------------------
// Steps

engine::Routine OneGamePromoWidget::WaitForPromoOn() {
    for (;;) {
        OneGamePromoManager* manager = OneGamePromoManager::Instance(App());
        // The first check comes before any wait, so a promotion that is already on passes straight
        // to the next step.
        if (manager != nullptr && manager->PromoteChapterTwoIsON()) {
            StartCoroutine(ShowPromoWhenReady());
            co_return;
        }
        co_await engine::WaitForSecondsRealtime(kPromoOnCheckSeconds);
    }
}

engine::Routine OneGamePromoWidget::ShowPromoWhenReady() {
    for (;;) {
        OneGamePromoManager* manager = OneGamePromoManager::Instance(App());
        // There is no time limit: the manager may be retrying its download, and the widget stays
        // hidden meanwhile.
        if (manager != nullptr && manager->HasGrabbedTexture()) break;
        co_await engine::WaitForSeconds(kPictureCheckSeconds);
    }
    // Nothing suspends between the check that ended the loop and this lookup, so the manager found
    // there is still present.
    OneGamePromoManager& manager = *OneGamePromoManager::Instance(App());
    std::string why;
    engine::SpritePtr picture =
        engine::LoadSpriteFromFile(App().files(), manager.PromotedGameTextureFile(), &why);
    if (!picture) {
        App().log().Warning("One-game promotion: the picture " + manager.PromotedGameTextureFile() +
                            " does not load (" + why + "); the promotion stays hidden");
        // A file that does not load ends the routine without another try.
        co_return;
    }
    if (engine::Image* image = _chapTwoPromoImg.Get()) image->SetSprite(picture);
    if (engine::Text* title = _tilteText.Get()) title->SetText(manager.PromoTitleText());
    if (engine::Button* cta = _realCTAButton.Get()) {
        // Listeners added in code earlier are dropped first, so one tap does not also run an older
        // action.
        cta->onClick.RemoveAllListeners();
        // The store page as it reads now: a later document does not change a promotion shown.
        const std::string link = manager.TargetAppStoreLink();
        engine::Ref<OneGamePromoWidget> self(*this);
        cta->onClick.AddListener(*this, [self, link] {
            if (OneGamePromoWidget* widget = self.Get()) widget->App().settings().OpenURL(link);
        });
    }
    // The content is shown last, so the player does not see it half filled.
    if (engine::GameObject* content = _contentObj.Get()) content->SetActive(true);
    if (_showForALimitedTime) {
        // This is called from within the showing routine, but neither stored handle belongs to
        // that routine, so it carries on to start the timer.
        StopRoutines();
        hideRoutine = StartCoroutine(HideAfterDuration());
    }
}

engine::Routine OneGamePromoWidget::HideAfterDuration() {
    // The duration is read when the timer starts; a later change does not move the hiding time.
    co_await engine::WaitForSecondsRealtime(_showingDuration);
    if (engine::GameObject* content = _contentObj.Get()) content->SetActive(false);
}

void OneGamePromoWidget::StopRoutines() {
    if (waitRoutine) StopCoroutine(waitRoutine);
    if (hideRoutine) StopCoroutine(hideRoutine);
    waitRoutine = {};
    hideRoutine = {};
}

}  // namespace wendrimar
