/*
 * Drives the mediation ads manager against a simulated SDK on a hand-stepped clock and checks the
 * calls it makes and the answers it gives. A test builds an application with the SDK and one
 * manager, usually starts the ads, then steps frames until a load, a close or a cooldown is due.
 * What reached the SDK is read from its call log; what the caller heard is read from recorded
 * callbacks. Tests that need a report at a chosen moment raise the SDK's events themselves. Order
 * matters throughout: fill, delays and outcomes must be set before the load or show they are meant
 * to affect.
 */
#include "startup/mediation_ads_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/objects/application.h"
#include "engine/objects/scene_manager.h"
#include "sdk/simulated_mediation_sdk.h"
#include "startup/text_cipher_error.h"
#include "startup/text_encryptor.h"
#include "support/frames.h"

namespace wendrimar {
namespace {

using Outcome = sdk::SimulatedMediationSdk::Outcome;
using sdk::AdUnit;

constexpr double kFrame = 0.5;  // exact in binary: real time adds up to whole seconds
// Absorbs the rounding left by steps such as 0.01 s when clock times are compared; it is far below
// the shortest step used here.
constexpr double kEpsilon = 1e-9;

// One application with the simulated SDK (instant start-up and loads) and a manager.
struct AdsWorld {
    // Members are initialised in the order they are declared, and each one here needs those above
    // it: the SDK is installed into the application, and the manager is created once the SDK is
    // there.
    engine::Application app;
    sdk::SimulatedMediationSdk& ads = sdk::SimulatedMediationSdk::Install(app);
    MediationAdsManager& manager =
        app.CreateGameObject("MediationAdsManager").AddComponent<MediationAdsManager>();

    AdsWorld() {
        ads.SetInitDelay(0.0);
        ads.SetLoadDelay(0.0);
        // A completed ad therefore closes 10 s after it is shown and one left early after 3 s. The
        // times expected in the tests below are built on these two numbers.
        ads.SetAdDuration(10.0);
        ads.SetEarlyCloseAfter(3.0);
    }

    // Unscaled time, so the clock goes on while a test holds the time scale at zero.
    double Now() const { return app.time().unscaledTime; }
    void Frames(int count) {
        wendrimar::testing::RunFrames(app, count, kFrame);
    }
    // Stops at the first frame boundary at or after the given time, and does nothing if that time
    // has passed. Without the epsilon, a clock a rounding error short of the target would run one
    // whole frame too many.
    void RunUntil(double realTime) {
        while (Now() + kEpsilon < realTime) app.RunFrame(kFrame);
    }
    // Start-up report in the first frame, the loads it asks for in the second: ready at 1.0 s.
    void Initialise() {
        manager.InitMediationAds();
        Frames(2);
    }
};

// Counts how often a callback ran and what it was told.
struct Answers {
    int actions = 0;
    std::vector<bool> rewards;

