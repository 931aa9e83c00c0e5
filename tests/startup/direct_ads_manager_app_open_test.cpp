/*
 * Drives the direct ads manager against a simulated ad network and checks app-open ads, banners
 * and the thread its reports arrive on. A test builds a DirectWorld, hands over a metadata section
 * through Apply, which also runs frames so that the network can start and load, then acts and
 * counts the calls the network recorded. Two clocks are at work: frame time, moved by Run, brings
 * the network's answers, while the local clock, moved by clockOffset, decides when an ad expires.
 * Remote banner data is handed over before Apply, and a banner appears only after frames have run
 * for its load.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include "engine/files/preferences.h"
#include "engine/objects/application.h"
#include "sdk/simulated_direct_ads_sdk.h"
#include "startup/app_open_ads_meta_data.h"
#include "startup/direct_ads_manager.h"
#include "startup/mediation_ads_state_manager.h"

namespace wendrimar {
namespace {

// At 0.02 s a frame, the two seconds in Apply are about a hundred frames.
constexpr double kFrame = 0.02;
// "wendrimar/direct/app-open/remote" and "wendrimar/direct/banner/remote", enciphered.
constexpr const char* kRemoteAppOpenUnit =
    "O30EOjs2E6jra2Q7z3x/GjEUYzSs3SXc2mO2zSM452hFlWNfjTFYBMDiOz+LT0Pj";
constexpr const char* kRemoteBannerUnit = "O30EOjs2E6jra2Q7z3x/GouJrxWq2YYlmICMgyd3Zyc=";

// The direct ads manager alone on an object that survives loads, online, with the device's clock
// under the test's hand: `clockOffset` is added to a fixed start.
struct DirectWorld {
    engine::Application app;
    // Read again each time the clock is asked, so a test can move the date between two checks
    // without running a frame.
    std::chrono::milliseconds clockOffset{0};

    DirectWorld() {
        // The lambda keeps a pointer to this world, so the world has to stay where it was built; a
        // copy's clock would still follow the first one's offset.
        app.localClock().SetSource(
            [this] { return engine::LocalClock::DefaultStart() + clockOffset; });
        app.CreateGameObject("Services").AddComponent<DirectAdsManager>();
        app.RunFrame(kFrame);
    }
    DirectAdsManager& direct() { return *DirectAdsManager::Instance(app); }
    sdk::SimulatedDirectAdsSdk& network() { return sdk::SimulatedDirectAdsSdk::Of(app); }
    void Run(double seconds) {
        // Five steps of 0.02 may add up to a hair under 0.1. Taking 1e-9 off the end keeps such
        // rounding from costing a sixth frame.
        const double end = app.time().unscaledTime + seconds - 1e-9;
        while (app.time().unscaledTime < end) app.RunFrame(kFrame);
    }
    // The document's app-open section arrives; the network starts and an ad loads.
    void Apply(const AppOpenAdsMetaData& section, bool bannerWanted = false) {
        direct().AfterMetadataGrabbing(section, bannerWanted);
        Run(2.0);
    }
    std::size_t Shows() const {
        // The cast is needed because network() is not const; the call here only counts.
        return const_cast<DirectWorld*>(this)->network().CountCalls("AppOpenAd.Show");
    }
    // Compares the whole text, so a trace line with anything added to it does not match.
    bool TraceHas(const std::string& text) const {
        for (const auto& e : app.trace().EventsOfKind("ads"))
            if (e.text == text) return true;
        return false;
    }
};

AppOpenAdsMetaData AppOpenOn() {
    AppOpenAdsMetaData section;
    section.ActivateAppOpenAds = true;
    return section;
}

TEST(DirectAdsAppOpenTest, AnAdIsAvailableUntilFourHoursAfterItsLoadAndNotAtFourHours) {
    DirectWorld w;
    // The two seconds run here leave the local clock where it was, since only clockOffset moves
    // it. The load therefore counts as made exactly at the start time.
    w.Apply(AppOpenOn());
    ASSERT_TRUE(w.direct().hasAppOpenAd());
    using std::chrono::hours;
    using std::chrono::seconds;
    // The ad loaded at the clock's start plus nothing: its expiry is exactly four hours later.
    EXPECT_EQ(w.direct().AppOpenAdExpireTime(), engine::LocalClock::DefaultStart() + hours(4));
    w.clockOffset = hours(4) - seconds(1);
    EXPECT_TRUE(w.direct().IsAppOpenAdAvailable());
    // The boundary itself is already too late: an ad is valid while the time is before its expiry,
    // not when it equals it.
    w.clockOffset = hours(4);
    EXPECT_FALSE(w.direct().IsAppOpenAdAvailable());
    // Expired: not shown on a return to the foreground, and not replaced by that return.
    w.app.SetApplicationPause(true);
    w.app.SetApplicationPause(false);
    w.Run(0.5);
    EXPECT_EQ(w.Shows(), 0u);
    // The one load is the one from Apply; a second would mean the return had fetched a
    // replacement.
    EXPECT_EQ(w.network().CountCalls("LoadAppOpenAd"), 1u);
}

TEST(DirectAdsAppOpenTest, AReturnToTheForegroundShowsAValidAdEvenRightAfterTheMenuShowedOne) {
    DirectWorld w;
    w.Apply(AppOpenOn());
    w.direct().ShowAppOpenAd();  // as the menu does
    w.Run(4.5);                  // watched, closed, the next one loaded
    ASSERT_EQ(w.Shows(), 1u);
    // Without a valid ad in hand the return below would have nothing to show, and the count would
    // say nothing about the rule under test.
    ASSERT_TRUE(w.direct().IsAppOpenAdAvailable());
    w.app.SetApplicationPause(true);
    w.Run(0.1);
    EXPECT_EQ(w.Shows(), 1u) << "going to the background shows nothing";
    w.app.SetApplicationPause(false);
    w.Run(0.1);
    // One show came from the direct call and one from the return, with no minimum interval
    // enforced between them.
    EXPECT_EQ(w.Shows(), 2u);
    EXPECT_TRUE(w.TraceHas("App open ad full screen content opened."));
}

TEST(DirectAdsAppOpenTest, WithAppOpenAdsOffNothingShowsThoughTheBannerStartedTheNetwork) {
    DirectWorld w;
    AppOpenAdsMetaData off;
    off.ActivateAppOpenAds = false;
    // The wanted banner is what starts the network here, as the app-open section is off.
    w.Apply(off, /*bannerWanted=*/true);
    EXPECT_TRUE(w.direct().isSdkInitialized());
    EXPECT_TRUE(w.direct().hasAppOpenAd()) << "an ad may still load";
    // Both ways to a show are tried, the direct call and the return from the background; the
    // loaded ad must stay unused in each.
    w.direct().ShowAppOpenAd();
    w.app.SetApplicationPause(true);
    w.app.SetApplicationPause(false);
    w.Run(0.5);
    EXPECT_EQ(w.Shows(), 0u);
    EXPECT_FALSE(w.app.prefs().HasKey(DirectAdsManager::kAppOpenRegisteredPrefKey));
}

