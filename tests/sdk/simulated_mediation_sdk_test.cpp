/*
 * Drives the simulated mediation SDK through initialising, loading and showing ads, and checks the
 * reports it sends back. The result of a load or a show arrives in a later frame, so the tests run
 * frames between the call and the check. The order is Init, load, show: a load before Init and a
 * show with nothing loaded both end in a failure report. Delays count in real time, which lets
 * them pass while the game's time scale is 0.
 */
#include "sdk/simulated_mediation_sdk.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/objects/application.h"
#include "engine/objects/scene_manager.h"
#include "support/frames.h"

namespace sdk {
namespace {

using Outcome = SimulatedMediationSdk::Outcome;

constexpr double kFrame = 0.5;  // exact in binary: real time adds up to whole seconds

class SimulatedMediationSdkTest : public ::testing::Test {
protected:
    // Both delays are 0 here, so an answer comes with the next frame; tests that measure a delay
    // set their own.
    SimulatedMediationSdkTest() : sdk(SimulatedMediationSdk::Install(app)) {
        sdk.SetInitDelay(0.0);
        sdk.SetLoadDelay(0.0);
    }

    void Frames(int count) {
        wendrimar::testing::RunFrames(app, count, kFrame);
    }
    // Uses unscaled time so that it also ends while the game is paused.
    void RunUntil(double realTime) {
        while (app.time().unscaledTime + 1e-9 < realTime) app.RunFrame(kFrame);
    }
    void Initialise() {
        sdk.Init("key", {AdUnit::RewardedVideo, AdUnit::Interstitial, AdUnit::Banner});
        Frames(1);
    }
    std::vector<std::string> ReportNames() const {
        std::vector<std::string> names;
        for (const auto& report : sdk.Reports()) names.push_back(report.name);
        return names;
    }

    // Has to stay declared before sdk: members are initialised in this order, and sdk is bound to
    // what Install returns for this application.
    engine::Application app;
    SimulatedMediationSdk& sdk;
};

TEST_F(SimulatedMediationSdkTest, InstallsOneSdkPerApplicationThatSurvivesSceneLoads) {
    // A second Install returns the SDK already there, while Installed just looks and gives null
    // for an application without one.
    EXPECT_EQ(&SimulatedMediationSdk::Install(app), &sdk);
    EXPECT_EQ(MediationSdk::Installed(app), &sdk);
    app.scenes().Register("Next", [](engine::Application&) {});
    app.scenes().LoadScene("Next");
    Frames(1);
    EXPECT_EQ(MediationSdk::Installed(app), &sdk);

    engine::Application other;
    EXPECT_EQ(MediationSdk::Installed(other), nullptr);
}

TEST_F(SimulatedMediationSdkTest, LoadsTakeTheirDelayInRealTimeWhileTheGameIsPaused) {
    sdk.SetLoadDelay(2.0);
    app.SetTimeScale(0.0f);
    Initialise();
    // Taken after the initialising frame, so the delay is measured from the load itself: not ready
    // at 1.5 s, ready in the frame that reaches 2.0 s.
    const double asked = app.time().unscaledTime;
    sdk.LoadInterstitial();
    RunUntil(asked + 1.5);
    EXPECT_FALSE(sdk.IsInterstitialReady());
    RunUntil(asked + 2.0);
    EXPECT_TRUE(sdk.IsInterstitialReady());
    EXPECT_EQ(sdk.CountReports("interstitial ready"), 1u);
}

TEST_F(SimulatedMediationSdkTest, LoadsFailWithoutFillOrBeforeInitialisation) {
    std::vector<AdError> failures;
    sdk.interstitialLoadFailed.AddListener(sdk, [&](AdError e) { failures.push_back(e); });
    // Init has not run, so this request ends in a failure report with its own code; it is not kept
    // back and retried once Init is done.
    sdk.LoadInterstitial();
    Frames(1);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].code, SimulatedMediationSdk::kNotInitialized);

    Initialise();
    sdk.SetFill(AdUnit::Interstitial, false);
    sdk.LoadInterstitial();
    sdk.LoadRewardedVideo();
    Frames(1);
    ASSERT_EQ(failures.size(), 2u);
    EXPECT_EQ(failures[1].code, SimulatedMediationSdk::kNoFill);
    EXPECT_FALSE(sdk.IsInterstitialReady());
    EXPECT_TRUE(sdk.IsRewardedVideoAvailable()) << "fill is set per format";

