/*
 * Runs the rating manager and the rate-us button inside a small simulated game and checks when a
 * rating prompt appears, which one, and what closing it does. Most tests hand the manager a
 * settings section through AfterMetadataGrabbing, move the clock with Run, and then call
 * RequestGameRating; without a section a request is turned down. The game's own pop-ups stop the
 * game by setting the time scale to 0, and the request's callback runs when they close. Results
 * are read from the stored playtime, the time scale, the opened addresses and the call lists of
 * the simulated stores. Each test builds a world of its own, so no state passes between them.
 */
#include "publishing/new_rating_manager.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>
#include <vector>

#include "engine/objects/application_settings.h"
#include "engine/objects/scene_manager.h"
#include "publishing/rating_test_world.h"
#include "sdk/simulated_review_manager.h"

namespace wendrimar {
namespace {

using engine::RuntimePlatform;
using testing::RatingTestWorld;

// --- Playtime ----------------------------------------------------------------------------------

class PlaytimeCounterTest : public ::testing::TestWithParam<float> {};

// The counter runs on real time: a paused game counts as played.
TEST_P(PlaytimeCounterTest, TicksEveryTwentyFiveSecondsAndAddsTheRestAtQuit) {
    RatingTestWorld w;
    w.app.SetTimeScale(GetParam());
    w.app.prefs().SetInt(NewRatingManager::kCumulatedPlaytimeKey, 100);
    w.Run(24.8);
    EXPECT_EQ(w.StoredPlaytime(), 100);
    w.Run(0.3);
    EXPECT_EQ(w.StoredPlaytime(), 125);
    // Runs up to 37.6 s on the world's clock, not for a fixed stretch, so time already spent in
    // start-up or in rounding to whole frames does not shift the result.
    w.Run(37.6 - w.app.time().unscaledTime);
    w.app.Quit();
    // The tick at 25 s made 125, and the 12.6 s since then count as 12 whole seconds, giving 137.
    EXPECT_EQ(w.StoredPlaytime(), 137);
    // Quitting twice adds nothing more.
    w.app.Quit();
    EXPECT_EQ(w.StoredPlaytime(), 137);
}

// Scale 0 is a fully stopped game. Both runs expect the same numbers, which a counter on game time
// could not give.
INSTANTIATE_TEST_SUITE_P(TimeScales, PlaytimeCounterTest, ::testing::Values(1.0f, 0.0f));

// A counter near the int limit (years of play, or a doctored store) stops there instead of
// wrapping round to a negative playtime; one below zero counts from zero.
TEST(PlaytimeLimitTest, TheStoredPlaytimeStopsAtTheIntLimitAndNeverGoesBelowZero) {
    struct Case {
        int stored;
        int afterTick;
    };
    // Three below the limit, a tick of 25 must stop at INT_MAX. The stored -40 is taken as 0, so
    // one tick gives 25 and not -15.
    for (Case c : {Case{INT_MAX - 3, INT_MAX}, Case{INT_MAX, INT_MAX}, Case{-40, 25}}) {
        SCOPED_TRACE(c.stored);
        RatingTestWorld w;
        w.app.prefs().SetInt(NewRatingManager::kCumulatedPlaytimeKey, c.stored);
        w.Run(25.1);
        EXPECT_EQ(w.StoredPlaytime(), c.afterTick);
        w.Run(5.0);
        w.app.Quit();
        // The 5 s after the tick are added at quit, so 25 becomes 30. The condition also keeps the
        // test itself from computing INT_MAX + 5, which would overflow.
        EXPECT_EQ(w.StoredPlaytime(), c.afterTick == INT_MAX ? INT_MAX : c.afterTick + 5);
    }
}

// --- The gate ----------------------------------------------------------------------------------

struct GateCase {
    const char* name;
    bool systemOn;
    // Playtime over all sessions, in seconds, as found in the store when the request comes.
    int stored;
    // Where the clock stands at the request, counted from the start of the world and not from the
    // section's arrival.
    double sessionSeconds;
    // A request from the button carries an action; an automatic one passes null, and that is how
    // the manager tells them apart.
    bool fromButton;
    bool prompts;
};

class RatingGateTest : public ::testing::TestWithParam<GateCase> {};

TEST_P(RatingGateTest, AutomaticRequestsNeedTheSystemAndBothPlaytimes) {
    const GateCase& c = GetParam();
    RatingTestWorld w;
    RatingManagerMetaData section = RatingTestWorld::OpenSection();
    section.RatingSystemIsON = c.systemOn;
    section.MinimumCumulatedPlaytime = 300;
    section.MinimumSessionPlaytime = 20;
    w.rating->AfterMetadataGrabbing(section);
    w.app.prefs().SetInt(NewRatingManager::kCumulatedPlaytimeKey, c.stored);
    // Subtracts what the clock already shows, so that start-up frames count towards the session.
    w.Run(c.sessionSeconds - w.app.time().unscaledTime, 0.05);
    // Keep the counter out of it: the stored value is the one under test.
    w.app.prefs().SetInt(NewRatingManager::kCumulatedPlaytimeKey, c.stored);

    int done = 0;
    const RateUsBtnActionSettings standard{RateUsBtnAction::Open_Standard_PopUp};
    w.rating->RequestGameRating([&done] { ++done; }, true, c.fromButton ? &standard : nullptr);
    EXPECT_EQ(w.StarsShown(), c.prompts);
    EXPECT_EQ(w.app.timeScale(), c.prompts ? 0.0f : 1.0f);
    EXPECT_EQ(done, c.prompts ? 0 : 1) << "a refused request answers at once, a shown one on close";
}

// The limits are 300 s in all and 20 s in this session. 299 is refused and exactly 300 passes; a
// 19 s session is refused although the total is enough. Button requests skip both limits and even
// the system switch.
INSTANTIATE_TEST_SUITE_P(
    Cases, RatingGateTest,
    ::testing::Values(GateCase{"OneSecondShort", true, 299, 21.0, false, false},
                      GateCase{"EnoughInAll", true, 300, 21.0, false, true},
                      GateCase{"RunTooShort", true, 300, 19.0, false, false},
                      GateCase{"SystemOff", false, 300, 21.0, false, false},
                      GateCase{"ButtonIgnoresPlaytime", true, 0, 1.0, true, true},
                      GateCase{"ButtonEvenWhenOff", false, 0, 1.0, true, true}),
    [](const ::testing::TestParamInfo<GateCase>& info) { return std::string(info.param.name); });

TEST(RatingGateTest, BeforeAnySectionNothingIsAsked) {
    RatingTestWorld w;
    w.app.prefs().SetInt(NewRatingManager::kCumulatedPlaytimeKey, 10000);
    // With 10000 s stored and 200 s in this session, playtime is no reason to refuse, which leaves
    // the missing section.
    w.Run(200.0, 0.5);
    int done = 0;
    w.rating->RequestGameRating([&done] { ++done; }, true, nullptr);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(w.StarsShown());
    // A failed grab leaves the state undetected, just as before any answer. The request still runs
    // its callback, so a caller waiting for it can go on.
    w.rating->OnMetaDataGrabFail();
    w.rating->RequestGameRating([&done] { ++done; }, true, nullptr);
    EXPECT_EQ(done, 2);
    EXPECT_FALSE(w.rating->StateHasBeenDetected());
}

// --- Which prompt ------------------------------------------------------------------------------

enum class Shown { Nothing, Stars, Begging, GpBegging, RateBox, ReviewRequest, StorePage };

// One request and the prompt it must lead to. Most rows give the two platforms different method
// numbers, so reading the wrong platform's number shows the wrong prompt.
struct MethodCase {
    const char* name;
    RuntimePlatform platform;
    int androidMethod;
    int iosMethod;
    // Empty stands for an automatic request, which passes no button settings at all.
    std::optional<RateUsBtnAction> buttonAction;
    Shown shown;
    // Whether the callback has run half a second after the request, with nobody touching the
    // prompt.
    bool callbackAtOnce;
};

class RatingMethodTest : public ::testing::TestWithParam<MethodCase> {};

TEST_P(RatingMethodTest, ShowsThePromptOfTheMethodOrTheButton) {
    const MethodCase& c = GetParam();
    RatingTestWorld w(c.platform);
    RatingManagerMetaData section = RatingTestWorld::OpenSection();
    section.androidRatingRequestMethod = c.androidMethod;
    section.iOSRatingRequestMethod = c.iosMethod;
    section.resetCumulatedPlaytimeAfterRequest = true;
    w.rating->AfterMetadataGrabbing(section);
    // A value other than 0, so that a reset of the counter can be seen.
    w.app.prefs().SetInt(NewRatingManager::kCumulatedPlaytimeKey, 40);

    int done = 0;
    // The fallback only fills the variable; with no button action the call below passes null
    // instead of this object.
    RateUsBtnActionSettings button{c.buttonAction.value_or(RateUsBtnAction::Open_Store_Page)};
    w.rating->RequestGameRating([&done] { ++done; }, true, c.buttonAction ? &button : nullptr);
    w.Run(0.5);

    // Only the game's own pop-ups stop the game. The rate box, the review request and the store
    // page leave it running.
    const bool paused = c.shown == Shown::Stars || c.shown == Shown::Begging || c.shown == Shown::GpBegging;
    EXPECT_EQ(w.StarsShown(), c.shown == Shown::Stars);
    EXPECT_EQ(w.Shown("Rating/BeggingPopUp"), c.shown == Shown::Begging);
    EXPECT_EQ(w.Shown("Rating/GpBeggingPopUp"), c.shown == Shown::GpBegging);
    EXPECT_EQ(sdk::SimulatedRateBox::Of(w.app).prompts().size(), c.shown == Shown::RateBox ? 1u : 0u);
    const auto& store = w.rating->reviewManager.Get()->calls();
    // No review has been prepared this early, so the in-app method can only begin by asking for
    // one, and that is the first call in the list.
    EXPECT_EQ(!store.empty() && store.front() == "request info", c.shown == Shown::ReviewRequest);
    EXPECT_EQ(w.app.settings().openedAddresses().size(), c.shown == Shown::StorePage ? 1u : 0u);
    EXPECT_EQ(w.app.timeScale(), paused ? 0.0f : 1.0f);
    EXPECT_EQ(done, c.callbackAtOnce ? 1 : 0);
    // Only the rate box and the Android begging pop-up reset the counter when they show.
    const bool resetOnShow = c.shown == Shown::RateBox || c.shown == Shown::GpBegging;
    EXPECT_EQ(w.StoredPlaytime(), resetOnShow ? 0 : 40);
}

constexpr RuntimePlatform kAndroid = RuntimePlatform::Android;
constexpr RuntimePlatform kIos = RuntimePlatform::IPhonePlayer;

// On Android 0 to 3 mean stars, rate box, begging and in-app review; on iOS 0 to 2 mean stars,
// rate box and begging. A button action overrides the method, so Open_Standard_PopUp shows stars
// although the section says 2. Disable_Button names no prompt, and the section's method 1 decides.
INSTANTIATE_TEST_SUITE_P(
    Cases, RatingMethodTest,
    ::testing::Values(
        MethodCase{"AndroidStandard", kAndroid, 0, 1, std::nullopt, Shown::Stars, false},
        MethodCase{"AndroidRateBox", kAndroid, 1, 1, std::nullopt, Shown::RateBox, true},
        MethodCase{"AndroidBegging", kAndroid, 2, 1, std::nullopt, Shown::GpBegging, false},
        MethodCase{"AndroidInAppNotReady", kAndroid, 3, 1, std::nullopt, Shown::ReviewRequest, true},
        MethodCase{"AndroidUnknownMethod", kAndroid, 7, 1, std::nullopt, Shown::Nothing, false},
        MethodCase{"IosStandard", kIos, 3, 0, std::nullopt, Shown::Stars, false},
        MethodCase{"IosReview", kIos, 0, 1, std::nullopt, Shown::RateBox, true},
        MethodCase{"IosBegging", kIos, 0, 2, std::nullopt, Shown::Begging, false},
        MethodCase{"ButtonStorePage", kAndroid, 0, 1, RateUsBtnAction::Open_Store_Page, Shown::StorePage, false},
        MethodCase{"ButtonStandardOverBegging", kAndroid, 2, 2, RateUsBtnAction::Open_Standard_PopUp, Shown::Stars, false},
        MethodCase{"ButtonBeggingOnIos", kIos, 0, 0, RateUsBtnAction::Open_Begging_PopUp, Shown::Begging, false},
        MethodCase{"ButtonBeggingOnAndroid", kAndroid, 0, 0, RateUsBtnAction::Open_Begging_PopUp, Shown::GpBegging, false},
        MethodCase{"ButtonDisabledKeepsTheMethod", kAndroid, 1, 1, RateUsBtnAction::Disable_Button, Shown::RateBox, true}),
    [](const ::testing::TestParamInfo<MethodCase>& info) { return std::string(info.param.name); });

// The message is there as soon as the section arrives, without any request.
TEST(RatingMethodTest, AnUnknownNumberInTheSectionIsLogged) {
    RatingTestWorld w;
    RatingManagerMetaData section = RatingTestWorld::OpenSection();
    section.androidRatingRequestMethod = 9;
    w.rating->AfterMetadataGrabbing(section);
    EXPECT_TRUE(w.app.log().Contains("unknown method"));
}

// --- The star pop-up ---------------------------------------------------------------------------

struct SubmitCase {
    RuntimePlatform platform;
    // Counts from 0, while the star objects are named from 1: index 2 is Star3, a rating of three
    // stars.
    int starIndex;
    bool opensStore;
};

class StarPopUpTest : public ::testing::TestWithParam<SubmitCase> {};

TEST_P(StarPopUpTest, EnoughStarsLeadToTheStoreAndEitherWayTheGameRunsAgain) {
    const SubmitCase& c = GetParam();
    RatingTestWorld w(c.platform);
    RatingManagerMetaData section = RatingTestWorld::OpenSection();
    section.iOSRatingRequestMethod = 0;
    w.rating->AfterMetadataGrabbing(section);
    int done = 0;
    // Asks for no time reset on close, so the running game checked at the end can only come from
    // submitting.
    w.rating->RequestGameRating([&done] { ++done; }, false, nullptr);
    ASSERT_TRUE(w.StarsShown());
    w.Click("Rating/RatingPopUp/Star" + std::to_string(c.starIndex + 1));
    // Tapping a star fills it and all those before it: index 2 fills Star1 to Star3 and leaves the
    // rest empty.
    for (int i = 0; i < RatingSystems::kStarCount; ++i) {
        const auto* star = w.Find("Rating/RatingPopUp/Star" + std::to_string(i + 1))->GetComponent<engine::Image>();
        EXPECT_EQ(star->sprite(), i <= c.starIndex ? w.rating->_filledStarSprite : w.rating->_emptyStarSprite);
    }
    w.Click("Rating/RatingPopUp/SubmitBtn");
    const std::string store = c.platform == kIos ? "itms-apps://itunes.apple.com/app/id6450000000" : w.AndroidStorePage();
    EXPECT_EQ(w.app.settings().openedAddresses(), c.opensStore ? std::vector<std::string>{store} : std::vector<std::string>{});
    EXPECT_FALSE(w.StarsShown());
    // Submitting always sets the game running, whatever the request asked for its close.
    EXPECT_EQ(w.app.timeScale(), 1.0f);
    EXPECT_EQ(done, 1);
}

// The line lies between two and three stars: index 1 stays in the game, index 2 goes to the store.
// iOS uses the same line but its own kind of address.
INSTANTIATE_TEST_SUITE_P(Cases, StarPopUpTest,
                         ::testing::Values(SubmitCase{kAndroid, 2, true}, SubmitCase{kAndroid, 1, false},
                                           SubmitCase{kAndroid, 4, true}, SubmitCase{kIos, 2, true},
                                           SubmitCase{kIos, 0, false}));

TEST(StarPopUpTest, EachShowingStartsWithEmptyStars) {
    RatingTestWorld w;
    w.rating->AfterMetadataGrabbing(RatingTestWorld::OpenSection());
    w.rating->RequestGameRating(nullptr, true, nullptr);
    w.Click("Rating/RatingPopUp/Star4");
    w.Click("Rating/RatingPopUp/SubmitBtn");
    w.rating->RequestGameRating(nullptr, true, nullptr);
    // Star1 is filled by any rating, so finding it empty shows that the earlier four stars were
    // wiped.
    const auto* star = w.Find("Rating/RatingPopUp/Star1")->GetComponent<engine::Image>();
    EXPECT_EQ(star->sprite(), w.rating->_emptyStarSprite);
}

// Closing waits for the ad: 1.1 s after the click the pop-up is still up, the game stopped and the
// callback not run. By 3.1 s all three have changed together.
TEST(StarPopUpTest, NotNowClosesWhenTheInterstitialIsOver) {
    RatingTestWorld w;
    testing::RatingAds ads(w);
    w.rating->AfterMetadataGrabbing(RatingTestWorld::OpenSection());
    int done = 0;
    w.rating->RequestGameRating([&done] { ++done; }, true, nullptr);
    w.Click("Rating/RatingPopUp/NotNowBtn");
    w.Run(0.1);
    ASSERT_EQ(ads.sdk.CountCalls("ShowInterstitial"), 1u);
    w.Run(1.0);
    EXPECT_TRUE(w.StarsShown());
    EXPECT_EQ(w.app.timeScale(), 0.0f);
    EXPECT_EQ(done, 0);
    w.Run(2.0);
    EXPECT_FALSE(w.StarsShown());
    EXPECT_EQ(w.app.timeScale(), 1.0f);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(w.app.settings().openedAddresses().empty());
}

TEST(StarPopUpTest, NotNowWithoutAdsClosesAtOnceAndKeepsTheCallersPause) {
    RatingTestWorld w;
    w.rating->AfterMetadataGrabbing(RatingTestWorld::OpenSection());
    int done = 0;
    // The second argument asks for the time scale to be set back on close. It is false here,
    // unlike in the test above, so the 0 set by the pop-up remains.
    w.rating->RequestGameRating([&done] { ++done; }, false, nullptr);
    w.Click("Rating/RatingPopUp/NotNowBtn");
    EXPECT_FALSE(w.StarsShown());
    EXPECT_EQ(w.app.timeScale(), 0.0f) << "a request without the reset leaves the pause to its caller";
    EXPECT_EQ(done, 1);
}

// --- The begging pop-ups -----------------------------------------------------------------------

TEST(BeggingPopUpTest, RateUsRunsTheCallbackThenOpensThePlatformsStorePage) {
    for (RuntimePlatform platform : {kAndroid, kIos}) {
        RatingTestWorld w(platform);
        RatingManagerMetaData section = RatingTestWorld::OpenSection();
        section.androidRatingRequestMethod = section.iOSRatingRequestMethod = 2;
        w.rating->AfterMetadataGrabbing(section);
        std::vector<std::string> seen;
        // Copies the opened addresses at the moment the callback runs. Had the store opened first,
        // the copy would already hold its address.
        w.rating->RequestGameRating([&] { seen = w.app.settings().openedAddresses(); }, false, nullptr);
        const std::string popUp = platform == kIos ? "Rating/BeggingPopUp" : "Rating/GpBeggingPopUp";
        ASSERT_TRUE(w.Shown(popUp));
        w.Click(popUp + "/RateBtn");
        EXPECT_TRUE(seen.empty()) << "the callback runs before the store opens";
        const std::string store = platform == kIos ? "itms-apps://itunes.apple.com/app/id6450000000" : w.AndroidStorePage();
        EXPECT_EQ(w.app.settings().openedAddresses(), std::vector<std::string>{store});
        EXPECT_FALSE(w.BeggingShown());
        // The request did not ask for the game to run again, but going to the store starts it
        // anyway, as submitting stars does.
        EXPECT_EQ(w.app.timeScale(), 1.0f);
    }
}

TEST(BeggingPopUpTest, NoForNowClosesAfterTheInterstitialAndResetsWhenAsked) {
    RatingTestWorld w;
    testing::RatingAds ads(w);
    RatingManagerMetaData section = RatingTestWorld::OpenSection();
    section.androidRatingRequestMethod = 2;
    w.rating->AfterMetadataGrabbing(section);
    const RateUsBtnActionSettings begging{RateUsBtnAction::Open_Begging_PopUp};
    w.rating->RequestGameRating(nullptr, true, &begging);
    w.Click("Rating/GpBeggingPopUp/NoBtn");
    // The ad is still on after 1 s and over after 3 s. The pop-up stays behind it for that time,
    // and the game runs again because the request passed true.
    w.Run(1.0);
    EXPECT_TRUE(w.BeggingShown());
    w.Run(2.0);
    EXPECT_FALSE(w.BeggingShown());
    EXPECT_EQ(w.app.timeScale(), 1.0f);
    EXPECT_TRUE(w.app.settings().openedAddresses().empty());
}

// --- In-app review -----------------------------------------------------------------------------

struct InAppWorld : RatingTestWorld {
    // The section arrives during construction, so the 50 s wait for the first review flow is
    // already running when a test begins.
    InAppWorld() {
        RatingManagerMetaData section = OpenSection();
        section.androidRatingRequestMethod = 3;
        section.resetCumulatedPlaytimeAfterRequest = true;
        rating->AfterMetadataGrabbing(section);
    }
    const std::vector<std::string>& Calls() const { return rating->reviewManager.Get()->calls(); }
    // Switches that make the simulated store succeed or fail. They are set before the request they
    // are meant for.
    sdk::SimulatedReviewManager::Steering& Store() { return sdk::SimulatedReviewManager::SteeringOf(app); }
};

TEST(InAppReviewTest, TheSectionPreparesAFlowFiftySecondsLater) {
    InAppWorld w;
    w.Run(49.5);
    EXPECT_TRUE(w.Calls().empty());
    w.Run(2.0);
    // The number at the end rises with each review that becomes ready, which lets a later test
    // tell a fresh one from the first.
    EXPECT_EQ(w.Calls(), (std::vector<std::string>{"request info", "info ready 1"}));
    EXPECT_TRUE(w.rating->reviewInfoReady);
}

TEST(InAppReviewTest, NotReadyAsksForInfoOnlyThenTheNextRequestLaunches) {
    InAppWorld w;
    // With nothing prepared, this request only fetches the review information; no flow is launched
    // in the same go.
    w.rating->RequestGameRating(nullptr, true, nullptr);
    w.Run(1.5);
    EXPECT_EQ(w.Calls(), (std::vector<std::string>{"request info", "info ready 1"}));
    // Gives the reset something to clear, so the 0 read after the flow comes from the finished
    // review.
    w.app.prefs().SetInt(NewRatingManager::kCumulatedPlaytimeKey, 400);
    w.rating->RequestGameRating(nullptr, true, nullptr);
    w.Run(1.5);
    EXPECT_EQ(w.Calls().back(), "flow finished");
    // A launch uses up the prepared review, so another has to be fetched before the next one.
    EXPECT_FALSE(w.rating->reviewInfoReady);
    EXPECT_EQ(w.StoredPlaytime(), 0);
    // 30 s of game time later a new flow is prepared; a paused game waits.
    w.app.SetTimeScale(0.0f);
    w.Run(10.0);
    EXPECT_EQ(w.Calls().back(), "flow finished");
    w.app.SetTimeScale(1.0f);
    // The clock stands at about 45 s after this, still short of the section's own 50 s. The second
    // review can therefore only come from the 30 s wait after the flow.
    w.Run(31.5);
    EXPECT_EQ(w.Calls().back(), "info ready 2");
    EXPECT_TRUE(w.rating->reviewInfoReady);
}

TEST(InAppReviewTest, FailuresAreQuietAndTheNextRequestAsksAgain) {
    InAppWorld w;
    // Two failures in a row, at different stages: first the information cannot be fetched, then it
    // can but the flow breaks. After the first, a new request is enough to try again.
    w.Store().infoSucceeds = false;
    w.rating->RequestGameRating(nullptr, true, nullptr);
    w.Run(1.5);
    EXPECT_FALSE(w.rating->reviewInfoReady);
    w.Store().infoSucceeds = true;
    w.Store().flowSucceeds = false;
    w.rating->RequestGameRating(nullptr, true, nullptr);
    w.Run(1.5);
    ASSERT_TRUE(w.rating->reviewInfoReady);
    w.app.prefs().SetInt(NewRatingManager::kCumulatedPlaytimeKey, 400);
    w.rating->RequestGameRating(nullptr, true, nullptr);
    // Longer than the 30 s wait that follows a finished flow. The last call is still the error, so
    // a failed flow does not prepare the next one by itself.
    w.Run(40.0);
    EXPECT_EQ(w.Calls().back(), "flow error");
    EXPECT_FALSE(w.rating->reviewInfoReady);
    // The playtime counter ticks during the 40 s run, so the value may have grown past 400. Only a
    // drop would mean a reset.
    EXPECT_GE(w.StoredPlaytime(), 400) << "a failed flow resets nothing";
    EXPECT_FALSE(w.StarsShown());
}

// --- The rate-us button ------------------------------------------------------------------------

bool ButtonShown(const RatingTestWorld& w) {
    // The button and its label are switched separately, so both must be on for the button to count
    // as shown.
    return w.RateUsButton()->enabled() && w.Shown("MenuPanel/RateUsBtn/RateUsText");
}

TEST(RateUsBtnTest, HiddenUntilTheSectionThenLooksAgainEveryFiveSeconds) {
    RatingTestWorld w;
    EXPECT_FALSE(ButtonShown(w));
    w.Run(3.0);
    w.rating->AfterMetadataGrabbing(RatingTestWorld::OpenSection());
    // The section came at 3 s and the clock now stands near 4.5 s. The arrival itself does not
    // refresh the button; only its own look every 5 s does.
    w.Run(1.5);
    EXPECT_FALSE(ButtonShown(w)) << "not before the next look at 5 s";
    w.Run(1.0);
    EXPECT_TRUE(ButtonShown(w));
    EXPECT_TRUE(w.RateUsButton()->IsClickable());
    w.Click("MenuPanel/RateUsBtn");
    EXPECT_EQ(w.app.settings().openedAddresses(), std::vector<std::string>{w.AndroidStorePage()});
}

struct ButtonCase {
    const char* name;
    bool systemOn;
    // Whether the section's action number replaces the one the button already has.
    bool forced;
    int actionType;
    bool shown;
    // Checked only in the rows where the button shows; for hidden ones the value is a filler.
    RateUsBtnAction action;  // after the button shows
};

class RateUsBtnStateTest : public ::testing::TestWithParam<ButtonCase> {};

TEST_P(RateUsBtnStateTest, FollowsTheSection) {
    const ButtonCase& c = GetParam();
    RatingTestWorld w;
    RatingManagerMetaData section = RatingTestWorld::OpenSection();
    section.RatingSystemIsON = c.systemOn;
    section.forceRateUsBtnAction = c.forced;
    section.rateUsBtnActionType = c.actionType;
    w.rating->AfterMetadataGrabbing(section);
    // Just past the button's look at 5 s, the first one that finds the section.
    w.Run(5.5);
    EXPECT_EQ(ButtonShown(w), c.shown);
    if (c.shown) {
        EXPECT_EQ(w.RateUs()->_btnActionSettings.actionType, c.action);
    }
}

// Number 2 takes effect when forced and turns the button into one that opens the begging pop-up.
// Number 3 hides the button whether it is forced or not, and so does switching the system off.
INSTANTIATE_TEST_SUITE_P(
    Cases, RateUsBtnStateTest,
    ::testing::Values(ButtonCase{"On", true, false, 1, true, RateUsBtnAction::Open_Store_Page},
                      ButtonCase{"Off", false, false, 0, false, RateUsBtnAction::Open_Store_Page},
                      ButtonCase{"ForcedBegging", true, true, 2, true, RateUsBtnAction::Open_Begging_PopUp},
                      ButtonCase{"DisabledForced", true, true, 3, false, RateUsBtnAction::Open_Store_Page},
                      ButtonCase{"DisabledNotForced", true, false, 3, false, RateUsBtnAction::Open_Store_Page}),
    [](const ::testing::TestParamInfo<ButtonCase>& info) { return std::string(info.param.name); });

TEST(RateUsBtnTest, ForcedBeggingOpensTheBeggingPopUp) {
    RatingTestWorld w;
    RatingManagerMetaData section = RatingTestWorld::OpenSection();
    section.forceRateUsBtnAction = true;
    section.rateUsBtnActionType = 2;
    w.rating->AfterMetadataGrabbing(section);
    w.Run(5.5);
    w.Click("MenuPanel/RateUsBtn");
    EXPECT_TRUE(w.Shown("Rating/GpBeggingPopUp"));
    EXPECT_EQ(w.app.timeScale(), 0.0f);
    // No ads are set up in this test, so the pop-up closes at once and the game runs again without
    // another Run.
    w.Click("Rating/GpBeggingPopUp/NoBtn");
    EXPECT_EQ(w.app.timeScale(), 1.0f);
}

TEST(RateUsBtnTest, WithoutAManagerHiddenAtOnceAndNoPolling) {
    engine::Application app;
    app.scenes().Register("Menu", [](engine::Application& a) {
        // The scene holds nothing but the button, so there is no manager for it to find.
        RatingSystems::AddRateUsButton(a, &a.CreateGameObject("MenuPanel").transform());
    });
    app.scenes().LoadScene("Menu");
    // Two frames are needed: the first builds the loaded scene and the second starts its
    // components, which is when the button looks for a manager.
    app.RunFrame(0.0);
    app.RunFrame(0.1);
    auto* rateUs = engine::UiDriver(app).FindObject("MenuPanel/RateUsBtn")->GetComponent<RateUsBtnManager>();
    EXPECT_FALSE(rateUs->gameObject().GetComponent<engine::Button>()->enabled());
    // A repeating check would be pointless here, so the button must not leave one scheduled.
    EXPECT_FALSE(rateUs->IsInvoking("RefreshBtnState"));
}

// --- One instance ------------------------------------------------------------------------------

TEST(NewRatingManagerTest, AMenuLoadedAgainKeepsTheFirstManagerAndItsPopUps) {
    RatingTestWorld w;
    w.rating->AfterMetadataGrabbing(RatingTestWorld::OpenSection());
    // Building the menu a second time brings a second manager with it. The first must remain the
    // instance, still holding the section it was given before the load.
    w.app.scenes().LoadScene("Menu");
    w.Run(0.2);
    EXPECT_EQ(NewRatingManager::Instance(w.app), w.rating);
    EXPECT_TRUE(w.rating->StateHasBeenDetected());
    w.rating->RequestGameRating(nullptr, true, nullptr);
    // Shows that the surviving manager can still reach its pop-ups after the reload, not only that
    // the pointer is the same.
    EXPECT_TRUE(w.StarsShown());
}

}  // namespace
}  // namespace wendrimar