    // Both callbacks capture this object by address, so it must stay in place for as long as the
    // manager may still call them.
    MediationAdsManager::InterstitialCallback Action() {
        return [this] { ++actions; };
    }
    MediationAdsManager::RewardedCallback Handler() {
        return [this](bool earned) { rewards.push_back(earned); };
    }
};

// Flattens the SDK's log to text, so that one comparison covers the calls, their arguments and
// their order.
std::vector<std::string> CallTexts(const sdk::SimulatedMediationSdk& ads) {
    std::vector<std::string> texts;
    for (const auto& call : ads.Calls()) texts.push_back(call.ToString());
    return texts;
}

// -----------------------------------------------------------------------------------------------
// Start-up

TEST(MediationAdsManagerTest, StartUpDeclaresTheAudienceThenInitialisesWithTheThreeAdUnits) {
    namespace keys = sdk::metadata_keys;
    auto pair = [](std::string_view key, std::string_view value) {
        return "SetMetaData(" + std::string(key) + ", " + std::string(value) + ")";
    };
    // The comparison is of whole vectors, so order counts as much as content: moving, adding or
    // dropping one declaration in the manager fails the test. Everything listed here has to come
    // before Init.
    const std::vector<std::string> audience = {
        pair(keys::kMediatedNetworkCoppa, "false"),
        pair(keys::kMediatedNetworkChildDirectedApp, "false"),
        pair(keys::kDirectNetworkChildDirectedTreatment, "false"),
        pair(keys::kDirectNetworkUnderAgeOfConsent, "false"),
        pair(keys::kThirdNetworkCoppa, "false"),
        pair("Vungle_coppa", "false"),
        pair("AppLovin_AgeRestrictedUser", "false"),
        pair("Meta_Mixed_Audience", "false"),
        pair(keys::kMetaAdCachePolicy, "ALL"),
        pair("Chartboost_Coppa", "false"),
        pair("InMobi_AgeRestricted", "false"),
        pair("Pangle_COPPA", "0"),
        pair("Mintegral_COPPA", "false"),
        "SetNetworkStateTracking(true)",
        "SetConsent(true)",
        pair("do_not_sell", "false"),
        pair("is_child_directed", "false"),
    };
    // The log entry holds a fixed marker in place of the key, so the expected text stays the same
    // whichever key is used.
    const std::string init = "Init(<app key>, RewardedVideo Interstitial Banner)";
    const std::string loads[] = {"LoadInterstitial()", "LoadRewardedVideo()"};

    for (bool debug : {false, true}) {
        SCOPED_TRACE(debug ? "debugging the integration" : "plain");
        AdsWorld world;
        world.manager.SetDebugMediationIntegration(debug);
        world.manager.InitMediationAds();
        std::vector<std::string> expected = audience;
        // Debugging adds three calls between the audience settings and Init. A fourth, the test
        // suite launch, can only follow once the SDK has reported that it started.
        if (debug) {
            expected.push_back(pair("is_test_suite", "enable"));
            expected.push_back("ValidateIntegration()");
            expected.push_back("SetAdaptersDebug(true)");
        }
        expected.push_back(init);
        // No frame has run yet. Even with a start-up delay of zero the SDK reports in a frame, so
        // at this point the manager must be in progress and not yet initialised.
        EXPECT_EQ(CallTexts(world.ads), expected);
        EXPECT_TRUE(world.manager.IsInitInProgress());
        EXPECT_FALSE(world.manager.AreAdsInitialized());

        // The frame delivers the start-up report, and the manager answers it within the same frame
        // by asking for both loads, the interstitial first.
        world.Frames(1);
        if (debug) expected.push_back("LaunchTestSuite()");
        expected.insert(expected.end(), std::begin(loads), std::end(loads));
        EXPECT_EQ(CallTexts(world.ads), expected) << "no banner is wanted by default";
        EXPECT_TRUE(world.manager.AreAdsInitialized());
        EXPECT_FALSE(world.manager.IsInitInProgress());
    }
}

TEST(MediationAdsManagerTest, StartsOnceAndHandsTheSdkTheDecipheredKey) {
    AdsWorld world;
    world.manager.InitMediationAds();
    // Covers the two states in which a repeated call must be ignored: start-up under way, and
    // start-up finished after the next frame. Either one leaking through would make the Init count
    // 2.
    world.manager.InitMediationAds();  // still starting
    world.Frames(1);
    world.manager.InitMediationAds();  // started
    EXPECT_EQ(world.ads.CountCalls("Init"), 1u);
    EXPECT_EQ(world.ads.appKey(), "wendrimar-sim-3f9c1a7e");
    // The deciphered key must not turn up in any trace event, whatever else the event says.
    for (const auto& event : world.app.trace().Events())
        EXPECT_EQ(event.text.find(world.ads.appKey()), std::string::npos);
}

TEST(MediationAdsManagerTest, TheEncipheredAppKeyIsASetting) {
    AdsWorld world;
    // Encrypting with a default-constructed encryptor gives a text the manager can decipher with
    // its own settings, so the plain key must come out again at the SDK.
    world.manager.SetEncipheredAppKey(TextEncryptor().EncryptText("another-app-key"));
    world.manager.InitMediationAds();
    EXPECT_EQ(world.ads.appKey(), "another-app-key");

    AdsWorld broken;
    // The space and the exclamation mark are outside the base64 alphabet, so deciphering throws
    // before Init is reached. The in-progress flag is still up afterwards.
    broken.manager.SetEncipheredAppKey("not base64!");
    EXPECT_THROW(broken.manager.InitMediationAds(), TextCipherError);
    EXPECT_EQ(broken.ads.CountCalls("Init"), 0u);
    EXPECT_TRUE(broken.manager.IsInitInProgress()) << "ads stay off for the run";
}

TEST(MediationAdsManagerTest, AWantedBannerLoadsAdaptiveAtTheTopAndStaysOnScreen) {
    AdsWorld world;
    // Set before start-up, so that the banner load is among those made when the SDK reports that
    // it is running.
    world.manager.SetShowMediationBanner(true);
    world.Initialise();
    const auto banner = world.ads.CallsNamed("LoadBanner");
    ASSERT_EQ(banner.size(), 1u);
    EXPECT_EQ(banner[0].args, (std::vector<std::string>{"320x50 adaptive", "Top"}));
    EXPECT_EQ(world.ads.CountCalls("DisplayBanner"), 1u);
    EXPECT_TRUE(world.ads.IsBannerVisible());
}

TEST(MediationAdsManagerTest, ABannerThatLoadsWhileNoneIsWantedIsHidden) {
    AdsWorld world;
    world.Initialise();
    // Asks for the load directly, although no banner is wanted. With no load delay the banner
    // arrives in the next frame, and the manager has to answer its arrival by hiding it.
    world.manager.LoadMediationBanner();
    world.Frames(1);
    EXPECT_EQ(world.ads.CountCalls("HideBanner"), 1u);
    EXPECT_FALSE(world.ads.IsBannerVisible());
}

TEST(MediationAdsManagerTest, PassesThePauseStateToTheSdk) {
    AdsWorld world;
    // Both edges are passed on, in order: true on pausing and false on resuming. The ads need not
    // have been started for this.
    world.app.SetApplicationPause(true);
    world.app.SetApplicationPause(false);
    const auto calls = world.ads.CallsNamed("SetPaused");
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].args, std::vector<std::string>{"true"});
    EXPECT_EQ(calls[1].args, std::vector<std::string>{"false"});
}

