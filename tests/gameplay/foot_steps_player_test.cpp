/*
 * Walks a player through simulated frames and checks when footsteps sound, which clips are picked
 * and how settings reach the audio source. The fixture wires a controller, an audio source and a
 * footstep player onto one object, then steers them through the walking flag and the sprint
 * button. Steps are observed through the "sound" events of the trace, with their times and clip
 * names. Each test builds the player before it touches the controller or the footsteps, as those
 * references are filled in only there.
 */
#include "gameplay/foot_steps_player.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/objects/application.h"
#include "engine/widgets/input.h"
#include "gameplay/player_move_controller.h"

namespace wendrimar {
namespace {

constexpr double kFrame = 1.0 / 50.0;

// A footstep player reading a controller without a body: nothing moves, so the test sets the
// walking flag itself, and the sprint button sets the sprinting flag (no stamina component).
class FootStepsTest : public ::testing::Test {
protected:
    void Build(bool separateRunningClips) {
        app.BeginBuild();
        engine::GameObject& go = app.CreateGameObject("Player");
        auto& source = go.AddComponent<engine::AudioSource>();
        // Keeps the source from sounding by itself, so the sounds counted are footsteps.
        source.SetPlayOnAwake(false);
        controller = engine::Ref<PlayerMoveController>(go.AddComponent<PlayerMoveController>());
        auto& steps = go.AddComponent<FootStepsPlayer>();
        steps._playerMoveController = controller;
        FootStepsPlayerSettings& s = steps._normalFoostepsSettings;
        s.SFXPlayer = engine::Ref<engine::AudioSource>(source);
        // At 0.2 s a clip is shorter than the quickest interval of 0.25 s, so one step ends before
        // the next begins. The number in the name is the clip's index in its list, which the rate
        // test relies on.
        s.normalFootSteps = {engine::AudioClip("Walk 0", 0.2f), engine::AudioClip("Walk 1", 0.2f),
                             engine::AudioClip("Walk 2", 0.2f)};
        s.runningFootSteps = {engine::AudioClip("Run 0", 0.2f), engine::AudioClip("Run 1", 0.2f)};
        s.useSeparateSFXOnRunning = separateRunningClips;
        footsteps = engine::Ref<FootStepsPlayer>(steps);
        app.EndBuild();
        // The steps are read back only after many frames have run, so the trace has to keep its
        // events.
        app.trace().SetKeepEvents(true);
    }

    // Takes effect with the next frame; nothing sounds in the call itself.
    void Walk(bool walking, bool sprinting) {
        controller->_playerIsWalking = walking;
        app.input().SetButton("Sprint", sprinting);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            // The controller's frame recomputes sprinting but never walking without a body.
            app.RunFrame(kFrame);
        }
    }

    struct Step {
        double time;
        std::string clip;
    };
    std::vector<Step> Steps() {
        std::vector<Step> out;
        // Other sound events, such as stops, may share this kind, so only lines that begin with
        // "play one-shot" count as steps.
        for (const auto& e : app.trace().EventsOfKind("sound"))
            if (e.text.rfind("play one-shot", 0) == 0) out.push_back({e.time, e.fields.at("clip")});
        return out;
    }

