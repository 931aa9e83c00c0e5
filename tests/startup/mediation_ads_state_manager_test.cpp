/*
 * Checks how the state manager turns a saved state, or a section of settings handed to it, into a
 * running or suppressed mediation SDK. The fixture fills the preferences, loads a scene holding
 * the three managers and runs one frame of no length, so a test starts at time zero. A saved state
 * is applied 5 s later, while a section is handed over by the test at a moment of its choice.
 * Results are read from the SDK's call log, the managers and the preferences.
 */
#include "startup/mediation_ads_state_manager.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/files/preferences.h"
#include "engine/objects/application.h"
#include "engine/objects/application_settings.h"
#include "engine/objects/scene_manager.h"
#include "sdk/simulated_mediation_sdk.h"
#include "startup/ads_meta_data.h"
#include "startup/direct_ads_manager.h"
#include "startup/mediation_ads_manager.h"
#include "support/frames.h"

namespace wendrimar {
namespace {

using State = MediationAdsStateManager;

// The two ads managers and the state manager on one persistent object, with the simulated
// mediation SDK; `prepare` sets the device's store before anything starts.
struct AdsWorld {
    engine::Application app;
    // A pointer, because the SDK is installed in the constructor body, after the preferences have
    // been written.
    sdk::SimulatedMediationSdk* sdk = nullptr;

    template <class Prepare>
    explicit AdsWorld(Prepare prepare, float timeScale = 1.0f) {
        prepare(app.prefs());
        sdk = &sdk::SimulatedMediationSdk::Install(app);
        app.settings().SetReachable(false);  // the direct network's consent steps wait
        app.scenes().Register("Ads", [](engine::Application& a) {
            engine::GameObject& root = a.CreateGameObject("Root");
            root.AddComponent<MediationAdsManager>();
            root.AddComponent<DirectAdsManager>();
            root.AddComponent<MediationAdsStateManager>();
        });
        app.scenes().LoadScene("Ads");
        app.SetTimeScale(timeScale);
        // A frame of zero length brings the scene and its managers to life without moving the
        // clock, so the 5 s wait is counted from zero.
        app.RunFrame(0.0);
    }
    AdsWorld() : AdsWorld([](engine::Preferences&) {}) {}