// -----------------------------------------------------------------------------------------------
// The single instance

TEST(MediationAdsManagerTest, TheFirstInstanceSurvivesSceneLoadsAndLaterCopiesRemoveThemselves) {
    engine::Application app;
    sdk::SimulatedMediationSdk::Install(app);
    // Both scenes build the same object, as they would if each had its own copy, so loading the
    // second scene brings a duplicate while the first instance is still alive.
    auto buildScene = [](engine::Application& a) {
        a.CreateGameObject("MediationAdsManager").AddComponent<MediationAdsManager>();
    };
    app.scenes().Register("Menu", buildScene);
    app.scenes().Register("Gameplay", buildScene);
    app.scenes().LoadScene("Menu");
    app.RunFrame(kFrame);
    MediationAdsManager* first = MediationAdsManager::Instance(app);
    ASSERT_NE(first, nullptr);
    // A raw pointer could not tell whether its object was destroyed, and a new object could even
    // reuse the address. The reference is what makes the survival check meaningful.
    engine::Ref<MediationAdsManager> kept(first);

    app.scenes().LoadScene("Gameplay");
    app.RunFrame(kFrame);  // the copy in "Gameplay" removes itself at the end of this frame...
    app.RunFrame(kFrame);
    EXPECT_TRUE(kept.IsAlive());
    EXPECT_EQ(MediationAdsManager::Instance(app), first);
    EXPECT_EQ(app.FindObjectsOfType<MediationAdsManager>().size(), 1u) << "...never to start";

    // The instance is looked up per application, so one that never created a manager gets null and
    // not the instance living in another.
    engine::Application other;
    EXPECT_EQ(MediationAdsManager::Instance(other), nullptr);
}

// -----------------------------------------------------------------------------------------------
// Interstitials

struct CooldownCase {
    double requestAt;  // real seconds since start-up
    bool shows;
};