    // Without a format the switch reaches beyond the interstitial: the banner load fails too.
    sdk.SetFill(false);
    sdk.LoadBanner(BannerSize::Standard(), BannerPosition::Bottom);
    Frames(1);
    EXPECT_EQ(sdk.CountReports("banner load failed"), 1u);
}

TEST_F(SimulatedMediationSdkTest, ALoadAlreadyUnderWayIsNotStartedTwice) {
    sdk.SetLoadDelay(1.0);
    Initialise();
    sdk.LoadRewardedVideo();
    sdk.LoadRewardedVideo();
    // Three frames make 1.5 s, past the 1 s load. Both calls are logged, but the second joins the
    // load under way, so a single report comes.
    Frames(3);
    EXPECT_EQ(sdk.CountCalls("LoadRewardedVideo"), 2u);
    EXPECT_EQ(sdk.CountReports("rewarded available"), 1u);
}

struct ShowCase {
    AdUnit unit;
    Outcome outcome;
    std::vector<std::string> reports;
    double lastReportAfter;  // seconds after the show
};

TEST_F(SimulatedMediationSdkTest, EachOutcomeSendsItsReportsInOrderAndOnTime) {
    // Completed closes after the full 6 s, ClosedEarly after 2 s, and a failed show reports in the
    // next frame, 0.5 s later. An interstitial closed early still reports shown; a rewarded video
    // closed early leaves out the earned report.
    const std::vector<ShowCase> cases = {
        {AdUnit::Interstitial,
         Outcome::Completed,
         {"interstitial opened", "interstitial shown", "interstitial closed"},
         6.0},
        {AdUnit::Interstitial,
         Outcome::ClosedEarly,
         {"interstitial opened", "interstitial shown", "interstitial closed"},
         2.0},
        {AdUnit::Interstitial, Outcome::ShowFailed, {"interstitial show failed"}, 0.5},
        {AdUnit::RewardedVideo,
         Outcome::Completed,
         {"rewarded opened", "rewarded earned", "rewarded closed"},
         6.0},
        {AdUnit::RewardedVideo, Outcome::ClosedEarly, {"rewarded opened", "rewarded closed"}, 2.0},
        {AdUnit::RewardedVideo, Outcome::ShowFailed, {"rewarded show failed"}, 0.5},
    };
    for (const ShowCase& c : cases) {
        SCOPED_TRACE(std::string(ToString(c.unit)) + " " + ToString(c.outcome));
        // A new application per case keeps the ads, logs and clock of one case out of the next.
        engine::Application world;
        auto& ads = SimulatedMediationSdk::Install(world);
        ads.SetInitDelay(0.0);
        ads.SetLoadDelay(0.0);
        ads.SetAdDuration(6.0);
        ads.SetEarlyCloseAfter(2.0);
        world.SetTimeScale(0.0f);
        ads.Init("key", {});
        world.RunFrame(kFrame);
        c.unit == AdUnit::Interstitial ? ads.LoadInterstitial() : ads.LoadRewardedVideo();
        world.RunFrame(kFrame);
        // Drops the init and load reports, so the list compared below holds just those of the
        // show.
        ads.ClearLog();

        ads.SetNextShowOutcome(c.outcome);
        const double shown = world.time().unscaledTime;
        c.unit == AdUnit::Interstitial ? ads.ShowInterstitial() : ads.ShowRewardedVideo();
        EXPECT_TRUE(ads.Reports().empty()) << "reports wait for a later frame";
        while (world.time().unscaledTime < shown + 10.0) world.RunFrame(kFrame);

        std::vector<std::string> names;
        for (const auto& report : ads.Reports()) names.push_back(report.name);
        EXPECT_EQ(names, c.reports);
        ASSERT_FALSE(ads.Reports().empty());
        // An exact comparison works because 0.5 s steps add up without rounding. The 10 s window
        // runs beyond the longest ad of 6 s, so a stray later report would show up in the list
        // above.
        EXPECT_DOUBLE_EQ(ads.Reports().back().realTime - shown, c.lastReportAfter);
        EXPECT_FALSE(ads.IsShowing());
        EXPECT_FALSE(ads.IsInterstitialReady());
        EXPECT_FALSE(ads.IsRewardedVideoAvailable()) << "a shown ad is used up";
    }
}

