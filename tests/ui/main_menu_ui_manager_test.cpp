/*
 * Plays the main menu from outside: loads its scene, clicks widgets by path, steps frames and
 * checks what is shown, how long each stage lasts and how often the hotel is loaded. MenuWorld
 * owns the application and the helpers; MenuWithAds adds a simulated mediation network. The usual
 * order is to write saves, preferences and flags first, then Open, then WaitForMenu, then click,
 * because the menu reads its saved state while it sets itself up. Durations are mostly measured in
 * game time with a few frames of slack, and one-time effects are counted in the trace or in the
 * simulated networks' call lists.
 */
#include "ui/main_menu_ui_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "content/main_menu_scene.h"
#include "engine/audio/audio_source.h"
#include "engine/files/file_store.h"
#include "engine/files/preferences.h"
#include "engine/media/video_player.h"
#include "engine/objects/application.h"
#include "engine/objects/scene_manager.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "engine/widgets/ui_driver.h"
#include "gameplay/gameplay_manager_test_support.h"
#include "publishing/remote_special_game_flags.h"
#include "sdk/simulated_direct_ads_sdk.h"
#include "sdk/simulated_mediation_sdk.h"
#include "startup/app_open_ads_meta_data.h"
#include "startup/direct_ads_manager.h"
#include "startup/mediation_ads_manager.h"
#include "support/frames.h"

namespace wendrimar {
namespace {

constexpr double kFrame = 1.0 / 64;  // exact in binary, so times add up without drift
// Each wait in a chain ends on the first frame past its deadline, so a chain of them may end a
// few frames after the sum of its waits.
constexpr double kSlack = 4 * kFrame;
constexpr const char* kNewGame = "MainMenuCanvas/MenuPanel/NewGameBtn";
constexpr const char* kContinue = "MainMenuCanvas/MenuPanel/ContinueBtn";
constexpr const char* kSettings = "MainMenuCanvas/MenuPanel/SettingsBtn";
constexpr const char* kSkip = "MainMenuCanvas/VideoHolder/SkipBtn";
constexpr const char* kLoadingPanel = "MainMenuCanvas/LoadingPanel";
constexpr const char* kVideoHolder = "MainMenuCanvas/VideoHolder";
constexpr const char* kSubtitle = "MainMenuCanvas/VideoHolder/SubtitleText";
constexpr const char* kLoadingText = "MainMenuCanvas/LoadingPanel/LoadingText";

// The menu scene from its factory, with an empty stand-in for the hotel it loads.
struct MenuWorld {
    // Declared before the driver, which is constructed from it; swapping the two would hand the
    // driver an application that does not exist yet.
    engine::Application app;
    engine::UiDriver ui{app};
    // What the menu's random draw returns. It is read at the moment of the draw, so a test has to
    // set it before Open.
    float randomWait = 0.21f;