TEST(MediationAdsManagerTest, AnInterstitialShowsOnlyOnceMoreThanTheCooldownHasPassed) {
    // The limit is strict: a request at exactly 90 s is still refused, and one at 90.01 s shows.
    // The count runs from time zero and not from the ads being ready at 1.0 s; otherwise only
    // 89.01 s would have passed in the last case and nothing would show.
    for (const CooldownCase& c :
         {CooldownCase{89.0, false}, CooldownCase{90.0, false}, CooldownCase{90.01, true}}) {
        SCOPED_TRACE(c.requestAt);
        AdsWorld world;
        world.Initialise();
        // One long frame lands on the wanted time, which half-second steps could not do for 90.01.
        // For that case the frame lasts 89.01 s.
        world.app.RunFrame(c.requestAt - world.Now());
        ASSERT_NEAR(world.Now(), c.requestAt, kEpsilon);
        EXPECT_EQ(world.manager.CanShowInterstitialNow(), c.shows);
        Answers answers;
        world.manager.ShowInterstitialsAds(answers.Action());
        EXPECT_EQ(answers.actions, c.shows ? 0 : 1) << "runs at once when nothing shows";
        EXPECT_EQ(world.ads.CountCalls("ShowInterstitial"), c.shows ? 1u : 0u);
        EXPECT_EQ(world.ads.CountCalls("LoadInterstitial"), 1u) << "one was loaded already";
    }
}

TEST(MediationAdsManagerTest, TheCooldownRestartsWhenAnInterstitialClosesButNotWhenItFails) {
    for (bool fails : {false, true}) {
        SCOPED_TRACE(fails ? "show fails" : "closes");
        AdsWorld world;
        world.Initialise();
        // At 91 s the 90 s cooldown is over, so the request below does show an ad.
        world.RunUntil(91.0);
        if (fails) world.ads.SetNextShowOutcome(Outcome::ShowFailed);
        Answers answers;
        world.manager.ShowInterstitialsAds(answers.Action());
        world.RunUntil(101.0);  // the ad's 10 s, and the new one loaded
        ASSERT_EQ(answers.actions, 1);
        // A show that fails leaves the count running from the request at 91 s, while a close
        // restarts it at 101 s. The next interstitial is therefore allowed just after 181 s in the
        // first case and just after 191 s in the second.
        const double cooldownFrom = fails ? 91.0 : 101.0;

        world.app.RunFrame(cooldownFrom + 90.0 - world.Now());
        world.manager.ShowInterstitialsAds(answers.Action());
        // Exactly 90 s have passed, which is not enough, so the action runs at once and the count
        // goes to 2. After another 0.01 s the ad shows and the action waits for it, so the count
        // stays at 2.
        EXPECT_EQ(answers.actions, 2);
        world.app.RunFrame(0.01);
        world.manager.ShowInterstitialsAds(answers.Action());
        EXPECT_EQ(answers.actions, 2);
        EXPECT_EQ(world.ads.CountCalls("ShowInterstitial"), 2u);
    }
}

TEST(MediationAdsManagerTest, TheActionRunsOnceWhenTheShownInterstitialClosesOrFails) {
    for (Outcome outcome : {Outcome::Completed, Outcome::ClosedEarly, Outcome::ShowFailed}) {
        SCOPED_TRACE(sdk::ToString(outcome));
        AdsWorld world;
        world.Initialise();
        world.RunUntil(100.0);
        world.ads.SetNextShowOutcome(outcome);
        Answers answers;
        world.manager.ShowInterstitialsAds(answers.Action());
        EXPECT_EQ(answers.actions, 0) << "waits for the ad";
        // Thirty frames are 15 s, longer than the 10 s of a completed ad, so each of the three
        // outcomes has been reported by then.
        world.Frames(30);
        EXPECT_EQ(answers.actions, 1);

        // The SDK repeats itself: nothing runs again.
        world.ads.interstitialClosed.Invoke();
        // The manager must have let go of the action when it first ran. If it kept it, these
        // repeated reports would run it a second and a third time.
        world.ads.interstitialShowFailed.Invoke({});
        world.Frames(2);
        EXPECT_EQ(answers.actions, 1);
        EXPECT_TRUE(world.ads.IsInterstitialReady()) << "the next one is loaded";
    }
}