    engine::Application app;
    engine::Ref<PlayerMoveController> controller;
    engine::Ref<FootStepsPlayer> footsteps;
};

// Sprinting alone shortens the interval from 0.75 to 0.25 s; the running clips also need the
// separate list to be switched on.
struct RateCase {
    bool sprinting;
    bool separateRunningClips;
    double interval;
    const char* clipPrefix;
};

class FootStepsRateTest : public FootStepsTest, public ::testing::WithParamInterface<RateCase> {};

TEST_P(FootStepsRateTest, PlaysOneStepPerIntervalFromTheRightListNeverItsFirstClip) {
    const RateCase c = GetParam();
    Build(c.separateRunningClips);
    Walk(true, c.sprinting);
    Frames(1000);  // 20 s
    std::vector<Step> steps = Steps();
    // 20 / 0.75 = 26.67 is cut to 26, and 20 / 0.25 gives 80; the tolerance of one step covers the
    // cut and the frame grid.
    const int expected = static_cast<int>(20.0 / c.interval);
    EXPECT_NEAR(static_cast<double>(steps.size()), expected, 1.0);
    for (std::size_t i = 0; i < steps.size(); ++i) {
        EXPECT_EQ(steps[i].clip.rfind(c.clipPrefix, 0), 0u) << steps[i].clip;
        EXPECT_NE(steps[i].clip.back(), '0') << "the first clip of a list is never played";
        if (i > 0) {
            // Steps fall on frames: 0.75 s is 37.5 frames of 0.02 s, so a gap may be off by up to
            // one frame. The 1e-6 absorbs rounding.
            EXPECT_NEAR(steps[i].time - steps[i - 1].time, c.interval, kFrame + 1e-6);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Rates, FootStepsRateTest,
                         ::testing::Values(RateCase{false, false, 0.75, "Walk"},
                                           RateCase{false, true, 0.75, "Walk"},
                                           RateCase{true, false, 0.25, "Walk"},
                                           RateCase{true, true, 0.25, "Run"}));

TEST_F(FootStepsTest, APausedGamePlaysNoStep) {
    Build(false);
    Walk(true, false);
    app.SetTimeScale(0.0f);
    // At normal speed these 4 seconds would bring about five steps.
    Frames(200);
    EXPECT_TRUE(Steps().empty());
}

TEST_F(FootStepsTest, AShortStopKeepsThePartialTimerSoTheNextStepComesEarly) {
    Build(false);
    Walk(true, false);
    Frames(25);  // half a second towards a 0.75 s step
    ASSERT_TRUE(Steps().empty());
    Walk(false, false);
    Frames(100);
    ASSERT_TRUE(Steps().empty());
    Walk(true, false);
    const double resumed = app.time().time;
    Frames(20);
    ASSERT_EQ(Steps().size(), 1u);
    // Half a second was already on the timer, so 0.75 - 0.5 = 0.25 s remain. The 20 frames last
    // 0.4 s, enough for this step but not for a second.
    EXPECT_NEAR(Steps()[0].time - resumed, 0.25, kFrame + 1e-6);
}

TEST_F(FootStepsTest, StoppingCutsTheSoundingStep) {
    Build(false);
    Walk(true, false);
    // 40 frames are 0.8 s: the step due at 0.75 s has begun, and its 0.2 s clip is still sounding.
    Frames(40);
    engine::AudioSource& source = *footsteps->ActiveSettings().SFXPlayer;
    ASSERT_EQ(source.playingOneShots(), 1);
    footsteps->StopFootStepsSound();
    EXPECT_EQ(source.playingOneShots(), 0);
}

TEST_F(FootStepsTest, SettingsAreCopiedAndGiveTheSourceItsVolume) {
    Build(false);
    Frames(1);
    engine::AudioSource& source = *footsteps->ActiveSettings().SFXPlayer;
    EXPECT_FLOAT_EQ(source.volume(), 0.175f);
    FootStepsPlayerSettings louder = footsteps->NormalFootstepsSettings();
    louder.footStepsAudioVolume = 0.5f;
    louder.normalFootstepsFactor = 0.5f;
    footsteps->UpdateFootStepsPlayerSettings(louder);
    louder.normalFootstepsFactor = 3.0f;  // the copy is not kept
    // No frame has run since the update, so the volume reaches the source at once. Volume and
    // factor are both 0.5 and the source reads 0.5, so the factor does not scale the volume.
    EXPECT_FLOAT_EQ(source.volume(), 0.5f);
    EXPECT_FLOAT_EQ(footsteps->ActiveSettings().normalFootstepsFactor, 0.5f);
}

TEST_F(FootStepsTest, AListOfOneClipPlaysNothingRatherThanFailing) {
    Build(false);
    FootStepsPlayerSettings one = footsteps->NormalFootstepsSettings();
    // Leaves only the first clip, the one that is never played, so there is nothing to pick from.
    one.normalFootSteps.resize(1);
    Frames(1);
    footsteps->UpdateFootStepsPlayerSettings(one);
    Walk(true, false);
    // Two seconds of walking, time for two steps if a clip could be chosen.
    Frames(100);
    EXPECT_TRUE(Steps().empty());
    // The short list is passed over quietly, without a line in the log.
    EXPECT_TRUE(app.log().Lines().empty());
}

TEST_F(FootStepsTest, TheNewestFootstepPlayerIsTheRegisteredOne) {
    Build(false);
    EXPECT_EQ(FootStepsPlayer::Instance(app), footsteps.Get());
    auto& later = app.CreateGameObject("Other").AddComponent<FootStepsPlayer>();
    // The new player takes over as soon as it is added, with no frame in between.
    EXPECT_EQ(FootStepsPlayer::Instance(app), &later);
}

}  // namespace
}  // namespace wendrimar
