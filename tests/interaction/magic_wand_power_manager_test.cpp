/*
 * Checks the magic wand's button, its ten-second protection, its stored charge and the panel that
 * offers a video for a new one. Charge and first meeting live in the preferences, so a test writes
 * them before it loads the world, then presses the button and runs frames. A press with a charge
 * spends it and starts the countdown; a press without one opens the panel and pauses the game. The
 * ad test adds a simulated network whose outcome for the next video decides between a charge and
 * none.
 */
#include "setpieces/ambush_tutorial_rooms.h"
#include "interaction/magic_wand_power_manager.h"

#include <gtest/gtest.h>

#include "engine/files/file_store.h"
#include "engine/files/preferences.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "gameplay/progress_save_data.h"
#include "monsters/monster_test_world.h"
#include "sdk/simulated_mediation_sdk.h"
#include "startup/mediation_ads_manager.h"

namespace wendrimar {
namespace {

using testing::MonsterWorld;

// A player who has met the wand, with `charges` stored. The run manager's start would hide the
// frame at a fresh start, so it is given no touch interface here.
void LoadWithCharge(MonsterWorld& world, int charges) {
    world.app.prefs().SetInt(MagicWandPowerManager::PREF_PLAYER_MagicWand, 1);
    world.app.prefs().SetInt(MagicWandPowerManager::PREF_MagicWand_BuffCount, charges);
    // The hook has to be in place before Load(), as do the two keys: the counter shows the stored
    // charge as soon as loading is done.
    world.afterManager = [](MonsterWorld& w) { w.manager->_mobileRigBtnsRefs = {}; };
    world.Load();
}

struct MagicWandTest : ::testing::Test {
    MonsterWorld world;