TEST(MediationAdsManagerTest, TheActionRunsAtOnceWhenNothingIsShown) {
    AdsWorld notStarted;
    // Waiting past the cooldown leaves the missing start-up as the only reason for showing
    // nothing.
    notStarted.RunUntil(100.0);
    Answers answers;
    notStarted.manager.ShowInterstitialsAds(answers.Action());
    // A null action has to be accepted. The count of 1 below comes from the call before it.
    notStarted.manager.ShowInterstitialsAds(nullptr);
    EXPECT_EQ(answers.actions, 1);
    EXPECT_EQ(notStarted.ads.CountCalls("LoadInterstitial"), 0u);

    AdsWorld noFill;
    noFill.ads.SetFill(AdUnit::Interstitial, false);
    noFill.ads.SetLoadDelay(1000.0);  // the first load is still out when the request comes
    noFill.Initialise();
    noFill.ads.SetLoadDelay(0.0);
    noFill.RunUntil(100.0);
    // Clearing the log after start-up leaves only what the request itself causes: no frame runs
    // before the counts are read, so the single load is the request's own.
    noFill.ads.ClearLog();
    noFill.manager.ShowInterstitialsAds(answers.Action());
    EXPECT_EQ(answers.actions, 2);
    EXPECT_EQ(noFill.ads.CountCalls("LoadInterstitial"), 1u);
    EXPECT_EQ(noFill.ads.CountCalls("ShowInterstitial"), 0u);
}

TEST(MediationAdsManagerTest, AForcedInterstitialIgnoresTheCooldownAndMayLeaveItAlone) {
    AdsWorld world;
    world.Initialise();
    Answers answers;
    // Only 1 s has passed since the clock began, far inside the 90 s cooldown, yet the ad shows
    // and the action waits for its close. The false asks for the cooldown to be left alone.
    world.manager.ForceShowInterstitialAds(answers.Action(), false);
    EXPECT_EQ(answers.actions, 0);
    world.RunUntil(20.0);
    EXPECT_EQ(answers.actions, 1);
    // The ad closed at about 11 s. Had the close restarted the count, about 9 s would have passed
    // at 20 s; untouched, it is the full 20.
    EXPECT_GT(world.manager.ElapsedTimeSinceLastInterstitial(), 19.0f) << "cooldown untouched";

    world.manager.ForceShowInterstitialAds(answers.Action(), true);
    // With true the count goes back to zero at the request itself, without waiting for the ad to
    // close.
    EXPECT_FLOAT_EQ(world.manager.ElapsedTimeSinceLastInterstitial(), 0.0f);
    world.RunUntil(40.0);
    EXPECT_EQ(answers.actions, 2);
}

// -----------------------------------------------------------------------------------------------
// Rewarded videos

TEST(MediationAdsManagerTest, ARewardedRequestWithoutAdsRunningAnswersFalseAtOnce) {
    AdsWorld world;
    Answers answers;
    world.manager.ShowRewardedVideoForAReward(answers.Handler());
    EXPECT_EQ(answers.rewards, std::vector<bool>{false});
    EXPECT_TRUE(world.ads.Calls().empty()) << "nothing loaded, nothing shown";
    // A null handler must be accepted on this path as well, where the answer is due at once.
    world.manager.ShowRewardedVideoForAReward(nullptr);
}

TEST(MediationAdsManagerTest, ARewardedRequestWithNothingLoadedAnswersFalseAndLoads) {
    AdsWorld world;
    world.ads.SetFill(AdUnit::RewardedVideo, false);
    // The start-up load stays out for 1000 s, so nothing is available when the request comes. The
    // delay goes back to zero only after that load has been asked for.
    world.ads.SetLoadDelay(1000.0);
    world.Initialise();
    world.ads.ClearLog();
    world.ads.SetLoadDelay(0.0);
    Answers answers;
    world.manager.ShowRewardedVideoForAReward(answers.Handler());
    EXPECT_EQ(answers.rewards, std::vector<bool>{false});
    EXPECT_EQ(world.ads.CountCalls("LoadRewardedVideo"), 1u);
    EXPECT_EQ(world.ads.CountCalls("ShowRewardedVideo"), 0u);
}

