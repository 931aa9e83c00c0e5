// The game over and its two ways out: a revive after a rewarded video, or a restart from the
// last checkpoint after an interstitial. Both reload the scene; only the revive point survives.
#include <functional>
#include <string>
#include <utility>

#include "engine/files/preferences.h"
#include "engine/objects/application.h"
#include "engine/objects/game_object.h"
#include "engine/widgets/button.h"
#include "gameplay/gameplay_manager.h"
#include "gameplay/object_activation.h"
#include "gameplay/stored_counter.h"
#include "publishing/cross_promo_manager.h"
#include "publishing/game_services_manager.h"
#include "publishing/new_rating_manager.h"
#include "sdk/sdk_services.h"
#include "startup/mediation_ads_manager.h"
#include "startup/rewarded_outcome.h"

namespace wendrimar {

void GameplayManager::ShowPlayerGameOverUI() {
    StartCoroutine(GameOverRoutine());
}

engine::Routine GameplayManager::GameOverRoutine() {
    // Two monsters can reach the player in the same moment; the player dies once.
    if (gameOverUnderWay) co_return;
    gameOverUnderWay = true;

    SetObjectActive(_gameOverUICanvasObj, true);
    SetObjectActive(_noThanksBtnObj, false);

    engine::Preferences& prefs = App().prefs();
    StoredCounter(prefs, kDeathsKey).Add(1);

    const std::string room = std::to_string(PlayerLastSavedInRoom());
    sdk::SdkServices& services = sdk::SdkServices::Of(App());
    services.eventAnalytics->ProgressionEvent(sdk::ProgressionStatus::Failed, "Rooms", room);
    services.progressionAnalytics->ProgressionEvent(sdk::ProgressionKind::Fail, room);

    RequestGameRatingPrompt();

    // The player gets a moment to consider the revive before the way out appears.
    co_await engine::WaitForSeconds(kNoThanksDelaySeconds);

    SetObjectActive(_noThanksBtnObj, true);
    ShowCrossPromoPopUpUnforced();
}

void GameplayManager::OnWatchAdsAndReviveBtnClick() {
    const engine::GameObject* noThanks = _noThanksBtnObj.Get();
    const bool noThanksShown = noThanks != nullptr && noThanks->activeSelf();
    SetObjectActive(_noThanksBtnObj, false);
    if (engine::Button* revive = _reviveAdsBtn.Get()) revive->SetInteractable(false);
    RequestRewardedVideo(&GameplayManager::PrepareReviveAndReload,
                         [noThanksShown](GameplayManager& manager) {
                             manager.OfferTheGameOverChoicesAgain(noThanksShown);
                         });
}

// A revive video the player left before its reward: no revive, no reload, no second death; the
// panel offers its choices again as they stood before the tap (a No-thanks button still waiting
// for its five seconds comes when they are over).
void GameplayManager::OfferTheGameOverChoicesAgain(bool showNoThanks) {
    if (engine::Button* revive = _reviveAdsBtn.Get()) revive->SetInteractable(true);
    if (showNoThanks) SetObjectActive(_noThanksBtnObj, true);
}

void GameplayManager::PrepareReviveAndReload(bool rewarded) {
    if (engine::Button* noThanks = NoThanksButton()) noThanks->SetInteractable(false);

    if (rewarded) {
        GameplayManagerStatics& statics = Statics(App());
        std::optional<ProgressSaveData> saved = ReadPlayerProgress();
        if (saved && !saved->savedRooms.empty() && !saved->savedPositions.empty()) {
            statics.reviveRequested = true;
            statics.revivePosition = saved->savedPositions.back().ToVector3();
            statics.reviveRoom = saved->savedRooms.back();
        } else {
            // Nowhere to put the player back: the reload starts at the checkpoint or fresh.
            statics.reviveRequested = false;
        }
    }
    ReloadActiveScene();
}

void GameplayManager::OnNoThanksButtonClicked() {
    MediationAdsManager* ads = MediationAdsManager::Instance(App());
    if (ads == nullptr) {
        ReloadActiveScene();
        return;
    }
    engine::Ref<GameplayManager> self(this);
    ads->ShowInterstitialsAds([self] {
        if (GameplayManager* manager = self.Get()) manager->ReloadActiveScene();
    });
}

void GameplayManager::ReloadActiveScene() {
    engine::SceneManager& scenes = App().scenes();
    scenes.LoadScene(scenes.GetActiveScene().buildIndex);
}

engine::Button* GameplayManager::NoThanksButton() const {
    engine::GameObject* object = _noThanksBtnObj.Get();
    return object != nullptr ? object->GetComponent<engine::Button>() : nullptr;
}

// ---------------------------------------------------------------------------------------------
// Ads

bool GameplayManager::AdsAreInitialized() const {
    MediationAdsManager* ads = MediationAdsManager::Instance(App());
    return ads != nullptr && ads->AreAdsInitialized();
}

// Without running ads the player gets the reward at once; with them, what the video earned. A
// video left before its reward answers `onClosedEarly` instead: each caller holds the game in a
// state that only an answer releases.
void GameplayManager::RequestRewardedVideo(void (GameplayManager::*onResult)(bool),
                                           std::function<void(GameplayManager&)> onClosedEarly) {
    if (!AdsAreInitialized()) {
        (this->*onResult)(true);
        return;
    }
    // The answer may come after this scene life has ended; it is then dropped.
    engine::Ref<GameplayManager> self(this);
    MediationAdsManager::Instance(App())->ShowRewardedVideoForAnOutcome(
        [self, onResult, onClosedEarly = std::move(onClosedEarly)](RewardedOutcome outcome) {
            GameplayManager* manager = self.Get();
            if (manager == nullptr) return;
            if (outcome == RewardedOutcome::ClosedEarly)
                onClosedEarly(*manager);
            else
                (manager->*onResult)(outcome == RewardedOutcome::Earned);
        });
}

// ---------------------------------------------------------------------------------------------
// The publishing managers. Each step reaches the manager's live instance; a run without one (a
// test scene, `--scene Gameplay`) writes the request to the trace instead, so a run still shows
// what the game asked for.

void GameplayManager::SubmitAchievementToGameServices(const Milestone& milestone) {
    if (GameServicesManager* services = GameServicesManager::Instance(App())) {
        services->SubmitAnAchievement(static_cast<AchievementId>(milestone.achievementId));
        return;
    }
    App().trace().Record("services", std::string("SubmitAnAchievement ") + milestone.achievement,
                         {{"manager", "GameServicesManager"}, {"delivered", "false"}});
}

void GameplayManager::SubmitFinishTimeToLeaderboard(std::int64_t seconds) {
    if (GameServicesManager* services = GameServicesManager::Instance(App())) {
        services->SubmitScoreToLeaderboard(seconds, LeaderboardId::FastestFinishTime);
        return;
    }
    App().trace().Record(
        "services", "SubmitScoreToLeaderboard " + std::to_string(seconds) + " FastestFinishTime",
        {{"manager", "GameServicesManager"}, {"delivered", "false"}});
}

void GameplayManager::RequestGameRatingPrompt() {
    if (NewRatingManager* rating = NewRatingManager::Instance(App())) {
        rating->RequestGameRating(nullptr, true, nullptr);
        return;
    }
    App().trace().Record("services", "RequestGameRating",
                         {{"manager", "NewRatingManager"}, {"delivered", "false"}});
}

void GameplayManager::ShowCrossPromoPopUpUnforced() {
    if (CrossPromoManager* promo = CrossPromoManager::Instance(App())) {
        promo->ShowCrossPromoPopUp(false);
        return;
    }
    App().trace().Record("services", "ShowCrossPromoPopUp false",
                         {{"manager", "CrossPromoManager"}, {"delivered", "false"}});
}

}  // namespace wendrimar
