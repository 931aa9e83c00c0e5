// The menu's more-games button and panel, built by the menu's own factory, over a catalogue whose
// state each test sets.
#include <gtest/gtest.h>

#include <set>

#include "content/more_games_menu.h"
#include "engine/maths/random.h"
#include "engine/objects/application_settings.h"
#include "engine/objects/game_object.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/ui_driver.h"
#include "more_games_test_world.h"
#include "publishing/downloaded_pictures.h"
#include "publishing/more_g_btn_activator.h"
#include "publishing/more_g_manager.h"
#include "publishing/panel_more_g_user.h"
#include "sdk/simulated_mediation_sdk.h"
#include "startup/mediation_ads_manager.h"

namespace wendrimar {
namespace {

using testing::MoreGamesTestWorld;
using Click = engine::UiDriver::Result;

constexpr const char* kButton = "Canvas/Menu/MoreGamesBtn";
constexpr const char* kPanel = "Canvas/MoreGamesPanel";

// Every field follows from the index, so a test can tell which game it sees: game 2 is "g2", with
// picture file "g2.png" and a store link ending in "g2".
std::vector<GameData> Games(int count) {
    std::vector<GameData> games;
    for (int i = 0; i < count; ++i)
        games.emplace_back("g" + std::to_string(i), true, "g" + std::to_string(i) + ".png",
                           "/p/g" + std::to_string(i) + ".png",
                           "market://details?id=com.example.g" + std::to_string(i));
    return games;
}

TEST(PickRandomGameIndicesTest, DistinctIndicesWhenThereAreEnoughGamesOtherwiseAllInOrder) {
    struct Case {
        int count;
        int games;
    };
    // Four spots with four games is the boundary: it still takes the random branch, so any order
    // is accepted there. Four spots with three games must give exactly 0, 1, 2. No games or no
    // spots gives an empty list.
    for (const Case c : {Case{4, 9}, Case{4, 5}, Case{4, 4}, Case{4, 3}, Case{4, 0}, Case{0, 3}}) {
        SCOPED_TRACE(std::to_string(c.count) + " spots, " + std::to_string(c.games) + " games");
        engine::Random random(7);
        const std::vector<int> indices =
            PanelMoreGUser::PickRandomGameIndices(c.count, Games(c.games), random);
        if (c.games < c.count) {
            std::vector<int> all;
            for (int i = 0; i < c.games; ++i) all.push_back(i);
            EXPECT_EQ(indices, all);
            continue;
        }
        ASSERT_EQ(static_cast<int>(indices.size()), c.count);
        // A set drops duplicates, so equal sizes mean that no game was picked twice.
        EXPECT_EQ(std::set<int>(indices.begin(), indices.end()).size(), indices.size());
        for (int i : indices) {
            EXPECT_GE(i, 0);
            EXPECT_LT(i, c.games);
        }
    }
}

TEST(PickRandomGameIndicesTest, ASeedGivesTheSameChoicesAndSuccessiveOpeningsDiffer) {
    engine::Random first(11);
    engine::Random second(11);
    std::set<std::vector<int>> seen;
    // Both generators are drawn from in step, one call each per round, so their picks must agree
    // all the way through. Over the eight rounds at least two picks must differ, which a generator
    // seeded afresh at each opening would fail.
    for (int opening = 0; opening < 8; ++opening) {
        const auto a = PanelMoreGUser::PickRandomGameIndices(4, Games(9), first);
        EXPECT_EQ(a, PanelMoreGUser::PickRandomGameIndices(4, Games(9), second));
        seen.insert(a);
    }
    EXPECT_GT(seen.size(), 1u);
}

// The constructor builds and starts the whole menu, so each test begins with the button already
// checking for data. The catalogue is filled in by hand through MakeReady instead of by downloads.
class MoreGamesPanelTest : public ::testing::Test {
protected:
    MoreGamesPanelTest() { world_.BuildMenu(); }

