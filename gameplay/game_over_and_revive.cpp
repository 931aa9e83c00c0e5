#include "gameplay/game_over_and_revive.h"

#include <string>

#include "engine/files/preferences.h"
#include "engine/objects/application.h"
#include "engine/objects/game_object.h"
#include "engine/objects/scene_manager.h"
#include "engine/widgets/button.h"
#include "gameplay/gameplay_manager.h"
#include "gameplay/object_activation.h"
#include "gameplay/rewarded_video_request.h"
#include "publishing/cross_promo_manager.h"
#include "publishing/new_rating_manager.h"
#include "sdk/sdk_services.h"
#include "shared/stored_counter.h"
#include "startup/mediation_ads_manager.h"

namespace wendrimar {

void GameOverAndRevive::ShowPlayerGameOverUI() {
    StartCoroutine(GameOverRoutine());
}

engine::Routine GameOverAndRevive::GameOverRoutine() {
    // Two monsters can reach the player in the same moment; the player dies once.
    if (gameOverUnderWay) co_return;
    gameOverUnderWay = true;

    if (GameplayManager* manager = run.Get()) {
        SetObjectActive(manager->_gameOverUICanvasObj, true);
        SetObjectActive(manager->_noThanksBtnObj, false);
    }

    engine::Preferences& prefs = App().prefs();
    StoredCounter(prefs, GameplayManager::kDeathsKey).Add(1);

    const std::string room = std::to_string(run ? run->PlayerLastSavedInRoom() : 0);
    sdk::SdkServices& services = sdk::SdkServices::Of(App());
    services.eventAnalytics->ProgressionEvent(sdk::ProgressionStatus::Failed, "Rooms", room);
    services.progressionAnalytics->ProgressionEvent(sdk::ProgressionKind::Fail, room);

    RequestGameRatingPrompt();

    // The player gets a moment to consider the revive before the way out appears.
    co_await engine::WaitForSeconds(kNoThanksDelaySeconds);

    if (GameplayManager* manager = run.Get()) SetObjectActive(manager->_noThanksBtnObj, true);
    ShowCrossPromoPopUpUnforced();
}

void GameOverAndRevive::OnWatchAdsAndReviveBtnClick() {
    bool noThanksShown = false;
    if (GameplayManager* manager = run.Get()) {
        const engine::GameObject* noThanks = manager->_noThanksBtnObj.Get();
        noThanksShown = noThanks != nullptr && noThanks->activeSelf();
        SetObjectActive(manager->_noThanksBtnObj, false);
        if (engine::Button* revive = manager->_reviveAdsBtn.Get()) revive->SetInteractable(false);
    }
    RequestRewardedVideo<GameOverAndRevive>(
        *this, &GameOverAndRevive::PrepareReviveAndReload,
        [noThanksShown](GameOverAndRevive& gameOver) {
            gameOver.OfferTheGameOverChoicesAgain(noThanksShown);
        });
}

// A revive video the player left before its reward: no revive, no reload, no second death; the
// panel offers its choices again as they stood before the tap (a No-thanks button still waiting
// for its five seconds comes when they are over).
void GameOverAndRevive::OfferTheGameOverChoicesAgain(bool showNoThanks) {
    GameplayManager* manager = run.Get();
    if (manager == nullptr) return;
    if (engine::Button* revive = manager->_reviveAdsBtn.Get()) revive->SetInteractable(true);
    if (showNoThanks) SetObjectActive(manager->_noThanksBtnObj, true);
}

void GameOverAndRevive::PrepareReviveAndReload(bool rewarded) {
    if (engine::Button* noThanks = NoThanksButton()) noThanks->SetInteractable(false);

    if (rewarded) {
        GameplayManagerStatics& statics = GameplayManager::Statics(App());
        GameplayManager* manager = run.Get();
        std::optional<ProgressSaveData> saved =
            manager != nullptr ? manager->ReadPlayerProgress() : std::nullopt;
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

void GameOverAndRevive::OnNoThanksButtonClicked() {
    MediationAdsManager* ads = MediationAdsManager::Instance(App());
    if (ads == nullptr) {
        ReloadActiveScene();
        return;
    }
    engine::Ref<GameOverAndRevive> self(this);
    ads->ShowInterstitialsAds([self] {
        if (GameOverAndRevive* gameOver = self.Get()) gameOver->ReloadActiveScene();
    });
}

void GameOverAndRevive::ReloadActiveScene() {
    engine::SceneManager& scenes = App().scenes();
    scenes.LoadScene(scenes.GetActiveScene().buildIndex);
}

engine::Button* GameOverAndRevive::NoThanksButton() const {
    const GameplayManager* manager = run.Get();
    engine::GameObject* object = manager != nullptr ? manager->_noThanksBtnObj.Get() : nullptr;
    return object != nullptr ? object->GetComponent<engine::Button>() : nullptr;
}

// ---------------------------------------------------------------------------------------------
// The publishing managers. Each step reaches the manager's live instance; a run without one (a
// test scene, `--scene Gameplay`) writes the request to the trace instead, so a run still shows
// what the game asked for.

void GameOverAndRevive::RequestGameRatingPrompt() {
    if (NewRatingManager* rating = NewRatingManager::Instance(App())) {
        rating->RequestGameRating(nullptr, true, nullptr);
        return;
    }
    App().trace().Record("services", "RequestGameRating",
                         {{"manager", "NewRatingManager"}, {"delivered", "false"}});
}

void GameOverAndRevive::ShowCrossPromoPopUpUnforced() {
    if (CrossPromoManager* promo = CrossPromoManager::Instance(App())) {
        promo->ShowCrossPromoPopUp(false);
        return;
    }
    App().trace().Record("services", "ShowCrossPromoPopUp false",
                         {{"manager", "CrossPromoManager"}, {"delivered", "false"}});
}

}  // namespace wendrimar