// One way a shown video can end, with the answers the true/false form must have given by then.
struct RewardCase {
    Outcome outcome;
    std::vector<bool> heard;  // nothing for a video closed before its reward
    double settledAfter;      // seconds after the request: answered by then, or never after
};

TEST(MediationAdsManagerTest, AShownRewardedVideoAnswersOnceWithWhetherItWasEarned) {
    for (const RewardCase& c :
         {RewardCase{Outcome::Completed, {true}, 10.0},
          RewardCase{Outcome::ClosedEarly, {}, 3.0 + MediationAdsManager::kLateRewardGraceSeconds},
          RewardCase{Outcome::ShowFailed, {false}, 0.5}}) {
        SCOPED_TRACE(sdk::ToString(c.outcome));
        AdsWorld world;
        world.Initialise();
        world.app.SetTimeScale(0.0f);  // callers pause before they ask
        world.ads.SetNextShowOutcome(c.outcome);
        Answers answers;
        const double asked = world.Now();
        world.manager.ShowRewardedVideoForAReward(answers.Handler());
        EXPECT_TRUE(answers.rewards.empty());
        // Checks one frame before the answer is due, then on time, so an early answer fails as
        // well as a late one. For the failed show the first wait is zero, which proves that the
        // answer does not come from within the request.
        world.RunUntil(asked + c.settledAfter - kFrame);
        EXPECT_TRUE(answers.rewards.empty());
        world.RunUntil(asked + c.settledAfter);
        EXPECT_EQ(answers.rewards, c.heard);

        // All three reports are repeated once the request is settled. For the video closed early,
        // a reward arriving now is past its grace and must not produce an answer.
        world.ads.rewardedEarned.Invoke({});
        world.ads.rewardedClosed.Invoke();
        world.ads.rewardedShowFailed.Invoke({});
        world.Frames(6);
        EXPECT_EQ(answers.rewards, c.heard) << "answered once, or not at all";
        EXPECT_TRUE(world.ads.IsRewardedVideoAvailable()) << "the next one is loaded";
    }
}

// The reward and the close come in either order, or the reward not at all. A reward within the
// grace after the close still counts, in both forms; without one, the outcome form hears that
// the video was closed early and the true/false form hears nothing, ever.
struct ReportOrderCase {
    // Only labels the failing case in the test output.
    const char* name;
    std::vector<std::pair<double, const char*>> reports;  // seconds after the request, report
    std::optional<bool> rewarded;                        // the true/false form's answer
    RewardedOutcome outcome;                              // the outcome form's
    double answeredAfter;
};

