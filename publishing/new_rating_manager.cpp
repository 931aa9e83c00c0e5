// The rating manager's life, its remote section and the request that picks a prompt.
#include "publishing/new_rating_manager.h"

#include <cmath>
#include <string>

#include "engine/files/preferences.h"
#include "engine/objects/application.h"
#include "engine/objects/application_settings.h"
#include "engine/objects/game_object.h"
#include "engine/objects/single_instance.h"
#include "sdk/simulated_rate_box.h"
#include "shared/stored_counter.h"

namespace wendrimar {

NewRatingManager* NewRatingManager::Instance(engine::Application& app) {
    return engine::LiveInstance<NewRatingManager>(app);
}

// -----------------------------------------------------------------------------------------------
// Lifecycle

void NewRatingManager::Awake() {
    // A duplicate stops here: it must not hide the pop-ups of the kept instance or start a second
    // playtime routine.
    if (!engine::RegisterInstance(*this, engine::InstancePolicy::kPersistentFirst)) return;
    SetPopUpShown(_ratingUICanvasObj.Get(), false);
    SetPopUpShown(_beggingUICanvasObj.Get(), false);
    SetPopUpShown(_gpBeggingUICanvasObj.Get(), false);
    // The handle also marks that playtime is being counted; OnApplicationQuit tests it and clears
    // it.
    playtimeRoutine = StartCoroutine(TrackPlaytime());
    // Read once and used for the rest of the run to choose the rating method, the pop-up and the
    // store page. Any platform other than Android takes the iOS path.
    isAndroid = App().settings().platform() == engine::RuntimePlatform::Android;
}

void NewRatingManager::Start() {
    // A review manager set in the scene is kept; one is added to this object only when there is
    // none.
    if (!reviewManager) reviewManager = engine::Ref(gameObject().AddComponent<sdk::SimulatedReviewManager>());
}

// What the last ticks did not add yet, so a run's playtime is never lost at quitting.
void NewRatingManager::OnApplicationQuit() {
    // Without a running routine there is nothing left to add, as for a duplicate or for a second
    // call after the handle was cleared.
    if (!playtimeRoutine) return;
    // The clock runs from the start of the application, so the seconds already counted are
    // subtracted: at 125.8 s with 120 counted, 5 are added and the count becomes 125. The fraction
    // is dropped.
    const int sessionSeconds = static_cast<int>(std::floor(App().time().realtimeSinceStartup()));
    AddPlaytime(sessionSeconds - countedSessionSeconds);
    countedSessionSeconds = sessionSeconds;
    StopCoroutine(playtimeRoutine);
    playtimeRoutine = {};
}

// -----------------------------------------------------------------------------------------------
// The remote section

void NewRatingManager::AfterMetadataGrabbing(const RatingManagerMetaData& section) {
    ratingSystemIsOn = section.RatingSystemIsON;
    minCumulatedPlaytime = static_cast<float>(section.MinimumCumulatedPlaytime);
    minSessionPlaytime = static_cast<float>(section.MinimumSessionPlaytime);
    iOSAppleAppID = section.iOSAppleAppID.value_or("");
    _androidRatingSys = static_cast<AndroidRatingMethod>(section.androidRatingRequestMethod);
    _iOSRatingSys = static_cast<IosRatingMethod>(section.iOSRatingRequestMethod);
    resetCumulatedPlaytimeAfterRequest = section.resetCumulatedPlaytimeAfterRequest;
    rateUsBtnActionIsForced = section.forceRateUsBtnAction;
    forcedRateUsBtnActionType = static_cast<RateUsBtnAction>(section.rateUsBtnActionType);
    minAcceptableRating = section.minAcceptableAndroidStdRating;
    // Unknown numbers are kept (such a request shows nothing), but someone should hear of them.
    if (section.androidRatingRequestMethod < 0 || section.androidRatingRequestMethod > 3 ||
        section.iOSRatingRequestMethod < 0 || section.iOSRatingRequestMethod > 2 ||
        section.rateUsBtnActionType < 0 || section.rateUsBtnActionType > 3)
        App().log().Warning("The rating section names an unknown method or button action (android " +
                            std::to_string(section.androidRatingRequestMethod) + ", ios " +
                            std::to_string(section.iOSRatingRequestMethod) + ", button " +
                            std::to_string(section.rateUsBtnActionType) + "): such requests show nothing");
    // Only the in-app review needs preparing. Fetching its info early lets ShowInAppReview launch
    // straight away, and a section that arrives once the info is ready does not fetch it again.
    if (isAndroid && _androidRatingSys == AndroidRatingMethod::IN_APP_PopUp && !reviewInfoReady)
        StartCoroutine(RequestReviewInfo(kReviewInfoDelaySeconds));
    // Set after the fields above are filled, so it marks a section that has been applied in full.
    stateHasBeenDetected = true;
}

// -----------------------------------------------------------------------------------------------
// Requests

void NewRatingManager::RequestGameRating(std::function<void()> onDone, bool resetTimeScale,
                                         const RateUsBtnActionSettings* btnActionSettings) {
    // Button settings bypass this test, so such a request goes ahead even with the rating system
    // off or too little playtime. A refused request still runs onDone, so that a caller waiting
    // for it can go on.
    if (btnActionSettings == nullptr && !PlaytimeAllowsRequest()) {
        if (onDone) onDone();
        return;
    }
    // Kept in a member for RunRatingDone, which the dialog and in-app review paths call before
    // this method returns.
    onRatingDone = std::move(onDone);
    // Local copies let the button's action override the method for this one request, while the
    // section's choice stays in force for later ones.
    AndroidRatingMethod android = _androidRatingSys;
    IosRatingMethod ios = _iOSRatingSys;
    if (btnActionSettings != nullptr) {
        switch (btnActionSettings->actionType) {
            case RateUsBtnAction::Open_Store_Page:
                OpenAppStoresRatingDirectly();
                return;
            case RateUsBtnAction::Open_Standard_PopUp:
                android = AndroidRatingMethod::STANDARD_PopUp;
                ios = IosRatingMethod::STANDARD_PopUp;
                break;
            case RateUsBtnAction::Open_Begging_PopUp:
                android = AndroidRatingMethod::BEGGING_PopUp;
                ios = IosRatingMethod::BEGGING_PopUp;
                break;
            case RateUsBtnAction::Disable_Button:
                break;
        }
    }
    resetTimeScaleOnClose = resetTimeScale;
    App().trace().Record("rating", "request", {{"android", std::to_string(static_cast<int>(android))},
                                               {"ios", std::to_string(static_cast<int>(ios))}});
    if (isAndroid) {
        switch (android) {
            case AndroidRatingMethod::STANDARD_PopUp:
                ShowStarsPopUp();
                return;
            case AndroidRatingMethod::RATING_DIALOG_PopUp:
                ShowRatingDialog();
                return;
            case AndroidRatingMethod::BEGGING_PopUp:
                ShowBeggingPopUp(_gpBeggingUICanvasObj.Get(), resetCumulatedPlaytimeAfterRequest);
                return;
            case AndroidRatingMethod::IN_APP_PopUp:
                ShowInAppReview();
                return;
        }
        // Reached by a method number that matches no case above. Without this return an Android
        // request would run on into the iOS switch.
        return;
    }
    switch (ios) {
        case IosRatingMethod::STANDARD_PopUp:
            ShowStarsPopUp();
            return;
        case IosRatingMethod::RATING_DIALOG_iOSReview:
            ShowRatingDialog();
            return;
        case IosRatingMethod::BEGGING_PopUp:
            ShowBeggingPopUp(_beggingUICanvasObj.Get(), false);
            return;
    }
}

// The store page of this platform: on iOS the Android link would open nothing.
void NewRatingManager::OpenAppStoresRatingDirectly() { App().settings().OpenURL(StorePageAddress()); }

// Clears the stored total but leaves countedSessionSeconds alone, so that the seconds of this
// session already counted are not added a second time.
void NewRatingManager::ResetCumulatedPlaytime() { App().prefs().SetInt(kCumulatedPlaytimeKey, 0); }

// -----------------------------------------------------------------------------------------------
// Steps

bool NewRatingManager::PlaytimeAllowsRequest() const {
    const auto stored =
        static_cast<float>(StoredCounter(App().prefs(), kCumulatedPlaytimeKey).Get());
    // All three conditions must hold. With minimums of 600 s in total and 120 s in this session, a
    // stored 600 passes and 599 does not. The epsilon admits a session that falls short of its
    // minimum only by a rounding error. The stored total may lag behind the clock by the seconds
    // not yet added.
    return ratingSystemIsOn && minCumulatedPlaytime <= stored &&
           App().time().realtimeSinceStartup() + engine::kTimeEpsilon >= minSessionPlaytime;
}

void NewRatingManager::ShowRatingDialog() {
    // The reset and the callback follow the call directly: no result of the dialog is looked at,
    // so the playtime starts again whatever the player chooses.
    sdk::SimulatedRateBox::Of(App()).ShowRatingDialog();
    if (resetCumulatedPlaytimeAfterRequest) ResetCumulatedPlaytime();
    RunRatingDone();
}

void NewRatingManager::ShowInAppReview() {
    // If the early fetch has not delivered yet, a new one starts with no delay. The callback runs
    // in both cases without waiting for that fetch, so the caller is not held up by it.
    if (reviewInfoReady)
        LaunchReviewFlow();
    else
        StartCoroutine(RequestReviewInfo(0.0));
    RunRatingDone();
}

// The callback belongs to one request: it is taken before it runs, so a request it starts keeps
// its own.
void NewRatingManager::RunRatingDone() {
    std::function<void()> done = std::exchange(onRatingDone, nullptr);
    if (done) done();
}

std::string NewRatingManager::StorePageAddress() const {
    // Android's page is found by the application's own identifier, whereas the iOS page needs the
    // id that AfterMetadataGrabbing takes from the remote section.
    if (isAndroid) return kAndroidStorePage + App().settings().identifier();
    return kIosStorePage + iOSAppleAppID;
}

void NewRatingManager::SetPopUpShown(engine::GameObject* popUp, bool shown) {
    // Null is accepted because Awake passes its references unchecked, so a scene may leave out any
    // of the three pop-ups.
    if (popUp != nullptr) popUp->SetActive(shown);
}

}  // namespace wendrimar