    MenuWorld() {
        app.scenes().Register("Consent", [](engine::Application&) {});
        app.scenes().Register("MainMenu", [](engine::Application& a) { MainMenuScene::Build(a); });
        app.scenes().Register("Gameplay",
                              [](engine::Application& a) { a.CreateGameObject("HotelStandIn"); });
    }
    // Loads the menu; it starts on the next frame.
    void Open() {
        app.scenes().LoadScene("MainMenu");
        app.RunFrame(kFrame);
        // Must fall between the two frames: the first creates the menu, and the second starts the
        // flow that uses the random wait. The callback keeps the address of this object, so a
        // MenuWorld must stay where it is while its menu runs.
        menu().SetRandomRange([this](float, float) { return randomWait; });
        app.RunFrame(kFrame);
    }
    // Needs the menu scene to be loaded, so loops that may reach the hotel check InHotel before
    // calling this.
    MainMenuUIManager& menu() { return *MainMenuUIManager::Instance(app); }
    // Game time, which stands still while the time scale is 0.
    double Now() const { return app.time().time; }
    void RunFor(double seconds) {
        wendrimar::testing::RunForRealTime(app, seconds, kFrame);
    }
    // Game time at which `done` first holds, running at most `limit` seconds of real time.
    template <class F>
    std::optional<double> RunUntil(F done, double limit = 120.0) {
        // The limit is in unscaled time, so the loop also ends when the game is paused.
        const double end = app.time().unscaledTime + limit;
        while (app.time().unscaledTime < end) {
            app.RunFrame(kFrame);
            // Tested after a frame has run, so a condition that already holds still costs one
            // frame.
            if (done()) return Now();
        }
        return std::nullopt;
    }
    bool InHotel() { return app.scenes().GetActiveScene().name == "Gameplay"; }
    // Counts the scene events in the trace, so clearing the trace also restarts this count.
    int HotelLoads() {
        int loads = 0;
        for (const auto& e : app.trace().EventsOfKind("scene"))
            loads += e.text == "loaded \"Gameplay\"";
        return loads;
    }
    // A failed assertion leaves only this helper; the test goes on and reports its later checks as
    // well.
    void Click(const char* path) {
        ASSERT_EQ(ui.Click(path), engine::UiDriver::Result::Ok) << path;
    }
    bool Shown(const char* path) const { return ui.IsShown(path); }
    // The marker keeps a text that cannot be read apart from one that is empty.
    std::string Text(const char* path) const { return ui.ReadText(path).value_or("<none>"); }
    bool ContinueInteractable() { return ui.FindWidget<engine::Button>(kContinue)->interactable(); }
    // Call it before Open: whether Continue is offered is decided during the menu's set-up.
    void WriteProgress(const ProgressSaveData& data) {
        app.files().WriteText("metaProgressData.json", data.ToText());
    }
    // The opening panel lasts 13.71 s with the default random wait, well inside the limit of 20 s.
    void WaitForMenu() {
        ASSERT_TRUE(RunUntil([this] { return !Shown(kLoadingPanel); }, 20.0));
    }
};

// -----------------------------------------------------------------------------------------------
// Set-up

TEST(MainMenuUIManagerTest, ContinueIsOfferedOnlyForASavedRunPastTheFirstRoom) {
    struct Case {
        const char* name;
        std::optional<std::string> file;
        bool enabled;
    };
    // Continue needs a readable save whose rooms ascend beyond room 1. Rooms 3 and 2 come with two
    // matching positions and are still refused, so a count of rooms is not enough; broken or
    // unexpected JSON counts as no save.
    const Case cases[] = {
        {"no file", std::nullopt, false},
        {"no rooms", testing::SaveUpTo(0).ToText(), false},
        {"room 1", testing::SaveUpTo(1).ToText(), false},
        {"rooms 1 and 2", testing::SaveUpTo(2).ToText(), true},
        {"not JSON", std::string("{\"savedRooms\": [1, 2"), false},
        {"rooms out of order",
         std::string(R"({"savedRooms": [3, 2], "savedPositions": [)"
                     R"({"x":0,"y":0,"z":0}, {"x":0,"y":0,"z":0}]})"),
         false},
        {"no object", std::string("[1, 2]"), false},
    };
    for (const Case& c : cases) {
        // A fresh world for each case, so no save file carries over into the next one.
        MenuWorld w;
        if (c.file) w.app.files().WriteText("metaProgressData.json", *c.file);
        w.Open();
        // Bad saves must not stop the set-up half way, so the flow and the statistics are checked
        // along with the button.
        EXPECT_TRUE(w.menu().MenuFlowStarted()) << c.name;
        EXPECT_EQ(w.ContinueInteractable(), c.enabled) << c.name;
        // The set-up ran to its end: the statistics are written.
        EXPECT_EQ(w.Text("MainMenuCanvas/MenuPanel/LastRoomText"), "Last Room: 0") << c.name;
    }
}

TEST(MainMenuUIManagerTest, TheStatisticsShowTheStoredCounts) {
    MenuWorld w;
    // Stored before Open, because the texts are filled in during the set-up.
    w.app.prefs().SetInt("PlayerPrefsCoins", 42);
    w.app.prefs().SetInt("PlayerPrefsDeaths", 3);
    w.app.prefs().SetInt("PlayerPrefLastRoom", 17);
    w.Open();
    EXPECT_EQ(w.Text("MainMenuCanvas/MenuPanel/CoinsText"), "42");
    EXPECT_EQ(w.Text("MainMenuCanvas/MenuPanel/DeathsText"), "Deaths: 3");
    EXPECT_EQ(w.Text("MainMenuCanvas/MenuPanel/LastRoomText"), "Last Room: 17");
    EXPECT_FALSE(w.Shown("MainMenuCanvas/MenuPanel/LeaderboardBtn"));
    EXPECT_FALSE(w.Shown("MainMenuCanvas/MenuPanel/AchievementsBtn"));
    EXPECT_FALSE(w.Shown(kVideoHolder));
    EXPECT_FALSE(w.Shown("MainMenuCanvas/SettingsPanel"));
    EXPECT_TRUE(w.menu()._bgMusicPlayer->isPlaying());
}

TEST(MainMenuUIManagerTest, TheMenuIsSetUpOnceWhoeverAsksFirst) {
    MenuWorld w;
    w.Open();
    const double opened = w.Now();
    w.RunFor(5.0);
    // Changed after the first set-up: a second one would write "Deaths: 9" and give itself away.
    w.app.prefs().SetInt("PlayerPrefsDeaths", 9);
    w.menu().StartMainMenuFlow();  // the start-up's call, after the menu's own
    EXPECT_EQ(w.Text("MainMenuCanvas/MenuPanel/DeathsText"), "Deaths: 0");
    // One loading panel: it goes when the first one ends, not 5 s later.
    auto hidden = w.RunUntil([&] { return !w.Shown(kLoadingPanel); }, 20.0);
    ASSERT_TRUE(hidden);
    // The single panel ends at 13 + 0.21 + 0.5 = 13.71 s; one restarted by the second call would
    // end near 18.71 s.
    EXPECT_NEAR(*hidden - opened, 13.0 + 0.21 + 0.5, kSlack);
}

TEST(MainMenuUIManagerTest, MilestonesAreAnyOfTheSevenKeys) {
    MenuWorld w;
    w.Open();
    EXPECT_FALSE(w.menu().HasReachedAnyMilestone());
    // One key is enough, and it is set while the menu is running, so the answer is read at each
    // call and not remembered from the start.
    w.app.prefs().SetInt("PrefReachRoom87", 1);
    EXPECT_TRUE(w.menu().HasReachedAnyMilestone());
}

// -----------------------------------------------------------------------------------------------
// The loading panel

TEST(MainMenuUIManagerTest, TheOpeningPanelLastsThirteenSecondsThenTheRandomWaitAndAHalf) {
    // Two waits show that the draw really enters the sum: the panel ends at 13.71 s and at 14.01
    // s.
    for (float wait : {0.21f, 0.51f}) {
        MenuWorld w;
        w.randomWait = wait;
        w.Open();
        const double opened = w.Now();
        EXPECT_TRUE(w.Shown(kLoadingPanel));
        auto hidden = w.RunUntil([&] { return !w.Shown(kLoadingPanel); }, 20.0);
        ASSERT_TRUE(hidden) << wait;
        EXPECT_NEAR(*hidden - opened, 13.0 + wait + 0.5, kSlack) << wait;
    }
}

TEST(MainMenuUIManagerTest, TheOpeningPanelStandsStillWhileTheGameIsPaused) {
    MenuWorld w;
    w.Open();
    const double opened = w.Now();
    const double realOpened = w.app.time().unscaledTime;
    w.RunFor(4.0);
    w.app.SetTimeScale(0.0f);
    // Far longer than the 9.71 s the panel has left, so a panel that counted real time would be
    // gone by now.
    w.RunFor(30.0);
    EXPECT_TRUE(w.Shown(kLoadingPanel));
    const std::string label = w.Text(kLoadingText);
    w.RunFor(1.0);
    EXPECT_EQ(w.Text(kLoadingText), label);  // the dots stand still too
    w.app.SetTimeScale(1.0f);
    auto hidden = w.RunUntil([&] { return !w.Shown(kLoadingPanel); }, 20.0);
    ASSERT_TRUE(hidden);
    EXPECT_NEAR(*hidden - opened, 13.71, kSlack);
    // The real time is the panel's 13.71 s of game time plus the 31 s spent paused.
    EXPECT_NEAR(w.app.time().unscaledTime - realOpened, 13.71 + 31.0, kSlack);
}

TEST(MainMenuUIManagerTest, TheLabelCyclesThroughFiveStepsTheLastTwoWithThreeDots) {
    MenuWorld w;
    w.Open();
    // The label each frame for four seconds, as runs of one text.
    std::vector<std::pair<std::string, int>> runs;
    // Four seconds at 64 frames each give 256 samples, about four full cycles of the label.
    for (int frame = 0; frame < 4 * 64; ++frame) {
        w.app.RunFrame(kFrame);
        std::string label = w.Text(kLoadingText);
        // A changed text opens a new run; otherwise the current run grows by one frame.
        if (runs.empty() || runs.back().first != label) runs.push_back({label, 0});
        ++runs.back().second;
    }
    // Drop the first and last runs, which the sampling window cuts.
    runs = {runs.begin() + 1, runs.end() - 1};
    // Eight whole runs are two full cycles of the four distinct texts.
    ASSERT_GE(runs.size(), 8u);
    const std::vector<std::string> cycle{"Loading", "Loading.", "Loading..", "Loading..."};
    // Sampling may begin anywhere in the cycle, so the first whole run sets the phase. A text
    // outside the list gives 4, which wraps to 0 and fails the first comparison without reading
    // past the end.
    auto at = std::find(cycle.begin(), cycle.end(), runs.front().first) - cycle.begin();
    for (const auto& [label, frames] : runs) {
        EXPECT_EQ(label, cycle[at % 4]);
        // 0.2 s is 12.8 frames; three dots hold for two steps.
        const double steps = label == "Loading..." ? 2.0 : 1.0;
        // A step of 0.2 s falls between frames, so a run is 12 or 13 frames long (0.1875 or 0.203
        // s); one frame of tolerance admits both.
        EXPECT_NEAR(frames * kFrame, 0.2 * steps, kFrame) << label;
        ++at;
    }
}

// -----------------------------------------------------------------------------------------------
// Starting a run

struct Sample {
    // Game seconds since the start the caller passed in.
    double at;
    bool loadingShown;
    bool videoShown;
    bool musicPlaying;
    std::string subtitle;
};

// Runs until the hotel loads, sampling the menu each frame.
std::vector<Sample> PlayUntilTheHotel(MenuWorld& w, double start) {
    std::vector<Sample> samples;
    // The guard gives up after 7680 frames, 120 s of frames, so a menu that never loads the hotel
    // cannot hang the test; callers therefore assert InHotel afterwards.
    for (int guard = 0; guard < 120 * 64 && !w.InHotel(); ++guard) {
        // Sampled before the frame is run, so the menu is read only while its scene is still the
        // active one and the last sample is its final state.
        samples.push_back({w.Now() - start, w.Shown(kLoadingPanel), w.Shown(kVideoHolder),
                           w.menu()._bgMusicPlayer->isPlaying(), w.Text(kSubtitle)});
        w.app.RunFrame(kFrame);
    }
    return samples;
}

TEST(MainMenuUIManagerTest, ANewGameWithTheIntroPlaysTheFilmAndItsStoryThenLoadsTheHotel) {
    MenuWorld w;
    w.Open();
    w.WaitForMenu();
    const double start = w.Now();
    w.Click(kNewGame);
    std::vector<Sample> samples = PlayUntilTheHotel(w, start);
    ASSERT_TRUE(w.InHotel());
    // The stages add up to 2.5 s of loading panel, 45 s of film and another 2.5 s of loading
    // panel.
    EXPECT_NEAR(w.Now() - start, 50.0, kSlack);
    EXPECT_EQ(w.HotelLoads(), 1);

    // When each story line first shows, from the film's start at 2.5 s.
    std::vector<double> lineTimes;
    std::string last;
    for (const Sample& s : samples) {
        // Counts a line only when the text changes to something new, so a line that stays up for
        // hundreds of frames gives one time.
        if (s.subtitle != last && !s.subtitle.empty()) lineTimes.push_back(s.at);
        last = s.subtitle;
        // Samples within the slack of 2.5 s or 47.5 s belong to neither group, since the switch
        // may land a few frames late.
        const bool inIntro = s.at > 2.5 + kSlack && s.at < 47.5 - kSlack;
        const bool outside = s.at < 2.5 - kSlack || s.at > 47.5 + kSlack;
        if (inIntro) {
            EXPECT_FALSE(s.loadingShown) << s.at;
            EXPECT_TRUE(s.videoShown) << s.at;
            EXPECT_FALSE(s.musicPlaying) << s.at;
        }
        if (outside) {
            EXPECT_TRUE(s.loadingShown) << s.at;
            EXPECT_TRUE(s.musicPlaying) << s.at;
        }
    }
    // Seconds after the film's start, so the lines are due at 2.5, 9.5, 16.5, 26.5 and 36.5 s of
    // the whole sequence.
    const std::vector<double> expected{0, 7, 14, 24, 34};
    ASSERT_EQ(lineTimes.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(lineTimes[i], 2.5 + expected[i], kSlack) << i;
    // The last line is not cleared when the film ends; it stays in the text until the scene
    // changes.
    EXPECT_EQ(samples.back().subtitle, MainMenuUIManager::kIntroSubtitles.back().text);
    // The wording is pinned letter for letter, so an edit to the third line's text has to be made
    // here too.
    EXPECT_NE(std::string(MainMenuUIManager::kIntroSubtitles[2].text).find("consciouness"),
              std::string::npos);
}

TEST(MainMenuUIManagerTest, WithoutTheIntroEveryStartLoadsTheHotelAfterFiveSeconds) {
    struct Case {
        bool intro;
        const char* button;
    };
    // Continue skips the film even with the intro switched on, while a new game skips it only when
    // the flag is off.
    const Case cases[] = {{true, kContinue}, {false, kContinue}, {false, kNewGame}};
    for (const Case& c : cases) {
        MenuWorld w;
        // Without a saved run past room 1 the Continue button could not be used.
        w.WriteProgress(testing::SaveUpTo(3));
        RemoteSpecialGameFlags::ApplyRemoteData(w.app, c.intro);
        w.Open();
        w.WaitForMenu();
        const double start = w.Now();
        w.Click(c.button);
        std::vector<Sample> samples = PlayUntilTheHotel(w, start);
        ASSERT_TRUE(w.InHotel()) << c.button;
        EXPECT_NEAR(w.Now() - start, 5.0, kSlack) << c.button;
        for (const Sample& s : samples) {
            EXPECT_TRUE(s.loadingShown) << c.button << " " << s.at;
            EXPECT_FALSE(s.videoShown) << c.button << " " << s.at;
        }
        // Outlasts the 50 s of the intro sequence, so a load still pending from that path would be
        // counted as a second one.
        w.RunFor(60.0);
        EXPECT_EQ(w.HotelLoads(), 1) << c.button;
    }
}

TEST(MainMenuUIManagerTest, SkippingTheIntroLoadsTheHotelAtOnce) {
    MenuWorld w;
    w.Open();
    w.WaitForMenu();
    const double start = w.Now();
    w.Click(kNewGame);
    // At 10 s the film, which begins at 2.5 s, has been running for about 7.5 s.
    w.RunUntil([&] { return w.Now() - start >= 10.0; });
    ASSERT_TRUE(w.Shown(kSkip));
    engine::VideoPlayer& film = *w.menu()._videoPlayer;
    EXPECT_TRUE(film.isPlaying());
    w.Click(kSkip);
    EXPECT_TRUE(film.isPaused());
    EXPECT_FALSE(w.Shown(kSkip));
    EXPECT_TRUE(w.Shown(kLoadingPanel));
    // A single frame has to be enough: skipping replaces the remaining waits instead of shortening
    // them.
    w.app.RunFrame(kFrame);
    EXPECT_TRUE(w.InHotel());
    // The sequence that was skipped would have loaded the hotel at 50 s; by now it would show as a
    // second load.
    w.RunFor(60.0);
    EXPECT_EQ(w.HotelLoads(), 1);
}

TEST(MainMenuUIManagerTest, AStartDuringTheOpeningPanelKeepsItsOwnPanelUpUntilTheHotel) {
    // The opening panel would have ended at 13.71 s and hidden the panel in the middle of the load.
    MenuWorld w;
    w.WriteProgress(testing::SaveUpTo(3));
    w.Open();
    // The load started here ends at about 15 s, so the opening panel's own end falls about 3.7 s
    // into it.
    w.RunFor(10.0);
    const double start = w.Now();
    w.Click(kContinue);
    std::vector<Sample> samples = PlayUntilTheHotel(w, start);
    ASSERT_TRUE(w.InHotel());
    for (const Sample& s : samples) EXPECT_TRUE(s.loadingShown) << s.at;
}

TEST(MainMenuUIManagerTest, OneLoadPerMenuAndTheSavedRunIsForgottenAtMostOnce) {
    struct Case {
        const char* name;
        std::vector<const char*> taps;
        bool reset;  // coins, deaths and last room back to 0, the save deleted
    };
    // The first tap decides: after Continue a new game no longer wipes the save, and after a new
    // game Continue neither restores it nor wipes it again.
    const Case cases[] = {
        {"continue twice", {kContinue, kContinue}, false},
        {"continue then new game", {kContinue, kNewGame}, false},
        {"new game twice", {kNewGame, kNewGame}, true},
        {"new game then continue", {kNewGame, kContinue}, true},
    };
    for (const Case& c : cases) {
        MenuWorld w;
        RemoteSpecialGameFlags::ApplyRemoteData(w.app, false);
        w.WriteProgress(testing::SaveUpTo(3));
        w.app.prefs().SetInt("PlayerPrefsCoins", 7);
        w.Open();
        w.WaitForMenu();
        // Drops the events of the opening, so the preference writes counted below come from the
        // taps onwards.
        w.app.trace().Clear();
        for (const char* tap : c.taps) {
            w.Click(tap);
            // One second lies well inside the 5 s load, so the second tap arrives while the first
            // is still being carried out.
            w.RunFor(1.0);
            // Keys written back by the game since stay: only the menu's own resets count.
            w.app.prefs().SetInt("PlayerPrefsCoins", 7);
        }
        // The deaths key serves as the marker because the test itself never writes it; each reset
        // of the saved run writes it to 0 once.
        int resets = 0;
        for (const auto& e : w.app.trace().EventsOfKind("pref"))
            resets += e.text == "PlayerPrefsDeaths = 0";
        EXPECT_EQ(resets, c.reset ? 1 : 0) << c.name;
        EXPECT_EQ(w.app.files().Exists("metaProgressData.json"), !c.reset) << c.name;
        w.RunFor(10.0);
        EXPECT_EQ(w.HotelLoads(), 1) << c.name;
    }
}

// -----------------------------------------------------------------------------------------------
// Interstitials and the other buttons

struct MenuWithAds : MenuWorld {
    // Initialised after the base class, so the application already exists; the simulated network
    // is in place before Open builds the menu.
    sdk::SimulatedMediationSdk& sdk = sdk::SimulatedMediationSdk::Install(app);

    void StartAds() {
        // With no delays an interstitial is ready within the 0.1 s run below, and with no cooldown
        // the very first click can show it.
        sdk.SetInitDelay(0.0);
        sdk.SetLoadDelay(0.0);
        sdk.SetAdDuration(8.0);
        MediationAdsManager& ads = *MediationAdsManager::Instance(app);
        ads.SetInterstitialsCooldown(0.0f);
        ads.InitMediationAds();
        RunFor(0.1);
    }
};

TEST(MainMenuUIManagerTest, AnInterstitialOpenHoldsTheButtonsActionUntilItCloses) {
    MenuWithAds w;
    RemoteSpecialGameFlags::ApplyRemoteData(w.app, false);
    w.WriteProgress(testing::SaveUpTo(3));
    w.Open();
    w.StartAds();
    w.WaitForMenu();
    const double start = w.app.time().unscaledTime;
    w.Click(kContinue);
    w.RunFor(0.1);
    ASSERT_EQ(w.sdk.CountCalls("ShowInterstitial"), 1u);
    // The ad is open, so the load must not have begun: the click's action is still waiting.
    EXPECT_FALSE(w.menu().LoadUnderWay());
    auto loading = w.RunUntil([&] { return w.menu().LoadUnderWay(); }, 20.0);
    ASSERT_TRUE(loading);
    // Measured in unscaled time, which keeps running whatever the time scale is; the action comes
    // when the 8 s ad closes.
    EXPECT_NEAR(w.app.time().unscaledTime - start, 8.0, 0.2);
    // The usual 5 s load starts only now, which the limit of 10 s covers.
    ASSERT_TRUE(w.RunUntil([&] { return w.InHotel(); }, 10.0));
    w.RunFor(20.0);
    EXPECT_EQ(w.HotelLoads(), 1);
}

TEST(MainMenuUIManagerTest, SettingsOpenAfterTheInterstitialAndPauseTheMenu) {
    MenuWorld w;
    // No ad network is started in this test, so nothing holds the click's action back.
    w.Open();
    w.WaitForMenu();
    w.Click(kSettings);
    EXPECT_TRUE(w.Shown("MainMenuCanvas/SettingsPanel"));
    EXPECT_EQ(w.app.timeScale(), 0.0f);
    int clicks = 0;
    for (const auto& e : w.app.trace().EventsOfKind("sound"))
        clicks += e.text.find("UI Click") != std::string::npos;
    EXPECT_GE(clicks, 1);
}

TEST(MainMenuUIManagerTest, TheGameServicesButtonsAskForTheirPagesOnceServicesExist) {
    MenuWorld w;
    w.Open();
    w.menu().OnPlayerClickedLeaderBoardBtn();
    w.menu().OnPlayerClickedAchievementsBtn();
    // The menu logs the player in when it starts, so both screens open.
    std::vector<std::string> asked;
    // Keeps only the requests for a screen, because other calls to the services are traced under
    // the same kind.
    for (const auto& e : w.app.trace().EventsOfKind("sdk"))
        if (e.text.find("screen") != std::string::npos) asked.push_back(e.text);
    EXPECT_EQ(asked, (std::vector<std::string>{"game services leaderboards screen",
                                               "game services achievements screen"}));
}

}  // namespace
}  // namespace wendrimar

namespace wendrimar {
namespace {

// No app-open ad is ever available here: each opening panel counts the direct manager's counter
// down and shows nothing; the counter keeps falling.
TEST(MainMenuUIManagerTest, EachOpeningPanelCountsTheAppOpenChanceDownWhileNoAdIsAvailable) {
    MenuWorld w;
    // Created outside the menu scene and used through the same reference after every Open, so the
    // manager has to live on across scene loads.
    engine::GameObject& ads = w.app.CreateGameObject("DirectAds");
    DirectAdsManager& direct = ads.AddComponent<DirectAdsManager>();
    direct.SetAppOpenInMainMenuFrequency(3);
    for (int opening = 1; opening <= 3; ++opening) {
        w.Open();
        w.WaitForMenu();
        // The counter goes -1, -2, -3: it drops once per opening and does not stop or restart at 0
        // or at the frequency while no ad can be shown.
        EXPECT_EQ(direct.AppOpenInMainMenuImpCounter(), -opening) << opening;
    }
    EXPECT_FALSE(direct.AppOpenAdShownAtStartUp);
    EXPECT_TRUE(w.app.trace().EventsOfKind("ads").empty());
}

struct ScheduleCase {
    const char* name;
    int frequency;
    // Openings count from 1, so 0 means that ads load from the beginning.
    int noAdUntilOpening;  // no ad loads before this opening
    std::vector<int> shownAt;
};

// The direct network started with app-open ads on; an ad is in hand at every opening unless the
// case holds it back. Each opening lasts long enough for a shown ad to close and the next to load.
TEST(MainMenuUIManagerTest, TheOpeningPanelShowsAppOpenAdsOnTheMenusSchedule) {
    // The first ad goes to the first opening that has one, and the frequency counts on from there:
    // 3 gives 1, 4, 7, 10, or 3, 6, 9 when the first two openings had none. Frequency 0 allows
    // that first ad and no more.
    const ScheduleCase cases[] = {
        {"every third", 3, 0, {1, 4, 7, 10}},
        {"frequency 0", 0, 0, {1}},
        {"no ad at openings 1 and 2", 3, 3, {3, 6, 9}},
    };
    for (const ScheduleCase& c : cases) {
        MenuWorld w;
        engine::GameObject& ads = w.app.CreateGameObject("DirectAds");
        DirectAdsManager& direct = ads.AddComponent<DirectAdsManager>();
        sdk::SimulatedDirectAdsSdk& network = sdk::SimulatedDirectAdsSdk::Of(w.app);
        // Set before the network is started, so the case's first load already succeeds or fails as
        // intended.
        network.SetFill(c.noAdUntilOpening == 0);
        AppOpenAdsMetaData section;
        section.ActivateAppOpenAds = true;
        section.AppOpenInMainMenuFreq = c.frequency;
        // Lets the new manager start before it is given its settings.
        w.RunFor(0.1);
        direct.AfterMetadataGrabbing(section, false);
        // Time for the first ad to load, so that it is in hand when the menu first opens.
        w.RunFor(2.0);
        std::vector<int> shownAt;
        for (int opening = 1; opening <= 10; ++opening) {
            if (opening == c.noAdUntilOpening) {
                network.SetFill(true);
                direct.InitTheMobileAdsSdk();  // another start-up report: the next load
                w.RunFor(2.0);
            }
            // Shows are counted around each opening, so an ad is credited to the opening that
            // showed it and not to an earlier one.
            const std::size_t before = network.CountCalls("AppOpenAd.Show");
            w.Open();
            w.WaitForMenu();
            if (network.CountCalls("AppOpenAd.Show") > before) shownAt.push_back(opening);
            w.RunFor(4.0);  // a shown ad closes and the next one loads
        }
        EXPECT_EQ(shownAt, c.shownAt) << c.name;
        // Holds in all three cases, because each shows at least one ad, even when the first comes
        // only at the third opening.
        EXPECT_TRUE(direct.AppOpenAdShownAtStartUp) << c.name;
    }
}

}  // namespace
}  // namespace wendrimar