// One metadata section and the load it should lead to. The flag picks the unit: when false, the
// remote unit is ignored even if it is present and valid.
struct UnitCase {
    const char* name;
    bool intelCoreI10;
    std::optional<std::string> remoteUnit;
    const char* loadCall;  // none: nothing requested
};

// With the flag on there is no falling back: a null or unreadable remote unit means no request at
// all, not a request for the built-in unit.
TEST(DirectAdsAppOpenTest, TheRemoteUnitReplacesTheBuiltInOneForTheNextLoadOnlyWhenItDeciphers) {
    const UnitCase cases[] = {
        {"built in", false, kRemoteAppOpenUnit, "LoadAppOpenAd(wendrimar/direct/app-open/main)"},
        {"remote", true, kRemoteAppOpenUnit, "LoadAppOpenAd(wendrimar/direct/app-open/remote)"},
        {"remote null", true, std::nullopt, nullptr},
        {"remote garbage", true, "not a cipher text", nullptr},
    };
    for (const UnitCase& c : cases) {
        // A new world for each case starts the call counts at zero.
        DirectWorld w;
        AppOpenAdsMetaData section = AppOpenOn();
        section.intelCoreI10 = c.intelCoreI10;
        section.alienWareOpenArm = c.remoteUnit;
        w.Apply(section);
        if (c.loadCall != nullptr) {
            // The arguments are part of the text counted, so this proves which unit was asked for
            // and not just that a load took place.
            EXPECT_EQ(w.network().CountCalls(c.loadCall), 1u) << c.name;
            EXPECT_TRUE(w.direct().hasAppOpenAd()) << c.name;
        } else {
            EXPECT_EQ(w.network().CountCalls("LoadAppOpenAd"), 0u) << c.name;
            EXPECT_FALSE(w.direct().hasAppOpenAd()) << c.name;
        }
    }
}

TEST(DirectAdsAppOpenTest, ASwitchedUnitIsUsedFromTheLoadAfterTheSwitch) {
    DirectWorld w;
    w.Apply(AppOpenOn());
    AppOpenAdsMetaData remote = AppOpenOn();
    remote.intelCoreI10 = true;
    remote.alienWareOpenArm = kRemoteAppOpenUnit;
    w.direct().AfterMetadataGrabbing(remote, false);  // the network is ready: no new start
    w.Run(0.5);
    // The ad already loaded from the built-in unit is kept; the new unit alone causes no load.
    EXPECT_EQ(w.network().CountCalls("LoadAppOpenAd(wendrimar/direct/app-open/remote)"), 0u);
    // Showing uses up the old ad, and its closing brings on the load that first uses the remote
    // unit.
    w.direct().ShowAppOpenAd();
    w.Run(4.5);  // closed: the next load
    EXPECT_EQ(w.network().CountCalls("LoadAppOpenAd(wendrimar/direct/app-open/remote)"), 1u);
}

