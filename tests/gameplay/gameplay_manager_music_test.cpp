// The run's music and its two scares: the background loop with its silences, the escape music,
// the fades, the ambush kill picture that ends the run and the depth-monster scare.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/hotel_music.h"
#include "engine/audio/audio_source.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "gameplay_manager_test_support.h"

namespace wendrimar::testing {
namespace {

constexpr float kBgVolume = HotelMusic::kBgMusicVolume;
constexpr float kEscapeVolume = HotelMusic::kEscapeMusicVolume;

struct MusicWorld : RunWorld {
    MusicWorld() {
        // Has to precede the load: the scene starts the music as it loads, and BgPlays counts that
        // first play as well.
        app.trace().SetKeepEvents(true);
        LoadGameplay();
    }
    engine::AudioSource& bg() { return *manager()._bgMusicSfxPlayer; }
    engine::AudioSource& escape() { return *manager().music->_escapeSfxPlayer; }
    engine::AudioSource& scare() { return *manager().music->_horrorEvtSfxPlayer; }
    // An empty reference counts as not shown, and so does a panel that is active itself but sits
    // under a hidden parent.
    bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->activeInHierarchy(); }
    bool CanvasShown() { return Shown(manager().music->_horrorUICanvasObj); }
    bool DepthShown() { return Shown(manager().music->_depthMonsterUIPanel); }
    bool KillShown() { return Shown(manager().music->_KillMonstersUIPanel); }
    bool GameOverShown() { return Shown(manager()._gameOverUICanvasObj); }
    int CanvasOrder() {
        return manager().music->_horrorUICanvasObj->GetComponent<engine::Canvas>()->sortingOrder();
    }
    // Game times at which the background music started.
    std::vector<double> BgPlays() {
        // Matches the whole trace text, clip and source name included, so plays of the escape
        // music or scare sounds are left out.
        std::vector<double> times;
        for (const auto& e : app.trace().EventsOfKind("sound"))
            if (e.text == "play \"" + std::string(RunTestScene::kBgMusicClip) +
                              "\" on " + HotelMusic::kBackgroundMusicName)
                times.push_back(e.time);
        return times;
    }
    // Runs until `done` holds, at most `limit` seconds; returns the time it took.
    double RunUntil(const std::function<bool()>& done, double limit) {
        // Measured in unscaled time so the limit is still reached at time scale zero. The
        // condition is tested before each frame, so one that already holds returns 0. Reaching the
        // limit is not reported, so callers check the state or the returned time afterwards.
        const double start = app.time().unscaledTime;
        while (!done() && app.time().unscaledTime - start < limit) app.RunFrame(kFrame);
        return app.time().unscaledTime - start;
    }
};

TEST(GameplayMusicStartTest, KeepsTheSceneVolumesHidesTheHorrorCanvasAndStartsTheMusic) {
    MusicWorld w;
    EXPECT_FLOAT_EQ(w.manager().music->DefaultBgMusicVolume(), kBgVolume);
    EXPECT_FLOAT_EQ(w.manager().music->DefaultEscapeMusicVolume(), kEscapeVolume);
    EXPECT_FALSE(w.CanvasShown());
    EXPECT_FALSE(w.DepthShown());
    EXPECT_FALSE(w.KillShown());
    // The routine and the source are checked separately: music could be playing without the loop
    // that is to start the next turn.
    EXPECT_TRUE(w.manager().music->BgMusicRoutine());
    EXPECT_TRUE(w.bg().isPlaying());
    EXPECT_FALSE(w.escape().isPlaying());
}

struct LoopCase {
    const char* name;
    float pitch;  // 0.5 makes the clip outlast the routine's wait, so the polls matter
    // Bounds, in seconds of game time, on the delay between the computed end of the clip and the
    // next play.
    double earliestGap;
    double latestGap;
};

class GameplayMusicLoopTest : public ::testing::TestWithParam<LoopCase> {};

TEST_P(GameplayMusicLoopTest, PlaysTheClipWaitsForItsEndAndLeavesASilenceBeforeTheNextTurn) {
    const LoopCase& c = GetParam();
    MusicWorld w;
    w.bg().SetPitch(c.pitch);
    w.bg().Play();  // again, from the start, at the new rate
    const double start = w.app.time().time;
    // Pitch scales the playback rate, so at 0.5 the clip lasts twice its length.
    const double clipEnd = start + RunTestScene::kBgMusicLength / c.pitch;
    std::vector<double> gaps;
    for (int turn = 0; turn < 3; ++turn) {
        w.RunUntil([&] { return !w.bg().isPlaying(); }, 200.0);
        const double ended = w.app.time().time;
        w.RunUntil([&] { return w.bg().isPlaying(); }, 10.0);
        gaps.push_back(w.app.time().time - ended);
        // Only the first turn has a start the test set itself, so only its end can be computed;
        // later turns just contribute their gaps.
        if (turn == 0) {
            EXPECT_NEAR(ended, clipEnd, 2 * kFrame);
            // The frame tolerances cover the fact that both the end and the restart are noticed
            // only on whole frames.
            EXPECT_GE(w.app.time().time - clipEnd, c.earliestGap - kFrame);
            EXPECT_LE(w.app.time().time - clipEnd, c.latestGap + 2 * kFrame);
        }
    }
    // The start's play, the test's own, then three turns with three silences, not all alike:
    // the silence is drawn each time.
    EXPECT_EQ(w.BgPlays().size(), 5u);
    // Two equal gaps are accepted, since separate draws may coincide on the same frame; only three
    // equal ones fail.
    EXPECT_FALSE(gaps[0] == gaps[1] && gaps[1] == gaps[2]);
}

INSTANTIATE_TEST_SUITE_P(Rates, GameplayMusicLoopTest,
                         ::testing::Values(LoopCase{"EndsWithTheWait", 1.0f, 0.5, 3.75},
                                           // After the wait, polls each second: the end is heard
                                           // up to a second late.
                                           LoopCase{"OutlastsTheWait", 0.5f, 0.5, 4.75}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GameplayMusicLoopTest, MusicStartedDuringTheSilenceIsNotStartedOverByTheNextTurn) {
    MusicWorld w;
    // Returns as soon as the clip ends, which puts the test at the start of the loop's silence.
    w.RunUntil([&] { return !w.bg().isPlaying(); }, 70.0);
    // A pop-up closes in the silence: the unmute plays the music.
    w.manager().ControlMasterVolumeState(true);
    w.manager().ControlMasterVolumeState(false);
    ASSERT_TRUE(w.bg().isPlaying());
    const std::size_t plays = w.BgPlays().size();
    w.RunFor(5.0);  // past the longest silence
    EXPECT_EQ(w.BgPlays().size(), plays);
    // A restart would have set the position back, so nearly five seconds of playback shows that
    // the same play went on.
    EXPECT_GT(w.bg().time(), 4.9f);
}

TEST(GameplayMusicLoopPauseTest, TheLoopStandsStillAtTimeScaleZero) {
    MusicWorld w;
    // The source is silenced by hand while the loop goes on waiting, so whatever plays later was
    // started by the loop.
    w.bg().Stop();
    w.RunFor(61.0);  // past the wait for the first turn: the routine is in its silence or polls
    const std::size_t plays = w.BgPlays().size();
    // Stopped a second time because the loop may have begun a turn during the 61 seconds; the
    // pause has to start from silence for the check below to mean anything.
    w.bg().Stop();
    w.app.SetTimeScale(0.0f);
    w.RunFor(10.0);
    EXPECT_EQ(w.BgPlays().size(), plays);
    EXPECT_FALSE(w.bg().isPlaying());
    w.app.SetTimeScale(1.0f);
    w.RunFor(5.0);
    // Exactly one more play: the loop resumes where it stood and does not make up for turns missed
    // during the pause.
    EXPECT_EQ(w.BgPlays().size(), plays + 1);
}

TEST(GameplayMusicFadeTest, FadingBackInTakesHalfASecondWhateverTheDurationAsked) {
    MusicWorld w;
    w.bg().SetVolume(0.0f);
    w.manager().PlayOrFadeOutBgMusic(false, 1.0f);
    // One second is asked for, but the fade takes half of one: at 0.26 s the volume is strictly
    // between the ends, and at 0.52 s it has arrived.
    w.RunFor(0.26);
    EXPECT_GT(w.bg().volume(), 0.0f);
    EXPECT_LT(w.bg().volume(), kBgVolume);
    w.RunFor(0.26);
    EXPECT_FLOAT_EQ(w.bg().volume(), kBgVolume);
    EXPECT_TRUE(w.bg().isPlaying());
}

TEST(GameplayMusicFadeTest, AFadedOutMusicComesBackAfterTheLoopsSilenceAtVolumeZero) {
    MusicWorld w;
    w.RunFor(1.0);
    w.manager().PlayOrFadeOutBgMusic(true, 0.5f);
    // Just short of the 0.5 s fade, so the source must still be playing; the next 0.06 s carries
    // it past the end, where it stops.
    w.RunFor(0.46);
    EXPECT_TRUE(w.bg().isPlaying());
    w.RunFor(0.06);
    EXPECT_FALSE(w.bg().isPlaying());
    EXPECT_FLOAT_EQ(w.bg().volume(), 0.0f);
    // The loop's wait for the clip's end is still running; then the silence, then a new turn.
    const double back = w.RunUntil([&] { return w.bg().isPlaying(); }, 70.0);
    // About 1.52 s of the clip's wait has passed by now. What is left of it plus a silence of at
    // least 0.5 s comes to more than the length minus 1.5.
    EXPECT_GE(back, RunTestScene::kBgMusicLength - 1.5);
    EXPECT_TRUE(w.bg().isPlaying());
    // The loop starts the clip but does not bring the volume back, so the new turn runs unheard
    // until something fades it in.
    EXPECT_FLOAT_EQ(w.bg().volume(), 0.0f);
    EXPECT_FLOAT_EQ(w.bg().audibleVolume(), 0.0f);
}

TEST(GameplayMusicFadeTest, ComingBackBeforeAFadeOutEndsKeepsTheMusicPlaying) {
    MusicWorld w;
    w.RunFor(1.0);
    const float heldAt = w.bg().time();
    w.manager().PlayOrFadeOutBgMusic(true, 0.5f);
    // Only 0.2 s into a 0.5 s fade-out. The fade-in has to replace it: if both ran on, the
    // fade-out would reach its end and stop the source.
    w.RunFor(0.2);
    w.manager().PlayOrFadeOutBgMusic(false, 0.5f);
    // Runs well past the moment the first fade would have ended, so a leftover stop would be
    // noticed.
    w.RunFor(1.0);
    EXPECT_TRUE(w.bg().isPlaying());
    EXPECT_FLOAT_EQ(w.bg().volume(), kBgVolume);
    // Brought back, not started over.
    EXPECT_GT(w.bg().time(), heldAt);
}

TEST(GameplayMusicFadeTest, FadesStandStillAtTimeScaleZero) {
    MusicWorld w;
    w.app.SetTimeScale(0.0f);
    w.manager().ControlEscapeMusic(true, true, false, 0.0f);
    // Six times the half second the fade needs at normal speed, yet neither the volume nor the
    // playback of the background may change.
    w.RunFor(3.0);
    EXPECT_FLOAT_EQ(w.bg().volume(), kBgVolume);
    EXPECT_TRUE(w.bg().isPlaying());
    w.app.SetTimeScale(1.0f);
    w.RunFor(0.6);
    EXPECT_FLOAT_EQ(w.escape().volume(), kEscapeVolume);
    EXPECT_FALSE(w.bg().isPlaying());
}

TEST(GameplayEscapeMusicTest, AChaseAtACustomVolumeFadesTheBackgroundOutAndStopsIt) {
    MusicWorld w;
    // Starts from silence, so the 0.09 reached below can only come from the fade.
    w.escape().SetVolume(0.0f);
    // The third argument selects the custom volume in the fourth; where other tests pass false,
    // the fade goes to the scene's own escape volume.
    w.manager().ControlEscapeMusic(true, true, true, 0.09f);
    EXPECT_TRUE(w.escape().isPlaying());
    w.RunFor(0.46);
    EXPECT_TRUE(w.bg().isPlaying());
    w.RunFor(0.06);
    EXPECT_NEAR(w.escape().volume(), 0.09f, 1e-6f);
    EXPECT_FLOAT_EQ(w.bg().volume(), 0.0f);
    EXPECT_FALSE(w.bg().isPlaying());
    EXPECT_TRUE(w.escape().loop());
    // Together with the loop flag this shows that the chase music does not run out during a long
    // chase.
    w.RunFor(60.0);
    EXPECT_TRUE(w.escape().isPlaying());
}

TEST(GameplayEscapeMusicTest, TheChasesEndStopsTheEscapeMusicAndBringsTheBackgroundBack) {
    MusicWorld w;
    w.manager().ControlEscapeMusic(true, true, false, 0.0f);
    w.RunFor(1.0);
    ASSERT_FLOAT_EQ(w.escape().volume(), kEscapeVolume);

    // The 0.7 is ignored because the third argument is false: the escape volume falls to zero. The
    // background plays at once, while the escape source stops only when its fade ends, so for half
    // a second both are heard.
    w.manager().ControlEscapeMusic(false, false, false, 0.7f);
    EXPECT_TRUE(w.bg().isPlaying());
    w.RunFor(0.26);
    EXPECT_GT(w.bg().volume(), 0.0f);
    EXPECT_LT(w.bg().volume(), kBgVolume);
    EXPECT_TRUE(w.escape().isPlaying());
    w.RunFor(0.26);
    EXPECT_FLOAT_EQ(w.bg().volume(), kBgVolume);
    EXPECT_FLOAT_EQ(w.escape().volume(), 0.0f);
    EXPECT_FALSE(w.escape().isPlaying());
}

TEST(GameplayMuteMusicTest, MutingPausesTheRunningMusicAndUnmutingPlaysItOn) {
    MusicWorld w;
    w.RunFor(2.0);
    w.manager().ControlMasterVolumeState(true);
    EXPECT_FALSE(w.bg().isPlaying());
    // Checked besides the paused state, so that the mute covers output as well as playback.
    EXPECT_FLOAT_EQ(w.bg().audibleVolume(), 0.0f);
    w.manager().ControlMasterVolumeState(false);
    EXPECT_TRUE(w.bg().isPlaying());
    EXPECT_GT(w.bg().audibleVolume(), 0.0f);
}

// --- Scares --------------------------------------------------------------------------------------

struct AmbushCase {
    const char* name;
    int spriteIndex;
    int expectedSprite;  // -1: the picture stays as it was
};

class GameplayAmbushDeathTest : public ::testing::TestWithParam<AmbushCase> {};

TEST_P(GameplayAmbushDeathTest, ShowsTheKillPictureForTheScareClipThenTheGameOverOnce) {
    const AmbushCase& c = GetParam();
    MusicWorld w;
    engine::Image& image = *w.manager().music->_ambushMonsterKillImage;
    // Remembered before the call, because an index outside the sprite list must leave this picture
    // in place.
    const engine::SpritePtr before = image.sprite();
    const double clip = w.scare().clip().length();
    // The waits below are derived from the clip, so an empty one would make the timing checks
    // meaningless.
    ASSERT_GT(clip, 0.0);

    w.manager().PlayAmbushDeathUIEffect(c.spriteIndex);
    EXPECT_TRUE(w.CanvasShown());
    EXPECT_TRUE(w.KillShown());
    EXPECT_FALSE(w.DepthShown());
    // The two scares share one canvas, and each sets its own sorting order, so the order must be
    // set anew when a scare starts.
    EXPECT_EQ(w.CanvasOrder(), MusicAndHorrorEffects::kAmbushKillCanvasOrder);
    EXPECT_TRUE(w.scare().isPlaying());
    if (c.expectedSprite < 0)
        EXPECT_EQ(image.sprite(), before);
    else
        EXPECT_EQ(image.sprite(), w.manager().music->_ambushSprites[static_cast<std::size_t>(c.expectedSprite)]);

    // Stops one and a half frames before the clip ends, the last point where the picture must
    // still be up. Two more frames lead to half a frame past the end, where everything must have
    // switched over.
    w.RunFor(clip - 1.5 * kFrame);
    EXPECT_TRUE(w.KillShown());
    EXPECT_FALSE(w.GameOverShown());
    w.RunFor(2 * kFrame);
    EXPECT_FALSE(w.KillShown());
    EXPECT_FALSE(w.CanvasShown());
    EXPECT_TRUE(w.GameOverShown());
    EXPECT_EQ(w.prefs().GetInt(GameplayManager::kDeathsKey, 0), 1);
    // Time for a repeated game over to show itself; the death must be counted once.
    w.RunFor(6.0);
    EXPECT_EQ(w.prefs().GetInt(GameplayManager::kDeathsKey, 0), 1);
}

// The scene has three sprites, so 2 is the last valid index and 3 the first one past the end. A
// bad index costs only the picture: the scare and the game over still follow.
INSTANTIATE_TEST_SUITE_P(Indices, GameplayAmbushDeathTest,
                         ::testing::Values(AmbushCase{"First", 0, 0}, AmbushCase{"Last", 2, 2},
                                           AmbushCase{"PastTheEnd", 3, -1},
                                           AmbushCase{"Negative", -1, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GameplayDepthMonsterTest, ShowsThePictureWithTheSoundThenHidesItAndTheCanvasOnTime) {
    MusicWorld w;
    const double clip = w.scare().clip().length();
    // The picture stays up for the clip's length less the early hide, so the clip has to be longer
    // for there to be a visible phase to time.
    ASSERT_GT(clip, MusicAndHorrorEffects::kDepthMonsterEarlyHide);

    w.manager().PlaySuddenDepthMonster();
    EXPECT_TRUE(w.CanvasShown());
    // The canvas comes up at once and the picture only after the show delay.
    EXPECT_FALSE(w.DepthShown());
    EXPECT_EQ(w.CanvasOrder(), MusicAndHorrorEffects::kDepthMonsterCanvasOrder);
    // Each step waits its time, to the frame.
    const double untilShown = w.RunUntil([&] { return w.DepthShown(); }, 1.0);
    EXPECT_NEAR(untilShown, MusicAndHorrorEffects::kDepthMonsterShowDelay, kFrame);
    EXPECT_TRUE(w.scare().isPlaying());
    const double shown = w.RunUntil([&] { return !w.DepthShown(); }, 10.0);
    EXPECT_NEAR(shown, clip - MusicAndHorrorEffects::kDepthMonsterEarlyHide, kFrame);
    EXPECT_TRUE(w.CanvasShown());
    const double linger = w.RunUntil([&] { return !w.CanvasShown(); }, 10.0);
    EXPECT_NEAR(linger, MusicAndHorrorEffects::kDepthMonsterCanvasLinger, kFrame);
    EXPECT_FALSE(w.CanvasShown());
    EXPECT_FALSE(w.GameOverShown());
    // Unlike the ambush, this scare neither ends the run nor interrupts the background music.
    EXPECT_TRUE(w.bg().isPlaying());
}

TEST(GameplayDepthMonsterTest, AScareSoundShorterThanTheEarlyExitNeverLeavesThePictureUp) {
    MusicWorld w;
    // Shorter than the early hide, so the clip's length less that value is negative and no time is
    // left for the picture.
    w.scare().SetClip(engine::AudioClip("Short Sting", 1.0f));
    w.manager().PlaySuddenDepthMonster();
    bool everShown = false;
    const double untilHidden = w.RunUntil(
        [&] {
            // The condition also records: it runs before each frame, so a picture that flashed up
            // for a single frame would be caught.
            everShown = everShown || w.DepthShown();
            return !w.CanvasShown();
        },
        10.0);
    EXPECT_FALSE(everShown);
    // With no display time, only the show delay and the canvas linger remain, with one frame of
    // rounding allowed for each.
    EXPECT_NEAR(untilHidden,
                MusicAndHorrorEffects::kDepthMonsterShowDelay + MusicAndHorrorEffects::kDepthMonsterCanvasLinger,
                2 * kFrame);
}

TEST(GameplayDepthMonsterTest, NothingShowsWhileTheWandProtects) {
    MusicWorld w;
    w.manager().SetPlayerIsProtectedByMagicWand(true);
    w.manager().PlaySuddenDepthMonster();
    w.RunFor(1.0);
    EXPECT_FALSE(w.CanvasShown());
    EXPECT_FALSE(w.DepthShown());
    EXPECT_FALSE(w.scare().isPlaying());
}

TEST(GameplayDepthMonsterTest, TheScareStandsStillAtTimeScaleZero) {
    MusicWorld w;
    w.manager().PlaySuddenDepthMonster();
    // Long enough for the show delay to pass, so the pause catches the scare with its picture up.
    w.RunFor(0.06);
    w.app.SetTimeScale(0.0f);
    w.RunFor(10.0);
    EXPECT_TRUE(w.DepthShown());
    w.app.SetTimeScale(1.0f);
    w.RunFor(5.0);
    EXPECT_FALSE(w.CanvasShown());
}

}  // namespace
}  // namespace wendrimar::testing