    // Counts real seconds, so it also ends when the time scale is zero. Steps of 0.1 s do not add
    // up exactly, so the tests stop a little before or after a limit, at 4.9 or 5.2 s for the 5 s
    // one.
    void Run(double seconds, double dt = 0.1) {
        wendrimar::testing::RunForRealTime(app, seconds, dt);
    }
    State& state() { return *State::Instance(app); }
    MediationAdsManager& mediation() { return *MediationAdsManager::Instance(app); }
    DirectAdsManager& direct() { return *DirectAdsManager::Instance(app); }
};

// The smallest saved state the tests use: ads on, a cooldown of 45 s and no banner. Tests that
// need another value overwrite the key afterwards, so this has to run first.
void SaveAdsOn(engine::Preferences& prefs) {
    prefs.SetInt(State::PREF_CHECKIN_DONE, 1);
    prefs.SetString(State::PREF_COOLDOWN_VALUE, "45");
    prefs.SetString(State::PREF_LAST_SVD_BNNR_STATE, "false");
}

TEST(MediationAdsStateManagerTest, OnlyScreensNearFourToThreeCountAsTablets) {
    struct Case {
        int width, height;
        bool tablet;
    };
    // The ratio of width to height decides: 1024 by 768 is 1.33 and counts, 1280 by 1024 is 1.25
    // and does not. The pairs around 100 fix the edges, with 1.31 and 1.35 inside and 1.30 and
    // 1.36 outside. A height of zero must answer false.
    const Case cases[] = {{1024, 768, true}, {2340, 1080, false}, {1280, 1024, false},
                          {131, 100, true},  {135, 100, true},    {130, 100, false},
                          {136, 100, false}, {100, 0, false}};
    for (const Case& c : cases)
        EXPECT_EQ(State::IsTabletScreen(c.width, c.height), c.tablet) << c.width << "x" << c.height;
}

TEST(MediationAdsStateManagerTest, NothingStartsWithoutASavedStateOrTheDocument) {
    AdsWorld world;
    // Well past the 5 s at which a saved state would have been applied.
    world.Run(8.0);
    EXPECT_EQ(world.sdk->CountCalls("Init"), 0u);
}

TEST(MediationAdsStateManagerTest, ASavedDirectBannerGoesToTheDirectNetworkAtItsPosition) {
    AdsWorld world([](engine::Preferences& prefs) {
        SaveAdsOn(prefs);
        // Written with a capital, unlike the other stored values, and still has to be read as on.
        prefs.SetString(State::PREF_LAST_SVD_BNNR_STATE, "True");
        prefs.SetInt(State::PREF_LAST_SVD_BNNR_PROVIDER, 1);
        prefs.SetInt(State::PREF_LAST_SVD_DIRECT_BNNR_POS, 6);
    });
    world.Run(4.9);
    EXPECT_EQ(world.sdk->CountCalls("Init"), 0u) << "applied before the 5 s";
    world.Run(0.3);
    EXPECT_EQ(world.sdk->CountCalls("Init"), 1u);
    // The mediation SDK starts all the same; only the banner goes to the other network.
    EXPECT_FALSE(world.mediation().ShowMediationBanner());
    EXPECT_TRUE(world.direct().isBannerWanted());
    EXPECT_EQ(world.direct().bannerPosition, 6);
    EXPECT_FLOAT_EQ(world.mediation().InterstitialsCooldown(), 45.0f);
}

TEST(MediationAdsStateManagerTest, ADocumentWithinTheFirstSecondsAppliesTwiceAndStartsOnce) {
    AdsWorld world(SaveAdsOn);
    AdsMetaData section;
    section.AdsAreON = true;
    section.InterstitialCoolDown = 30.0f;
    section.BannerStateIsON = true;
    world.Run(1.0);
    // Comes at 1 s, ahead of the saved state's turn at 5 s. The section's values must replace the
    // stored ones, or the later pass would bring back the 45 s cooldown and switch the banner off.
    world.state().AfterMetadataGrabbing(section);
    world.Run(6.0);
    EXPECT_EQ(world.sdk->CountCalls("Init"), 1u);
    EXPECT_TRUE(world.mediation().ShowMediationBanner());
    EXPECT_EQ(world.app.prefs().GetString(State::PREF_COOLDOWN_VALUE), "30");
    EXPECT_EQ(world.app.prefs().GetString(State::PREF_LAST_SVD_BNNR_STATE), "true");
}

// The section's position code is the mediation network's own: 1 top, 2 bottom. Any other code
// puts the banner where it goes by default, the top, and says so in the log.
TEST(MediationAdsStateManagerTest, TheMediationBannerGoesWhereItsCodeSays) {
    struct Case {
        int code;
        sdk::BannerPosition position;
        bool logged;
    };
    const Case cases[] = {{1, sdk::BannerPosition::Top, false},
                          {2, sdk::BannerPosition::Bottom, false},
                          {0, sdk::BannerPosition::Top, true},
                          {3, sdk::BannerPosition::Top, true},
                          {-1, sdk::BannerPosition::Top, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // The store is empty, so the section alone starts the ads and decides the position.
        AdsWorld world;
        AdsMetaData section;
        section.AdsAreON = true;
        section.BannerStateIsON = true;
        section.MediationBannerPos = c.code;
        world.state().AfterMetadataGrabbing(section);
        world.Run(2.0);
        EXPECT_EQ(world.state().MediationBannerPosition(), c.position);
        ASSERT_EQ(world.sdk->CountCalls("LoadBanner"), 1u);
        EXPECT_EQ(world.sdk->bannerPosition(), c.position);
        EXPECT_EQ(world.app.log().Contains("MediationBannerPos " + std::to_string(c.code) + " is no banner position"),
                  c.logged);
    }
}

// The stored cooldown is read in the invariant format; anything else is the default, and the
// mediation ads still start.
TEST(MediationAdsStateManagerTest, AStoredCooldownThatIsNoNumberFallsBackToTheDefault) {
    struct Case {
        const char* stored;
        float cooldown;
    };
    // Only a point separates decimals. A comma makes the whole text invalid: it is not read as 45
    // or 455 but gives the default of 90.
    const Case cases[] = {{"45.5", 45.5f}, {"45,5", 90.0f}, {"abc", 90.0f}};
    for (const Case& c : cases) {
        AdsWorld world([&c](engine::Preferences& prefs) {
            SaveAdsOn(prefs);
            prefs.SetString(State::PREF_COOLDOWN_VALUE, c.stored);
        });
        world.Run(5.2);
        EXPECT_FLOAT_EQ(world.mediation().InterstitialsCooldown(), c.cooldown) << c.stored;
        EXPECT_EQ(world.sdk->CountCalls("Init"), 1u) << c.stored;
    }
}

// Ads off after a saved state: twenty passes over ten seconds of real time, whatever the time
// scale; the saved state is forgotten and a start-up completing meanwhile leaves ads off.
TEST(MediationAdsStateManagerTest, AdsTurnedOffAfterASavedStateStayOffForTheRun) {
    for (float timeScale : {1.0f, 0.0f}) {
        AdsWorld world(SaveAdsOn, timeScale);
        // Must be set before the saved state is applied at 5 s, because that is when the SDK is
        // started. Its answer then falls among the passes that turn the ads off.
        world.sdk->SetInitDelay(7.0);
        world.Run(5.2);  // the saved state applied: the SDK starts, answering at 12 s
        AdsMetaData section;
        section.AdsAreON = false;
        section.DisableAdsEvenWithStatePrefSaved = true;
        // Removes the first Init from the log, so the zero expected at the end means that no
        // second start was tried.
        world.sdk->ClearLog();
        world.state().AfterMetadataGrabbing(section);
        // Twelve seconds cover both the ten seconds of passes, twenty at half-second intervals,
        // and the SDK's start-up answer at 12 s on the clock.
        world.Run(12.0);
        EXPECT_EQ(world.sdk->CountCalls("HideBanner"), 20u) << timeScale;
        EXPECT_FALSE(world.app.prefs().HasKey(State::PREF_CHECKIN_DONE)) << timeScale;
        EXPECT_TRUE(world.state().adsInitBlocked) << timeScale;
        EXPECT_FALSE(world.mediation().AreAdsInitialized()) << timeScale;
        // Even a direct request to apply the saved state must not start the ads again while they
        // are blocked.
        world.state().ApplySavedAdsState();
        world.Run(1.0);
        EXPECT_EQ(world.sdk->CountCalls("Init"), 0u) << timeScale;
    }
}

TEST(MediationAdsStateManagerTest, AdsOffWithoutTheSuppressionSwitchChangesNothing) {
    AdsWorld world(SaveAdsOn);
    AdsMetaData section;
    section.AdsAreON = false;
    section.DisableAdsEvenWithStatePrefSaved = false;
    world.Run(1.0);  // started: the saved state's apply is pending
    world.state().AfterMetadataGrabbing(section);
    // Reaches 7 s, past the pending apply at 5 s, which is what makes the single Init below
    // appear.
    world.Run(6.0);
    EXPECT_TRUE(world.app.prefs().HasKey(State::PREF_CHECKIN_DONE));
    EXPECT_FALSE(world.state().adsInitBlocked);
    EXPECT_EQ(world.sdk->CountCalls("HideBanner"), 0u);
    EXPECT_EQ(world.sdk->CountCalls("Init"), 1u) << "the pending start-up apply still starts them";
}

}  // namespace
}  // namespace wendrimar