TEST(MediationAdsManagerTest, AVideoClosedBeforeItsRewardIsAnsweredOnlyInTheOutcomeForm) {
    const double grace = MediationAdsManager::kLateRewardGraceSeconds;
    // A reward before the close is held until the close, so the first case answers at 3 s and not
    // at 2 s. A reward after the close is answered the moment it comes, without waiting out the
    // grace. With no reward in time, the outcome form answers when the grace ends.
    const ReportOrderCase cases[] = {
        {"reward, then close", {{2.0, "earned"}, {3.0, "closed"}}, true, RewardedOutcome::Earned, 3.0},
        {"close, then a late reward", {{2.0, "closed"}, {2.0 + grace / 2, "earned"}}, true,
         RewardedOutcome::Earned, 2.0 + grace / 2},
        {"close without reward", {{2.0, "closed"}}, std::nullopt, RewardedOutcome::ClosedEarly,
         2.0 + grace},
        {"close, reward too late", {{2.0, "closed"}, {2.0 + grace + 1.0, "earned"}}, std::nullopt,
         RewardedOutcome::ClosedEarly, 2.0 + grace},
    };
    for (const ReportOrderCase& c : cases) {
        for (const bool outcomeForm : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (outcomeForm ? ", outcome form" : ", true/false form"));
            AdsWorld world;
            world.ads.SetAdDuration(1000.0);  // the network's own reports stay out of the way
            world.ads.SetEarlyCloseAfter(1000.0);
            world.Initialise();
            world.app.SetTimeScale(0.0f);  // the grace runs on real time
            // Both forms are recorded as text, so the same loop can check either of them.
            std::vector<std::string> heard;
            if (outcomeForm)
                world.manager.ShowRewardedVideoForAnOutcome([&heard](RewardedOutcome outcome) {
                    heard.push_back(outcome == RewardedOutcome::Earned        ? "earned"
                                    : outcome == RewardedOutcome::ClosedEarly ? "closed early"
                                                                              : "not earned");
                });
            else
                world.manager.ShowRewardedVideoForAReward(
                    [&heard](bool rewarded) { heard.push_back(rewarded ? "true" : "false"); });
            // Stays empty when the true/false form has nothing to say, which makes the loop below
            // check for silence up to the very end.
            std::vector<std::string> answer;
            if (outcomeForm)
                answer = {c.outcome == RewardedOutcome::Earned ? "earned" : "closed early"};
            else if (c.rewarded)
                answer = {*c.rewarded ? "true" : "false"};

            const double asked = world.Now();
            std::size_t next = 0;
            // Runs a grace and 2 s beyond the answer, so the reward that comes 1 s too late is
            // really delivered and seen to change nothing.
            const double end = asked + c.answeredAfter + grace + 2.0;
            while (world.Now() + kEpsilon < end) {
                // Reports due now are raised before the check, because an answer may be due at the
                // very time of its report, as with the close at 3 s. The index moves on with each
                // one, so none is raised twice.
                while (next < c.reports.size() &&
                       world.Now() + kEpsilon >= asked + c.reports[next].first) {
                    if (std::string(c.reports[next].second) == "earned")
                        world.ads.rewardedEarned.Invoke({});
                    else
                        world.ads.rewardedClosed.Invoke();
                    ++next;
                }
                // Checked in every frame: nothing may be heard before the due time, and exactly
                // the one answer from then on.
                const bool due = world.Now() + kEpsilon >= asked + c.answeredAfter;
                EXPECT_EQ(heard, due ? answer : std::vector<std::string>{})
                    << "at " << world.Now() - asked;
                world.Frames(1);
            }
        }
    }
}

TEST(MediationAdsManagerTest, TheOutcomeFormTellsAVideoLeftEarlyFromOneThatNeverShowed) {
    struct OutcomeCase {
        Outcome shown;
        RewardedOutcome heard;
    };
    for (const OutcomeCase& c : {OutcomeCase{Outcome::Completed, RewardedOutcome::Earned},
                                 OutcomeCase{Outcome::ClosedEarly, RewardedOutcome::ClosedEarly},
                                 OutcomeCase{Outcome::ShowFailed, RewardedOutcome::NotEarned}}) {
        SCOPED_TRACE(sdk::ToString(c.shown));
        AdsWorld world;
        world.Initialise();
        world.ads.SetNextShowOutcome(c.shown);
        std::vector<RewardedOutcome> heard;
        world.manager.ShowRewardedVideoForAnOutcome(
            [&heard](RewardedOutcome outcome) { heard.push_back(outcome); });
        // Twelve seconds outlast the 10 s of a completed video.
        world.RunUntil(world.Now() + 12.0);
        EXPECT_EQ(heard, std::vector<RewardedOutcome>{c.heard});
    }
    // Nothing loaded: not earned, at once.
    AdsWorld world;
    // The start-up load finds no fill, so the request below has no video to show and is answered
    // before the call returns.
    world.ads.SetFill(AdUnit::RewardedVideo, false);
    world.Initialise();
    std::vector<RewardedOutcome> heard;
    world.manager.ShowRewardedVideoForAnOutcome(
        [&heard](RewardedOutcome outcome) { heard.push_back(outcome); });
    EXPECT_EQ(heard, std::vector<RewardedOutcome>{RewardedOutcome::NotEarned});
}

