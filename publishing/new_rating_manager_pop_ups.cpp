// The rating manager's own pop-ups: the five stars and the two begging pop-ups (one per store).
#include <algorithm>

#include "engine/objects/application.h"
#include "engine/objects/application_settings.h"
#include "engine/objects/game_object.h"
#include "engine/widgets/image.h"
#include "publishing/new_rating_manager.h"
#include "startup/mediation_ads_manager.h"

namespace wendrimar {

// -----------------------------------------------------------------------------------------------
// Showing

void NewRatingManager::ShowStarsPopUp() {
    // This clears the star images alone; the count used on submit is written by the star buttons.
    ShowStars(0);
    App().SetTimeScale(0.0f);
    SetPopUpShown(_ratingUICanvasObj.Get(), true);
}

// The caller chooses whether showing the pop-up already clears the stored playtime. That is
// separate from resetCumulatedPlaytimeAfterRequest, which the buttons consult when they close it.
void NewRatingManager::ShowBeggingPopUp(engine::GameObject* popUp, bool resetPlaytime) {
    App().SetTimeScale(0.0f);
    SetPopUpShown(popUp, true);
    if (resetPlaytime) ResetCumulatedPlaytime();
}

// -----------------------------------------------------------------------------------------------
// The star pop-up's buttons

void NewRatingManager::OnStarBtnClicked(int starIndex) {
    PlayClickSound();
    // starIndex counts from zero, so tapping index 2 lights three stars and stores 3, which just
    // meets the default minimum of 3. A negative index lights none.
    ShowStars(std::max(starIndex + 1, 0));
    selectedStars = starIndex + 1;
}

void NewRatingManager::OnSubmitRatingBtnClicked() {
    PlayClickSound();
    // A rating below the minimum skips the store page, but the steps after it still run. With the
    // default of 3, two stars simply close the pop-up and report back.
    if (selectedStars >= minAcceptableRating) App().settings().OpenURL(StorePageAddress());
    ResetPlaytimeIfAsked();
    // Submitting resumes time whatever resetTimeScaleOnClose holds; the not-now path obeys that
    // flag.
    App().SetTimeScale(1.0f);
    SetPopUpShown(_ratingUICanvasObj.Get(), false);
    RunRatingDone();
}

void NewRatingManager::OnNotNowBtnClicked() { ShowInterstitialThen(&NewRatingManager::CloseStandardPopUp); }

void NewRatingManager::CloseStandardPopUp() {
    PlayClickSound();
    ResetPlaytimeIfAsked();
    // With the flag false, the time scale stays at the 0 set when the pop-up was shown, and
    // raising it again is left to other code.
    if (resetTimeScaleOnClose) App().SetTimeScale(1.0f);
    SetPopUpShown(_ratingUICanvasObj.Get(), false);
    RunRatingDone();
}

// -----------------------------------------------------------------------------------------------
// The begging pop-ups' buttons

void NewRatingManager::OnBegRateUsBtnClicked() {
    ResetPlaytimeIfAsked();
    App().SetTimeScale(1.0f);
    HideBeggingPopUps();
    // The pop-up is hidden and time runs again before the callback is called, and the store opens
    // after it.
    RunRatingDone();
    OpenAppStoresRatingDirectly();
}

void NewRatingManager::OnNoBegNowBtnClicked() { ShowInterstitialThen(&NewRatingManager::CloseBeggingPopUp); }

void NewRatingManager::CloseBeggingPopUp() {
    PlayClickSound();
    ResetPlaytimeIfAsked();
    if (resetTimeScaleOnClose) App().SetTimeScale(1.0f);
    HideBeggingPopUps();
    RunRatingDone();
}

// -----------------------------------------------------------------------------------------------
// Steps

// The pop-up closes only once the interstitial is over (at once when none shows). The answer may
// come after this object is gone; it is then dropped.
void NewRatingManager::ShowInterstitialThen(void (NewRatingManager::*close)()) {
    engine::Ref<NewRatingManager> self(*this);
    auto then = [self, close] {
        if (NewRatingManager* manager = self.Get()) (manager->*close)();
    };
    if (MediationAdsManager* ads = MediationAdsManager::Instance(App()))
        ads->ShowInterstitialsAds(then);
    else
        then();
}

// The closing handlers are not told which begging pop-up was shown, so both are hidden.
void NewRatingManager::HideBeggingPopUps() {
    SetPopUpShown(_beggingUICanvasObj.Get(), false);
    SetPopUpShown(_gpBeggingUICanvasObj.Get(), false);
}

void NewRatingManager::ResetPlaytimeIfAsked() {
    if (resetCumulatedPlaytimeAfterRequest) ResetCumulatedPlaytime();
}

void NewRatingManager::ShowStars(int filledCount) {
    // Empty image references are skipped, and a count beyond the list fills all of it. With five
    // images and a count of 3, indices 0 to 2 are filled and 3 and 4 are empty.
    for (std::size_t i = 0; i < _starsImages.size(); ++i)
        if (engine::Image* star = _starsImages[i].Get())
            star->SetSprite(static_cast<int>(i) < filledCount ? _filledStarSprite : _emptyStarSprite);
}

}  // namespace wendrimar