struct BannerCase {
    const char* name;
    bool useRemoteUnit;
    std::optional<std::string> unit;
    bool shown;
};

TEST(DirectAdsBannerTest, ABannerNeedsAUnitThatDeciphers) {
    const BannerCase cases[] = {
        {"built-in empty unit", false, kRemoteBannerUnit, false},
        {"remote null unit", true, std::nullopt, false},
        {"remote unit", true, kRemoteBannerUnit, true},
    };
    for (const BannerCase& c : cases) {
        DirectWorld w;
        // Given before Apply, so the unit is known by the time the banner is asked for. A unit
        // passed with the flag false is not used, as the first case shows.
        w.direct().SetSpecialDirectRemoteData(c.useRemoteUnit, c.unit, true);
        w.Apply(AppOpenAdsMetaData{}, /*bannerWanted=*/true);
        // Position 6 is what the recorded CreateBannerView call below reports as Center.
        w.direct().bannerPosition = 6;
        w.direct().InitializeAndShowBannerAd();
        w.Run(2.0);
        EXPECT_EQ(w.direct().isBannerShown(), c.shown) << c.name;
        EXPECT_EQ(w.network().IsBannerOnScreen(), c.shown) << c.name;
        // Without a usable unit the manager stops before creating a view, rather than creating one
        // that stays empty.
        EXPECT_EQ(w.network().CountCalls("CreateBannerView"), c.shown ? 1u : 0u) << c.name;
        if (c.shown) {
            EXPECT_EQ(w.network().CountCalls(
                          "CreateBannerView(wendrimar/direct/banner/remote, 320x50, Center)"),
                      1u);
        }
    }
}

TEST(DirectAdsBannerTest, LoadingTheBannerAgainHooksItsEventsOnce) {
    DirectWorld w;
    w.direct().SetSpecialDirectRemoteData(true, kRemoteBannerUnit, true);
    w.Apply(AppOpenAdsMetaData{}, true);
    w.direct().InitializeAndShowBannerAd();
    w.direct().InitializeAndShowBannerAd();  // the saved state applied twice
    w.Run(2.0);
    // The second call reuses the view and only loads again, so one view goes with two loads.
    EXPECT_EQ(w.network().CountCalls("CreateBannerView"), 1u);
    EXPECT_EQ(w.network().CountCalls("Banner.LoadAd"), 2u);
    int loadedLines = 0;
    for (const auto& e : w.app.trace().EventsOfKind("ads"))
        loadedLines += e.text.starts_with("Banner view loaded an ad with response : ");
    // Two loads with one hook write two lines; a second hook on the same view would make a load
    // write its line twice.
    EXPECT_EQ(loadedLines, 2) << "one line per load, not one per hook";
}

TEST(DirectAdsBannerTest, ALoadAnsweringAfterTheAdsWereTurnedOffShowsNoBanner) {
    DirectWorld w;
    engine::GameObject& stateObject = w.app.CreateGameObject("AdsState");
    MediationAdsStateManager& state = stateObject.AddComponent<MediationAdsStateManager>();
    w.direct().SetSpecialDirectRemoteData(true, kRemoteBannerUnit, true);
    w.Apply(AppOpenAdsMetaData{}, true);
    w.direct().InitializeAndShowBannerAd();
    w.Run(0.5);  // asked; the answer is due at 1 s
    // Set between the request and its answer, so the manager has to look at the flag again when
    // the load reports back, not only when it asks.
    state.adsInitBlocked = true;
    w.Run(1.0);
    EXPECT_FALSE(w.network().IsBannerOnScreen());
    w.direct().InitializeAndShowBannerAd();
    w.Run(1.5);
    // The one load is from before the flag was set; the second request ended without reaching the
    // network.
    EXPECT_EQ(w.network().CountCalls("Banner.LoadAd"), 1u) << "no load while ads are off";
}

// The network reports from its own thread; what the manager hears runs on the main thread, at the
// post queue's fixed point, before anything else of the frame.
TEST(DirectAdsThreadTest, EveryReportReachesTheManagerOnTheMainThread) {
    DirectWorld w;
    const std::thread::id mainThread = std::this_thread::get_id();
    int offMain = 0;
    int heard = 0;
    // The test's own listener notes the thread it is called on, which the manager's state could
    // not reveal.
    w.network().SubscribeAppState([&](sdk::DirectAppState) {
        ++heard;
        if (std::this_thread::get_id() != mainThread) ++offMain;
    });
    w.Apply(AppOpenAdsMetaData{}, true);  // initialise, load: both answered from the thread
    w.direct().ShowAppOpenAd();
    w.app.SetApplicationPause(true);
    w.app.SetApplicationPause(false);
    w.Run(0.5);
    EXPECT_TRUE(w.direct().isSdkInitialized());
    EXPECT_TRUE(w.direct().hasAppOpenAd());
    // One report for the pause and one for the return. Checking the count keeps the zero below
    // from passing merely because nothing was heard.
    EXPECT_EQ(heard, 2);
    EXPECT_EQ(offMain, 0);
}

}  // namespace
}  // namespace wendrimar