    engine::Application& app() { return world_.app; }
    MoreGManager& catalogue() { return *MoreGManager::Instance(app()); }
    engine::UiDriver ui() { return engine::UiDriver(app()); }
    std::string Spot(int n) { return std::string(kPanel) + "/Spot" + std::to_string(n); }
    // The catalogue as it stands once its pictures are in: `games`, with their files written.
    void MakeReady(const std::vector<GameData>& games) {
        // The files go in before the ready flag is raised, since the panel loads its pictures from
        // disk as soon as it opens on a ready catalogue.
        for (const GameData& game : games)
            ASSERT_TRUE(app().files().WriteText(DownloadedPictures::FileOf(game.textureFullName),
                                                MoreGamesTestWorld::Picture(120)));
        catalogue().allGames = allGamesData(games);
        catalogue().promotableGames = games;
        catalogue().hasGrabbedData = true;
    }
    // Counts over the whole life of the world, so a test that has already clicked something must
    // compare with an earlier count.
    int Clicks() const {
        int n = 0;
        for (const auto& event : world_.app.trace().Events())
            if (event.kind == "sound" && event.text.find("Interface Sfx") != std::string::npos) ++n;
        return n;
    }

    MoreGamesTestWorld world_;
};

TEST_F(MoreGamesPanelTest, TheButtonStartsInertAndComesAliveAtTheFirstCheckAfterTheData) {
    EXPECT_EQ(ui().Click(kButton), Click::NotInteractable);
    EXPECT_FALSE(ui().FindWidget<engine::Image>(kButton)->enabled());
    EXPECT_FALSE(ui().IsShown(kPanel));
    world_.Run(10.0);
    MakeReady(Games(2));
    world_.Run(0.3);
    EXPECT_EQ(ui().Click(kButton), Click::Ok) << "ready within one check";
    EXPECT_TRUE(ui().FindWidget<engine::Image>(kButton)->enabled());
    EXPECT_TRUE(ui().IsShown(kPanel));
    EXPECT_EQ(Clicks(), 1);
}

// 300 checks in 75 s put them 0.25 s apart, which is why a Run of 0.3 s after MakeReady is enough
// elsewhere. Data arriving after the last check no longer wakes the button.
TEST_F(MoreGamesPanelTest, TheButtonGivesUpAfter75Seconds) {
    auto* activator = ui().FindWidget<MoreGBtnActivator>(kButton);
    world_.Run(74.9);
    EXPECT_TRUE(activator->IsInvoking("WaitForMoreGamesData"));
    world_.Run(0.2);
    EXPECT_EQ(activator->checkingAttempts, 300);
    EXPECT_FALSE(activator->IsInvoking("WaitForMoreGamesData"));
    MakeReady(Games(2));
    world_.Run(5.0);
    EXPECT_EQ(ui().Click(kButton), Click::NotInteractable);
}

TEST_F(MoreGamesPanelTest, FewerGamesThanSpotsShowInListOrderAndABadFileHidesOnlyItsSpot) {
    const std::vector<GameData> games = Games(3);
    MakeReady(games);
    // Replaces the good picture MakeReady wrote for the second game. With fewer games than spots
    // the order is fixed, so g1 belongs to spot 2, and g2 must stay in spot 3 instead of moving
    // up.
    ASSERT_TRUE(app().files().WriteText(DownloadedPictures::FileOf("g1.png"), "<html>"));
    world_.Run(0.3);
    ASSERT_EQ(ui().Click(kButton), Click::Ok);
    EXPECT_TRUE(ui().IsShown(Spot(1)));
    EXPECT_FALSE(ui().IsShown(Spot(2))) << "its picture does not load";
    EXPECT_TRUE(ui().IsShown(Spot(3)));
    EXPECT_FALSE(ui().IsShown(Spot(4))) << "a spare spot";
    EXPECT_EQ(ui().FindWidget<engine::Image>(Spot(3))->spriteName(),
              DownloadedPictures::FileOf("g2.png"));
    ASSERT_EQ(ui().Click(Spot(3)), Click::Ok);
    EXPECT_EQ(app().settings().openedAddresses(),
              std::vector<std::string>{"market://details?id=com.example.g2"});
}

TEST_F(MoreGamesPanelTest, ReadyWithNoPromotedGameTheButtonWorksAndThePanelOpensEmpty) {
    // Ready and empty are different states: the flag alone brings the button to life, even with no
    // game to show.
    MakeReady({});
    world_.Run(0.3);
    ASSERT_EQ(ui().Click(kButton), Click::Ok);
    EXPECT_TRUE(ui().IsShown(kPanel));
    for (int n = 1; n <= MoreGamesMenu::kSpotCount; ++n) EXPECT_FALSE(ui().IsShown(Spot(n))) << n;
}

TEST_F(MoreGamesPanelTest, APanelOpenedBeforeTheDataStaysEmptyAndLooksAgainEverySevenSeconds) {
    // Shown directly, because the button cannot be clicked before the data is in.
    ui().FindObject(kPanel)->SetActive(true);
    world_.Run(3.0);
    MakeReady(Games(5));
    EXPECT_FALSE(ui().IsShown(Spot(1)));
    // The data arrives at 3 s, but the panel does not notice it until its own next look: still
    // empty at 6.9 s, filled at 7.1 s.
    world_.Run(3.9);
    EXPECT_FALSE(ui().IsShown(Spot(1)));
    world_.Run(0.2);
    EXPECT_TRUE(ui().IsShown(Spot(1))) << "filled at the check 7 s after opening";
    for (int n = 1; n <= MoreGamesMenu::kSpotCount; ++n) EXPECT_TRUE(ui().IsShown(Spot(n))) << n;
}

TEST_F(MoreGamesPanelTest, ClosingWithoutAnAdsManagerClosesAtOnceWithTheClickSound) {
    MakeReady(Games(1));
    world_.Run(0.3);
    ASSERT_EQ(ui().Click(kButton), Click::Ok);
    world_.Run(2.0);  // the button's click has died away
    // Opening the panel has already made a click sound, so only the difference counts.
    const int before = Clicks();
    ASSERT_EQ(ui().Click(std::string(kPanel) + "/CloseBtn"), Click::Ok);
    EXPECT_FALSE(ui().IsShown(kPanel));
    EXPECT_EQ(Clicks(), before + 1);
}

TEST_F(MoreGamesPanelTest, ClosingWhileAnInterstitialIsReadyClosesWhenTheAdIsOver) {
    // The simulated network is in place before the ads manager starts up. Zero delays and no
    // cooldown have an interstitial ready within the 1 s run, and the 10 s length leaves time to
    // look at the panel behind it.
    sdk::SimulatedMediationSdk& sdk = sdk::SimulatedMediationSdk::Install(app());
    sdk.SetInitDelay(0.0);
    sdk.SetLoadDelay(0.0);
    sdk.SetAdDuration(10.0);
    auto& ads = app().CreateGameObject("Ads").AddComponent<MediationAdsManager>();
    ads.SetInterstitialsCooldown(0.0f);
    ads.InitMediationAds();
    world_.Run(1.0);
    ASSERT_TRUE(sdk.IsInterstitialReady());
    MakeReady(Games(1));
    world_.Run(0.3);
    ASSERT_EQ(ui().Click(kButton), Click::Ok);
    ASSERT_EQ(ui().Click(std::string(kPanel) + "/CloseBtn"), Click::Ok);
    EXPECT_EQ(sdk.CountCalls("ShowInterstitial"), 1u);
    EXPECT_TRUE(ui().IsShown(kPanel)) << "behind the ad";
    // Half a second longer than the ad, so the close that waits for its end has happened.
    world_.Run(10.5);
    EXPECT_FALSE(ui().IsShown(kPanel));
}

}  // namespace
}  // namespace wendrimar

