#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/objects/component.h"
#include "engine/objects/event.h"
#include "engine/objects/ref.h"
#include "engine/time/routine.h"
#include "engine/widgets/sprite.h"
#include "publishing/rating_manager_meta_data.h"
#include "publishing/rating_request_types.h"
#include "sdk/simulated_review_manager.h"

namespace engine {
class Application;
class GameObject;
class Image;
}  // namespace engine

namespace wendrimar {

// Asks the player to rate the game, at moments the game chooses (a death, a closed tip), once the
// remote section switches prompts on and the player has played long enough: across all runs (a
// counter in the preferences, grown every 25 s of real time) and within this run. The configured
// method picks the prompt: the game's own five-star pop-up, a begging pop-up, the rate-box
// package's dialog or the store's in-app review. A rate-us button asks without the playtime
// conditions and may choose the prompt itself. Both pop-ups pause the game until a button closes
// them. A persistent single instance (the first one is kept).
class NewRatingManager : public engine::Component {
public:
    static constexpr const char* kCumulatedPlaytimeKey = "PREF_PlayerCumPlaytime";
    static constexpr double kPlaytimeTickSeconds = 25.0;
    static constexpr double kReviewInfoDelaySeconds = 50.0;
    static constexpr double kAfterReviewSeconds = 30.0;
    static constexpr const char* kAndroidStorePage = "market://details?id=";
    static constexpr const char* kIosStorePage = "itms-apps://itunes.apple.com/app/id";

    // Configuration: these defaults until the rating section arrives.
    bool ratingSystemIsOn = false;
    float minCumulatedPlaytime = 300.0f;
    float minSessionPlaytime = 150.0f;
    std::string iOSAppleAppID;
    bool resetCumulatedPlaytimeAfterRequest = false;
    AndroidRatingMethod _androidRatingSys = AndroidRatingMethod::STANDARD_PopUp;
    IosRatingMethod _iOSRatingSys = IosRatingMethod::RATING_DIALOG_iOSReview;
    bool rateUsBtnActionIsForced = false;
    RateUsBtnAction forcedRateUsBtnActionType = RateUsBtnAction::Open_Store_Page;
    int minAcceptableRating = 3;

    // Scene values.
    engine::Ref<engine::GameObject> _ratingUICanvasObj;
    std::vector<engine::Ref<engine::Image>> _starsImages;
    engine::SpritePtr _emptyStarSprite;
    engine::SpritePtr _filledStarSprite;
    engine::Event<> _btnClickSFXuiCallback;
    engine::Ref<engine::GameObject> _beggingUICanvasObj;
    engine::Ref<engine::GameObject> _gpBeggingUICanvasObj;

    // Run-time state.
    bool stateHasBeenDetected = false;
    bool isAndroid = false;
    bool resetTimeScaleOnClose = false;
    std::function<void()> onRatingDone;
    int selectedStars = 0;
    engine::RoutineHandle playtimeRoutine;
    int countedSessionSeconds = 0;
    engine::Ref<sdk::SimulatedReviewManager> reviewManager;
    std::optional<sdk::ReviewInfo> reviewInfo;
    bool reviewInfoReady = false;

    static NewRatingManager* Instance(engine::Application& app);
    bool RatingSystemIsON() const { return ratingSystemIsOn; }
    bool StateHasBeenDetected() const { return stateHasBeenDetected; }
    bool RateUsBtnActionIsForced() const { return rateUsBtnActionIsForced; }
    RateUsBtnAction ForcedRateUsBtnActionType() const { return forcedRateUsBtnActionType; }

    void Awake() override;
    void Start() override;
    void OnApplicationQuit() override;

    void AfterMetadataGrabbing(const RatingManagerMetaData& section);
    void OnMetaDataGrabFail() {}

    // `btnActionSettings` is given by a rate-us button and skips the playtime conditions.
    void RequestGameRating(std::function<void()> onDone, bool resetTimeScale,
                           const RateUsBtnActionSettings* btnActionSettings);
    void OpenAppStoresRatingDirectly();
    void ResetCumulatedPlaytime();

    // Scene bindings of the pop-ups.
    void OnStarBtnClicked(int starIndex);
    void OnSubmitRatingBtnClicked();
    void OnNotNowBtnClicked();
    void OnBegRateUsBtnClicked();
    void OnNoBegNowBtnClicked();

    // The store's review steps; both routines run on this object.
    engine::Routine RequestReviewInfo(double initialDelay);
    void LaunchReviewFlow();

private:
    bool PlaytimeAllowsRequest() const;
    void ShowStarsPopUp();
    void ShowBeggingPopUp(engine::GameObject* popUp, bool resetPlaytime);
    void ShowRatingDialog();
    void ShowInAppReview();
    void ShowInterstitialThen(void (NewRatingManager::*close)());
    void CloseStandardPopUp();
    void CloseBeggingPopUp();
    void HideBeggingPopUps();
    void ResetPlaytimeIfAsked();
    void PlayClickSound() { _btnClickSFXuiCallback.Invoke(); }
    void RunRatingDone();
    void ShowStars(int filledCount);
    std::string StorePageAddress() const;
    void SetPopUpShown(engine::GameObject* popUp, bool shown);
    void AddPlaytime(int seconds);

    engine::Routine TrackPlaytime();
    engine::Routine RequestReviewAfterSuccess();
    void OnReviewInfo(std::optional<sdk::ReviewInfo> info, const std::string& error);
    void OnReviewFlowDone(bool finished, const std::string& error);
};

}  // namespace wendrimar