// The second request takes the place of the first and is itself refused, because the only video is
// already on screen. When that video ends, its reward belongs to nobody: the first handler stays
// silent and the second is not called again.
TEST(MediationAdsManagerTest, ANewRewardedRequestReplacesAnUnansweredOne) {
    AdsWorld world;
    world.Initialise();
    Answers first;
    Answers second;
    world.manager.ShowRewardedVideoForAReward(first.Handler());
    world.Frames(1);  // the video is on screen
    world.manager.ShowRewardedVideoForAReward(second.Handler());
    EXPECT_EQ(second.rewards, std::vector<bool>{false}) << "the video in use is not available";
    // Fifteen seconds let the 10 s video finish and report, which is when a handler kept by
    // mistake would be called.
    world.Frames(30);
    EXPECT_TRUE(first.rewards.empty());
    EXPECT_EQ(second.rewards, std::vector<bool>{false});
}

// -----------------------------------------------------------------------------------------------
// Load retries

struct RetryCase {
    AdUnit unit;
    // The call and report names must match the SDK's log exactly; the retry name is the one the
    // manager's pending invocation is looked up by.
    const char* loadCall;
    const char* failureReport;
    const char* retryName;
};

TEST(MediationAdsManagerTest, FailedLoadsRetryAfterDoublingDelaysUntilASuccess) {
    const RetryCase cases[] = {
        {AdUnit::Interstitial, "LoadInterstitial", "interstitial load failed",
         "LoadInterstitialIfNeeded"},
        {AdUnit::RewardedVideo, "LoadRewardedVideo", "rewarded unavailable",
         "LoadRewardedIfNeeded"},
        {AdUnit::Banner, "LoadBanner", "banner load failed", "LoadMediationBanner"},
    };
    // The delay doubles from 2 s up to a ceiling of 128 s; the repeated last value shows that it
    // stays there.
    const std::vector<double> expectedDelays = {2, 4, 8, 16, 32, 64, 128, 128};
    for (const RetryCase& c : cases) {
        SCOPED_TRACE(sdk::ToString(c.unit));
        AdsWorld world;
        // Without a wanted banner the manager would not load one at start-up, and the banner case
        // would have no failure to retry.
        world.manager.SetShowMediationBanner(true);
        world.ads.SetFill(c.unit, false);
        world.Initialise();
        // Eight delays need nine loads, the first being the one at start-up. The delays add up to
        // 382 s, so the 1000 s limit only ends the loop when retries stop coming.
        while (world.ads.CountCalls(c.loadCall) < expectedDelays.size() + 1 && world.Now() < 1000)
            world.Frames(1);

        const auto loads = world.ads.CallsNamed(c.loadCall);
        std::vector<double> failures;
        for (const auto& report : world.ads.Reports())
            if (report.name == c.failureReport) failures.push_back(report.realTime);
        ASSERT_EQ(loads.size(), expectedDelays.size() + 1);
        ASSERT_GE(failures.size(), expectedDelays.size());
        std::vector<double> delays;
        // Each delay runs from a failure to the load that follows it. Frames of 0.5 s add up
        // without rounding, which is why the results can be compared exactly.
        for (std::size_t i = 0; i < expectedDelays.size(); ++i)
            delays.push_back(loads[i + 1].realTime - failures[i]);
        EXPECT_EQ(delays, expectedDelays);

        // A success resets the count: the next failure waits 2 s again.
        world.ads.SetFill(c.unit, true);
        // The ninth load also failed, so a retry is pending for up to 128 s. Waiting 130 s lets it
        // run and succeed, which must leave nothing pending.
        world.RunUntil(world.Now() + 130.0);
        ASSERT_FALSE(world.manager.IsInvoking(c.retryName));
        switch (c.unit) {
            case AdUnit::Interstitial:
                world.ads.interstitialLoadFailed.Invoke({});
                break;
            case AdUnit::RewardedVideo:
                world.ads.rewardedUnavailable.Invoke();
                break;
            case AdUnit::Banner:
                world.ads.bannerLoadFailed.Invoke({});
                break;
        }
        const double failed = world.Now();
        world.RunUntil(failed + 1.5);
        EXPECT_TRUE(world.manager.IsInvoking(c.retryName));
        // The retry has gone off by 2 s. Had the success not reset the count, the wait would be
        // 128 s and the retry would still be pending here.
        world.RunUntil(failed + 2.0);
        EXPECT_FALSE(world.manager.IsInvoking(c.retryName));
    }
}

}  // namespace
}  // namespace wendrimar
