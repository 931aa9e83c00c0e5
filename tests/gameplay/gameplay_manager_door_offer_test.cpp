// Muting for pop-ups, and the rewarded video that opens a locked door.
#include <gtest/gtest.h>

#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/widgets/button.h"
#include "gameplay_manager_test_support.h"

namespace wendrimar::testing {
namespace {

using Outcome = sdk::SimulatedMediationSdk::Outcome;

float MasterVolume(RunWorld& world) {
    float value = 1.0f;
    world.app.audioMixer().GetFloat("MasterVolume", value);
    return value;
}

TEST(GameplayMuteTest, MutingSilencesTheMixerAndPausesTheMusicUnmutingUndoesBoth) {
    RunWorld world;
    world.LoadGameplay();
    engine::AudioSource& music = *RunTestScene::BgMusic(world.app);
    music.Play();
    world.RunFor(1.0);

    world.manager().ControlMasterVolumeState(true);
    EXPECT_FLOAT_EQ(MasterVolume(world), -80.0f);
    EXPECT_TRUE(music.isPaused());
    const float heldAt = music.time();
    world.RunFor(2.0);
    EXPECT_FLOAT_EQ(music.time(), heldAt);

    world.manager().ControlMasterVolumeState(false);
    EXPECT_FLOAT_EQ(MasterVolume(world), 0.0f);
    EXPECT_TRUE(music.isPlaying());
    EXPECT_NEAR(music.time(), heldAt, 1e-3f);
}

// The door offer: what the player sees and what happens to the door's action.
struct DoorWorld {
    RunWorld world;
    int doorOpened = 0;

    void Offer() {
        world.LoadGameplay();
        world.manager().OnShowOpenDoorNowPanelEvent([this] { ++doorOpened; });
    }
    engine::Button& WatchButton() { return *world.hud()._openLockedDoorAdBtn; }
    bool PanelShown() { return world.hud()._doorLockedPanel->activeSelf(); }
};

TEST(GameplayDoorOfferTest, ShowingTheOfferOpensThePanelWithTheButtonReady) {
    DoorWorld d;
    d.Offer();
    EXPECT_TRUE(d.PanelShown());
    EXPECT_TRUE(d.WatchButton().interactable());
    EXPECT_TRUE(d.world.manager().HasPendingOpenDoorAction());
    // Showing it again without an action keeps the stored one.
    d.world.manager().OnShowOpenDoorNowPanelEvent(nullptr);
    EXPECT_TRUE(d.world.manager().HasPendingOpenDoorAction());
}

TEST(GameplayDoorOfferTest, WithoutAdsTheDoorOpensAtOnce) {
    DoorWorld d;
    d.Offer();
    ASSERT_TRUE(d.WatchButton().Click());
    EXPECT_EQ(d.doorOpened, 1);
    EXPECT_FALSE(d.PanelShown());
    EXPECT_FLOAT_EQ(d.world.app.timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(MasterVolume(d.world), 0.0f);
    EXPECT_FALSE(d.world.manager().HasPendingOpenDoorAction());
}

struct DoorAdCase {
    const char* name;
    bool filled;
    Outcome outcome;
    bool opens;
};

class GameplayDoorAdTest : public ::testing::TestWithParam<DoorAdCase> {};

TEST_P(GameplayDoorAdTest, TheGamePausesSilentlyForTheVideoAndResumesWhateverItsEnd) {
    const DoorAdCase& c = GetParam();
    DoorWorld d;
    Ads ads(d.world, c.filled);
    d.Offer();
    ads.sdk.SetNextShowOutcome(c.outcome);

    ASSERT_TRUE(d.WatchButton().Click());
    if (c.filled) {
        // The video is on: the game stands still and silent, the button cannot be pressed twice.
        EXPECT_FLOAT_EQ(d.world.app.timeScale(), 0.0f);
        EXPECT_FLOAT_EQ(MasterVolume(d.world), -80.0f);
        EXPECT_FALSE(d.WatchButton().interactable());
        EXPECT_TRUE(d.PanelShown());
    }
    d.world.RunFor(3.0);

    EXPECT_FLOAT_EQ(d.world.app.timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(MasterVolume(d.world), 0.0f);
    EXPECT_FALSE(d.PanelShown());
    EXPECT_EQ(d.doorOpened, c.opens ? 1 : 0);
    // Without the reward the door keeps its action for the next offer.
    EXPECT_EQ(d.world.manager().HasPendingOpenDoorAction(), !c.opens);
}

INSTANTIATE_TEST_SUITE_P(
    GameplayOutcomes, GameplayDoorAdTest,
    ::testing::Values(DoorAdCase{"Rewarded", true, Outcome::Completed, true},
                      DoorAdCase{"ClosedEarly", true, Outcome::ClosedEarly, false},
                      DoorAdCase{"NoVideo", false, Outcome::Completed, false}),
    [](const ::testing::TestParamInfo<DoorAdCase>& info) { return std::string(info.param.name); });

TEST(GameplayDoorOfferTest, AnOfferRefusedOnceCanBeTakenLater) {
    DoorWorld d;
    Ads ads(d.world);
    d.Offer();
    ads.sdk.SetNextShowOutcome(Outcome::ClosedEarly);
    ASSERT_TRUE(d.WatchButton().Click());
    d.world.RunFor(3.0);
    ASSERT_EQ(d.doorOpened, 0);

    d.world.manager().OnShowOpenDoorNowPanelEvent(nullptr);  // the player tries the door again
    ASSERT_TRUE(d.WatchButton().Click());
    d.world.RunFor(3.0);
    EXPECT_EQ(d.doorOpened, 1);
}

TEST(GameplayDoorOfferTest, WhileTheVideoPlaysTheOfferCannotAskForASecondOne) {
    DoorWorld d;
    Ads ads(d.world);
    d.Offer();
    ASSERT_TRUE(d.WatchButton().Click());
    // The lock is still looked at: the offer is shown again every frame meanwhile.
    d.world.manager().OnShowOpenDoorNowPanelEvent(nullptr);
    EXPECT_FALSE(d.WatchButton().interactable());
    EXPECT_FALSE(d.WatchButton().Click());
    d.world.manager().OnOpenDoorNowRewardedVideoAdBtnClick();
    d.world.RunFor(3.0);
    EXPECT_EQ(ads.sdk.CountCalls("ShowRewardedVideo"), 1u);
    EXPECT_EQ(d.doorOpened, 1);
    // Answered: the next offer can be taken again.
    d.world.manager().OnShowOpenDoorNowPanelEvent(nullptr);
    EXPECT_TRUE(d.WatchButton().interactable());
}

}  // namespace
}  // namespace wendrimar::testing