    // The member hides the free function of the same name, hence the qualified call.
    void LoadWithCharge(int charges) { wendrimar::LoadWithCharge(world, charges); }
    MagicWandPowerManager& wand() { return *world.wand; }
    std::string Counter() { return wand()._counterSpotText->text(); }
    std::string Label() { return wand()._callToActionTextSpot->text(); }
    float Fill() { return wand()._fillImage->fillAmount(); }
    bool Protected() { return world.manager->PlayerIsProtectedByMagicWand(); }
    // A failed assertion here leaves only Press(); the test itself goes on.
    void Press() { ASSERT_TRUE(wand()._realCTAButton->Click()); }
};

TEST_F(MagicWandTest, ProtectsForTenSecondsOfGameTimeThenOffersAVideo) {
    LoadWithCharge(1);
    EXPECT_EQ(Counter(), "x1");
    EXPECT_EQ(Label(), "USE");
    EXPECT_FALSE(Protected());

    Press();
    EXPECT_EQ(Counter(), "x0");
    EXPECT_TRUE(Protected());
    EXPECT_FALSE(wand()._fakeCTAButtonObj->activeSelf());
    EXPECT_TRUE(wand()._fillBGImageObj->activeSelf());
    EXPECT_FALSE(wand()._realCTAButton->interactable());
    // The charge is written off at the press, not at the end. The fallback of -1 tells a stored 0
    // from a missing key.
    EXPECT_EQ(world.app.prefs().GetInt(MagicWandPowerManager::PREF_MagicWand_BuffCount, -1), 0);

    world.RunFor(5.0);
    // 5 s of 10 s is half; the tolerance of 0.021 allows for about 0.2 s.
    EXPECT_NEAR(Fill(), 0.5f, 0.021f);
    EXPECT_EQ(Label(), "USE");  // unchanged while protecting

    world.RunFor(5.0);
    // At ten seconds the protection still holds; it ends within the next two frames.
    EXPECT_TRUE(Protected());
    world.Frames(2);
    EXPECT_FALSE(Protected());
    EXPECT_EQ(Label(), "PROTECT");
    EXPECT_TRUE(wand()._realCTAButton->interactable());
    EXPECT_TRUE(wand()._fakeCTAButtonObj->activeSelf());

    // Empty now: the button opens the get-a-wand panel and pauses.
    Press();
    EXPECT_TRUE(wand()._GetAMagicWandPanelObj->activeSelf());
    EXPECT_EQ(world.app.timeScale(), 0.0f);
}

TEST_F(MagicWandTest, TheCountdownHoldsWhilePausedOrHiddenAndTheProtectionStays) {
    struct Case {
        const char* what;
        std::function<void(MonsterWorld&)> hold;
        std::function<void(MonsterWorld&)> release;
    };
    const Case cases[] = {
        {"paused", [](MonsterWorld& w) { w.app.SetTimeScale(0.0f); },
         [](MonsterWorld& w) { w.app.SetTimeScale(1.0f); }},
        {"frame hidden", [](MonsterWorld& w) { w.wand->gameObject().SetActive(false); },
         [](MonsterWorld& w) { w.wand->gameObject().SetActive(true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A world of its own for each case, so no pause or countdown is carried over.
        MonsterWorld fresh;
        wendrimar::LoadWithCharge(fresh, 1);
        ASSERT_TRUE(fresh.wand->_realCTAButton->Click());
        fresh.RunFor(2.0);
        const float elapsed = fresh.wand->Elapsed();
        c.hold(fresh);
        // Frames are counted rather than game time, which stands still in the paused case and
        // would not reach a target.
        for (int i = 0; i < 1000; ++i) fresh.app.RunFrame(0.02);  // 20 s of real time
        EXPECT_FLOAT_EQ(fresh.wand->Elapsed(), elapsed);
        EXPECT_TRUE(fresh.manager->PlayerIsProtectedByMagicWand());
        c.release(fresh);
        // 2.0 s before the hold and 8.5 s after it make 10.5 s, just past the end at 10 s.
        fresh.RunFor(8.5);
        EXPECT_FALSE(fresh.manager->PlayerIsProtectedByMagicWand());
    }
}

TEST_F(MagicWandTest, AFreshPlayerDoesNotSeeTheFrame) {
    world.afterManager = [](MonsterWorld& w) { w.manager->_mobileRigBtnsRefs = {}; };
    world.Load();
    EXPECT_FALSE(wand().gameObject().activeSelf());
}

TEST_F(MagicWandTest, TheRunManagerStartsAfterTheFrameAndHasTheLastWord) {
    // The player never met the wand, so the frame hides itself; a restart past room 9 shows it.
    ProgressSaveData saved;
    saved.savedRooms = {12};
    saved.savedPositions = {SerializableVector3(0.0f, 0.0f, 0.0f)};
    saved.checkpointRoom = 12;
    world.app.files().WriteText("metaProgressData.json", saved.ToText());
    // Neither world here takes away the touch interface, so the run manager can show or hide the
    // frame.
    world.Load();
    EXPECT_TRUE(wand().gameObject().activeSelf());

    // And a fresh start hides it although the player has met the wand.
    MonsterWorld fresh;
    fresh.app.prefs().SetInt(MagicWandPowerManager::PREF_PLAYER_MagicWand, 1);
    fresh.Load();
    EXPECT_FALSE(fresh.wand->gameObject().activeSelf());
}

// The ads manager over the simulated network, started with instant loads.
struct WandAds {
    // Declared first so that the network is installed before the manager is created.
    sdk::SimulatedMediationSdk& sdk;
    MediationAdsManager& manager;
    explicit WandAds(MonsterWorld& world)
        : sdk(sdk::SimulatedMediationSdk::Install(world.app)),
          manager(world.app.CreateGameObject("MediationAdsManager").AddComponent<MediationAdsManager>()) {
        sdk.SetInitDelay(0.0);
        sdk.SetLoadDelay(0.0);
        sdk.SetAdDuration(2.0);
        // Half of the 2 s ad, so an early close falls well before its end.
        sdk.SetEarlyCloseAfter(1.0);
        manager.SetInterstitialsCooldown(0.0f);
        manager.InitMediationAds();
        world.Frames(3);
    }
};

TEST_F(MagicWandTest, TheGetAWandPanelAnswersEachWayAVideoEnds) {
    LoadWithCharge(0);
    WandAds ads(world);
    auto panel = [&] { return wand()._GetAMagicWandPanelObj->activeSelf(); };

    Press();
    ASSERT_TRUE(panel());
    wand().OnCloseMagicWandAcquirePanel();
    EXPECT_EQ(ads.sdk.CountCalls("ShowInterstitial"), 1u);
    EXPECT_TRUE(panel());
    // Up to 3 s, enough for the 2 s interstitial. Frames are run directly because the game is
    // paused and its time does not move.
    for (int i = 0; i < 150 && panel(); ++i) world.app.RunFrame(0.02);
    EXPECT_FALSE(panel());
    EXPECT_EQ(world.app.timeScale(), 1.0f);

    Press();
    // Has to be set before the show it is meant for. A failed video gives no charge, yet it closes
    // the panel and lets the game go on.
    ads.sdk.SetNextShowOutcome(sdk::SimulatedMediationSdk::Outcome::ShowFailed);
    wand().GetMagicWandForVideoAd();
    for (int i = 0; i < 150 && panel(); ++i) world.app.RunFrame(0.02);
    EXPECT_FALSE(panel());
    EXPECT_EQ(world.app.timeScale(), 1.0f);
    EXPECT_EQ(Counter(), "x0");
    EXPECT_EQ(Label(), "PROTECT");

    // Closed before the reward: no charge, and the panel waits, paused, for its close button.
    Press();
    world.Frames(3);  // the next video loads
    ads.sdk.SetNextShowOutcome(sdk::SimulatedMediationSdk::Outcome::ClosedEarly);
    wand().GetMagicWandForVideoAd();
    // No early exit: the panel is expected to stay, so all 5 s are run, well past the point where
    // the video closes.
    for (int i = 0; i < 250; ++i) world.app.RunFrame(0.02);
    // The failed show counts as well, which makes two.
    EXPECT_EQ(ads.sdk.CountCalls("ShowRewardedVideo"), 2u);
    EXPECT_TRUE(panel());
    EXPECT_EQ(world.app.timeScale(), 0.0f);
    EXPECT_EQ(Counter(), "x0");
    wand().OnCloseMagicWandAcquirePanel();
    for (int i = 0; i < 150 && panel(); ++i) world.app.RunFrame(0.02);
    EXPECT_FALSE(panel());
    EXPECT_EQ(world.app.timeScale(), 1.0f);

    // Watched to the end: charged.
    Press();
    world.Frames(3);
    ads.sdk.SetNextShowOutcome(sdk::SimulatedMediationSdk::Outcome::Completed);
    wand().GetMagicWandForVideoAd();
    for (int i = 0; i < 250 && panel(); ++i) world.app.RunFrame(0.02);
    EXPECT_FALSE(panel());
    EXPECT_EQ(Counter(), "x1");
    EXPECT_EQ(Label(), "USE");
}

TEST_F(MagicWandTest, EarnedVideosDoNotAddUp) {
    LoadWithCharge(1);
    // Opened by a direct call, because the button would spend the stored charge instead.
    wand().ShowVideoAdsPanelToCharge();
    wand().GetMagicWandForVideoAd();  // no ads running: granted at once
    // The count ends at 1, not 2: a video fills the wand and does not add to a charge already
    // there.
    EXPECT_EQ(world.app.prefs().GetInt(MagicWandPowerManager::PREF_MagicWand_BuffCount, 0), 1);
    EXPECT_EQ(world.app.timeScale(), 1.0f);
    EXPECT_FALSE(wand()._GetAMagicWandPanelObj->activeSelf());
    EXPECT_EQ(Counter(), "x1");
}

TEST_F(MagicWandTest, TheFirstUseRunsRoomNinesSecondStepOnce) {
    LoadWithCharge(1);
    wand().ShowFirstTimeTutoUI();
    EXPECT_TRUE(wand()._specialFirstTimeTutoObj->activeSelf());
    Press();
    // The press itself carries out the step; no frame has run since.
    EXPECT_TRUE(world.manager->ambushRooms.As<AmbushTutorialRooms>()->RoomNineStepTwoDone());
    EXPECT_TRUE(Protected());
    EXPECT_FALSE(wand().FirstTimePending());
    EXPECT_FALSE(wand()._specialFirstTimeTutoObj->activeSelf());
    EXPECT_FALSE(wand()._firstTimeTutoCanvasObj->activeSelf());
}

}  // namespace
}  // namespace wendrimar
