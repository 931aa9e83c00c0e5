/*
 * Builds a small running game around the rating objects, so that a test can drive them by time and
 * clicks and read the result from the widgets, the preferences or the manager. The constructor
 * sets the identifier and platform, loads a menu scene and runs it until its objects have started.
 * From then on Run() moves the clock, while the const queries look objects up by path at each
 * call. A test that needs ads builds the second type on the same application afterwards, and the
 * world must outlive it because it holds references into that application.
 */
#pragma once

#include <string>

#include "content/rating_systems.h"
#include "engine/files/preferences.h"
#include "engine/objects/application.h"
#include "engine/objects/game_object.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/ui_driver.h"
#include "publishing/new_rating_manager.h"
#include "publishing/rate_us_btn_manager.h"
#include "publishing/rating_manager_meta_data.h"
#include "sdk/simulated_mediation_sdk.h"
#include "sdk/simulated_rate_box.h"
#include "startup/mediation_ads_manager.h"

namespace wendrimar::testing {

// The menu's rating objects, from the scene's own factory: the manager with its three pop-ups on
// a kept object, and the rate-us button on a panel.
class RatingTestWorld {
public:
    static constexpr const char* kIdentifier = "com.example.wendrimar";

    explicit RatingTestWorld(engine::RuntimePlatform platform = engine::RuntimePlatform::Android,
                             bool withRateUsButton = true) {
        app.settings().SetIdentifier(kIdentifier);
        app.settings().SetPlatform(platform);
        // Captured by value because the registered builder outlives the constructor's parameter.
        app.scenes().Register("Menu", [withRateUsButton](engine::Application& a) {
            RatingSystems::AddTo(a);
            if (withRateUsButton)
                RatingSystems::AddRateUsButton(a, &a.CreateGameObject("MenuPanel").transform());
        });
        app.scenes().LoadScene("Menu");
        // Both frames last 0 s, so loading and starting add nothing to the clock or to any
        // playtime.
        app.RunFrame(0.0);  // the load
        app.RunFrame(0.0);  // the starts
        // Looked up only now because the manager does not exist until the load frame has built the
        // scene.
        rating = NewRatingManager::Instance(app);
    }

    // A section that lets every automatic request through at once.
    static RatingManagerMetaData OpenSection() {
        RatingManagerMetaData section;
        section.RatingSystemIsON = true;
        section.MinimumCumulatedPlaytime = 0;
        section.MinimumSessionPlaytime = 0;
        section.iOSAppleAppID = "6450000000";
        section.minAcceptableAndroidStdRating = 3;
        return section;
    }

    void Run(double seconds, double dt = 0.1) {
        // Unscaled time keeps the loop moving even when a pop-up sets the time scale to 0. The
        // 1e-9 absorbs rounding: ten steps of 0.1 add up to 0.9999999999999999, which would
        // otherwise cost an eleventh frame. A span that is no multiple of dt runs over, so 0.25 s
        // takes three frames.
        const double end = app.time().unscaledTime + seconds;
        while (app.time().unscaledTime + 1e-9 < end) app.RunFrame(dt);
    }
    engine::GameObject* Find(const std::string& path) const { return engine::UiDriver(app).FindObject(path); }
    bool Shown(const std::string& path) const { return engine::UiDriver(app).IsShown(path); }
    bool StarsShown() const { return Shown("Rating/RatingPopUp"); }
    bool BeggingShown() const { return Shown("Rating/BeggingPopUp") || Shown("Rating/GpBeggingPopUp"); }
    // The driver's result is dropped, so a test learns whether the click worked only from its
    // effect.
    void Click(const std::string& path) { engine::UiDriver(app).Click(path); }
    engine::Button* RateUsButton() const {
        // Null when the world was built without the rate-us button.
        engine::GameObject* go = Find("MenuPanel/RateUsBtn");
        return go != nullptr ? go->GetComponent<engine::Button>() : nullptr;
    }
    RateUsBtnManager* RateUs() const {
        engine::GameObject* go = Find("MenuPanel/RateUsBtn");
        return go != nullptr ? go->GetComponent<RateUsBtnManager>() : nullptr;
    }
    // A playtime that was never stored reads as 0, the same as a stored 0.
    int StoredPlaytime() const { return app.prefs().GetInt(NewRatingManager::kCumulatedPlaytimeKey, 0); }
    std::string AndroidStorePage() const { return std::string("market://details?id=") + kIdentifier; }

    // Mutable so that the const queries can hand it to a UiDriver and read its preferences.
    mutable engine::Application app;
    NewRatingManager* rating = nullptr;
};

// A running mediation SDK with an interstitial ready at once and no cooldown; each ad lasts 2 s.
struct RatingAds {
    // Declared before the manager because members are initialised in this order: the SDK is
    // installed before the component is added.
    sdk::SimulatedMediationSdk& sdk;
    MediationAdsManager& manager;

    explicit RatingAds(RatingTestWorld& world)
        : sdk(sdk::SimulatedMediationSdk::Install(world.app)),
          manager(world.app.CreateGameObject("MediationAdsManager").AddComponent<MediationAdsManager>()) {
        // The delays and the cooldown are set before InitMediationAds(), so the first
        // initialisation and load already use them.
        sdk.SetInitDelay(0.0);
        sdk.SetLoadDelay(0.0);
        sdk.SetAdDuration(2.0);
        manager.SetInterstitialsCooldown(0.0f);
        manager.InitMediationAds();
        // These 0.06 s let the initialisation and the first load finish before the constructor
        // returns.
        for (int i = 0; i < 3; ++i) world.app.RunFrame(0.02);
    }
};

}  // namespace wendrimar::testing