namespace wendrimar {
namespace {

// The store page comes from a downloaded list: only web addresses and store pages open.
TEST_F(MoreGamesPanelTest, ATappedGameOpensOnlyWebAddressesAndStorePages) {
    // The last link is a store page with an extra parameter. It must be refused too, so a check of
    // the scheme alone would not be enough.
    struct Case {
        const char* link;
        bool opens;
    };
    const Case cases[] = {
        {"market://details?id=com.example.other", true},
        {"https://store.example/other", true},
        {"javascript:alert(1)", false},
        {"file:///data/preferences.sqlite", false},
        {"intent://details#Intent;scheme=market;end", false},
        {"market://details?id=com.example.other&referrer=x", false},
    };
    // An empty but ready catalogue wakes the button once. The loop then swaps in a different game
    // for each case without waiting for another check.
    MakeReady({});
    world_.Run(0.3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        std::vector<GameData> games = Games(1);
        games[0].destinationLink = c.link;
        MakeReady(games);
        ASSERT_EQ(ui().Click(kButton), Click::Ok);
        // Opened addresses pile up across the cases, so each case looks only at what its own tap
        // added. The tap itself is accepted either way; a refused link just adds nothing.
        const std::size_t before = app().settings().openedAddresses().size();
        ASSERT_EQ(ui().Click(Spot(1)), Click::Ok);
        EXPECT_EQ(app().settings().openedAddresses().size(), before + (c.opens ? 1 : 0));
        // The panel has to close before the next case, because it picks up the new game when the
        // button opens it again.
        ASSERT_EQ(ui().Click(std::string(kPanel) + "/CloseBtn"), Click::Ok);
    }
}

}  // namespace
}  // namespace wendrimar