TEST_F(SimulatedMediationSdkTest, TheNextOutcomeAppliesOnceThenTheDefaultReturns) {
    ASSERT_EQ(ParseOutcome("closed-early"), Outcome::ClosedEarly);
    ASSERT_EQ(ParseOutcome("Closed early"), std::nullopt);
    Initialise();
    sdk.SetAdDuration(1.0);
    sdk.SetNextShowOutcome(Outcome::ClosedEarly);
    // The first pass closes early and earns nothing; the second falls back to Completed and earns,
    // which gives one earned and two closed. Each pass loads again, since a show uses up the ad.
    for (int show = 0; show < 2; ++show) {
        sdk.LoadRewardedVideo();
        Frames(1);
        sdk.ShowRewardedVideo();
        Frames(6);
    }
    EXPECT_EQ(sdk.CountReports("rewarded earned"), 1u);
    EXPECT_EQ(sdk.CountReports("rewarded closed"), 2u);
}

TEST_F(SimulatedMediationSdkTest, ShowingWithNothingLoadedFailsToShow) {
    Initialise();
    std::vector<AdError> failures;
    sdk.rewardedShowFailed.AddListener(sdk, [&](AdError e) { failures.push_back(e); });
    sdk.ShowRewardedVideo();
    Frames(1);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].code, SimulatedMediationSdk::kNothingToShow);
    EXPECT_EQ(sdk.CountReports("interstitial show failed"), 0u);
}

TEST_F(SimulatedMediationSdkTest, ABannerShowsWhenLoadedAndFollowsDisplayAndHide) {
    Initialise();
    BannerSize size = BannerSize::Standard();
    size.SetAdaptive(true);
    sdk.LoadBanner(size, BannerPosition::Top);
    EXPECT_FALSE(sdk.IsBannerVisible());
    Frames(1);
    // No DisplayBanner is needed after LoadBanner: the banner appears by itself once it is loaded.
    EXPECT_TRUE(sdk.IsBannerVisible());
    EXPECT_EQ(sdk.bannerSize(), size);
    EXPECT_EQ(sdk.bannerPosition(), BannerPosition::Top);
    sdk.HideBanner();
    EXPECT_FALSE(sdk.IsBannerVisible());
    sdk.DisplayBanner();
    EXPECT_TRUE(sdk.IsBannerVisible());

    sdk.ClickAd();
    Frames(1);
    EXPECT_EQ(ReportNames().back(), "banner screen presented");
}

TEST_F(SimulatedMediationSdkTest, EveryCallIsLoggedAndTracedWithoutTheAppKey) {
    sdk.SetMetaData("Vungle_coppa", "false");
    sdk.SetConsent(true);
    sdk.Init("secret-app-key", {AdUnit::RewardedVideo, AdUnit::Interstitial, AdUnit::Banner});
    sdk.SetPaused(true);
    Frames(1);

    std::vector<std::string> calls;
    for (const auto& call : sdk.Calls()) calls.push_back(call.ToString());
    EXPECT_EQ(calls, (std::vector<std::string>{
                         "SetMetaData(Vungle_coppa, false)", "SetConsent(true)",
                         "Init(<app key>, RewardedVideo Interstitial Banner)", "SetPaused(true)"}));
    EXPECT_EQ(sdk.appKey(), "secret-app-key");
    EXPECT_TRUE(sdk.IsPaused());

    const auto traced = app.trace().EventsOfKind("ad");
    ASSERT_EQ(traced.size(), 5u);  // four calls and the init report
    EXPECT_EQ(traced[0].text, "mediation SetMetaData(Vungle_coppa, false)");
    EXPECT_EQ(traced[4].text, "mediation reports init completed");
    // The search covers the whole trace, texts and fields alike, not just the ad events. The SDK
    // keeps the real key for appKey, but its call log shows a placeholder instead.
    for (const auto& event : app.trace().Events()) {
        EXPECT_EQ(event.text.find("secret-app-key"), std::string::npos);
        for (const auto& [name, value] : event.fields)
            EXPECT_EQ(value.find("secret-app-key"), std::string::npos);
    }
}

}  // namespace
}  // namespace sdk
