/*
 * Checks how scripts are parsed and how their commands play out against an application, frame by
 * frame. `Play::Run` parses the text, lets the runner act, runs one frame, then hands the
 * application to a callback that plays the game's part. A script ends as Done or Failed, and the
 * tests look for fragments of the failure text, which tells the script line and the reason. The
 * loop is bounded by unscaled time, so a paused game still reaches its limit.
 */
#include "app/script_runner.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "app/script_parser.h"
#include "engine/objects/application.h"
#include "engine/objects/game_object.h"
#include "engine/objects/ref.h"
#include "engine/objects/scene_manager.h"
#include "engine/objects/transform.h"
#include "engine/scene/renderer.h"
#include "engine/widgets/button.h"
#include "engine/widgets/input.h"
#include "support/run_test_scene.h"

namespace wendrimar {
namespace {

// Seconds per frame, so a wait of 0.5 s spans about 10 frames and a timeout of 0.2 s about 4.
constexpr double kFrame = 0.05;

// One application and a script played against it, frame by frame; `between` runs after every
// frame, as the game would.
struct Play {
    engine::Application app;
    std::string failure;
    // The unscaled time when the loop stopped, whether the script ended or the limit ran out.
    double endedAt = 0.0;

    // `limitSeconds` is compared with the application's clock, not with the time since this call,
    // so frames a test ran beforehand count towards it. If the limit comes first the status is
    // still Running, which matches neither Done nor Failed and so fails the caller's expectation.
    ScriptRunner::Status Run(const std::string& script, double limitSeconds,
                             const std::function<void(engine::Application&)>& between = {}) {
        ScriptParser::Result parsed = ScriptParser::Parse(script);
        // An EXPECT rather than an ASSERT, because a fatal assertion returns nothing and cannot
        // stand in a function that returns a value.
        EXPECT_TRUE(parsed.ok()) << parsed.error;
        ScriptRunner runner(app, parsed.commands);
        ScriptRunner::Status status = ScriptRunner::Status::Running;
        while (app.time().unscaledTime < limitSeconds) {
            status = runner.BeforeFrame();
            // Leaving before `RunFrame` keeps `endedAt` at the moment the runner gave its verdict;
            // `between` is not called again after that.
            if (status != ScriptRunner::Status::Running) break;
            app.RunFrame(kFrame);
            if (between) between(app);
        }
        failure = runner.failure();
        endedAt = app.time().unscaledTime;
        return status;
    }
};

TEST(ScriptParserTest, AnExpectationThatDoesNotFitFailsBeforeTheRun) {
    // The rows cover missing words, surplus words, unknown checks and numbers that do not fit.
    // "-1" is refused as a duration although it is a number, and an error behind an "and" is found
    // just like one in the first check.
    const struct {
        const char* line;
        const char* error;
    } cases[] = {
        {"expect count room x", "expected \"expect count KIND TEXT N [since MARK]\""},
        {"expect position Player 0 0 0", "expected \"expect position OBJECT X Y Z TOLERANCE\""},
        {"expect sceen Gameplay", "unknown expectation \"sceen\""},
        {"expect within 2 sceen Gameplay", "unknown expectation \"sceen\""},
        {"expect within 2 paused-while Panel", "\"expect within\" takes a check that looks once"},
        {"expect within 2", "expected \"expect within SECONDS WHAT ...\""},
        {"app pause", "expected \"app pause on|off\""},
        {"walk-to nearest", "expected \"walk-to nearest PATTERN [TIMEOUT]\""},
        {"walk-to nearest \"Mark *\" soon", "\"soon\" is not a number of seconds"},
        {"walk-to Door 5 6", "expected \"walk-to OBJECT [TIMEOUT]\""},
        {"walk-to Door -1", "\"-1\" is not a number of seconds"},
        {"look-at nearest", "expected \"look-at nearest PATTERN\""},
        {"look-at Door Window", "expected \"look-at OBJECT\""},
        {"expect far Monster near", "\"near\" is not a distance in metres"},
        {"expect far Monster 3 to Door", "expected \"expect far OBJECT METRES [from PLACE]\""},
        {"expect calm", "expected \"expect calm MONSTER\""},
        {"expect within 2 calm Monster and", "\"and\" stands between two checks"},
        {"expect within 2 calm Monster and sceen Gameplay", "unknown expectation \"sceen\""},
        {"expect within 2 calm Monster and far Monster x", "\"x\" is not a distance in metres"},
        {"expect within 2 calm Monster and paused-while Panel", "takes a check that looks once"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        ScriptParser::Result parsed = ScriptParser::Parse(std::string("wait 1\n") + c.line);
        ASSERT_FALSE(parsed.ok());
        EXPECT_NE(parsed.error.find("line 2: "), std::string::npos) << parsed.error;
        EXPECT_NE(parsed.error.find(c.error), std::string::npos) << parsed.error;
    }
}

// No scene is loaded, so there is no USE button to find and only a timeout can end the command.
TEST(ScriptRunnerTest, UseWaitsAsLongAsItsOwnTimeout) {
    Play play;
    EXPECT_EQ(play.Run("use 0.5\n", 10.0), ScriptRunner::Status::Failed);
    EXPECT_NE(play.failure.find("after 0.5 s waiting for the USE button"), std::string::npos)
        << play.failure;
    // The play limit is 10 s, so ending before 1 s shows that the command's own 0.5 s was used;
    // the slack allows for whole frames.
    EXPECT_LT(play.endedAt, 1.0);
}

TEST(ScriptRunnerTest, CountsTraceLinesSinceTheStartOrAMark) {
    Play play;
    // Two lines contain "knock", but only "knock 2" comes after the mark, so the counts are 2
    // overall and 1 since "later". The last line asks for 0 on purpose.
    const char* script =
        "echo \"knock 1\"\n"
        "mark later\n"
        "echo \"knock 2\"\n"
        "echo other\n"
        "expect count script knock 2\n"
        "expect count script knock 1 since later\n"
        "expect count script other 1 since later\n"
        "expect count script knock 0 since later\n";
    EXPECT_EQ(play.Run(script, 5.0), ScriptRunner::Status::Failed);
    EXPECT_NE(play.failure.find("script line 8"), std::string::npos) << play.failure;
    EXPECT_NE(play.failure.find("1 script lines with \"knock\" since mark \"later\", not 0"),
              std::string::npos)
        << play.failure;
}

TEST(ScriptRunnerTest, WithinWaitsForACheckToHoldAndSaysWhyItDidNot) {
    Play play;
    auto showAfterOneSecond = [](engine::Application& app) {
        // The lookup keeps this to one panel; without it another would be created after every
        // frame from 1 s on.
        if (app.time().unscaledTime >= 1.0 && app.Find("Panel") == nullptr)
            app.CreateGameObject("Panel");
    };
    // The panel appears at about 1 s, inside the first check's 2 s. It is never hidden again, so
    // the second check runs out its 0.5 s and must report the state it last saw.
    EXPECT_EQ(play.Run("expect within 2 shown Panel\nexpect within 0.5 hidden Panel\n", 10.0,
                       showAfterOneSecond),
              ScriptRunner::Status::Failed);
    EXPECT_NE(play.failure.find("script line 2"), std::string::npos) << play.failure;
    EXPECT_NE(play.failure.find("not within 0.5 s: \"Panel\" is shown"), std::string::npos)
        << play.failure;
}

// A reading that is no number, or an infinite one, fails its check whatever the tolerance; the
// finite control beside each shows the check itself holds.
TEST(ScriptRunnerTest, ANonFiniteReadingFailsEveryNumericCheck) {
    // Comparisons with NaN are false, so a check that merely asked whether the error exceeds the
    // tolerance would let this reading through.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // The tolerances are wide enough for the finite controls: a yaw of 10 is within 360 of 0, and
    // an x of 5 is within 1000000 of 0. A failing row therefore fails for its reading alone.
    const struct {
        const char* line;
        engine::Vector3 position;
        float yaw;
        const char* failure;  // empty: the check holds
    } cases[] = {
        {"expect yaw Thing 0 360", {0, 0, 0}, nan, "\"Thing\" faces nan degrees"},
        {"expect yaw Thing 0 360", {0, 0, 0}, 10.0f, ""},
        {"expect position Thing 0 0 0 1000000", {nan, 0, 0}, 0.0f, "\"Thing\" is at"},
        {"expect position Thing 0 0 0 1000000", {inf, 0, 0}, 0.0f, "\"Thing\" is at"},
        {"expect position Thing 0 0 0 1000000", {5, 0, 0}, 0.0f, ""},
    };
    for (const auto& c : cases) {
        // Several rows share the same script line, so the position and yaw are needed to tell
        // which one failed.
        SCOPED_TRACE(::testing::Message() << c.line << " at " << c.position.x << ", yaw " << c.yaw);
        Play play;
        engine::GameObject& thing = play.app.CreateGameObject("Thing");
        thing.transform().SetPosition(c.position);
        thing.transform().SetEulerAngles({0.0f, c.yaw, 0.0f});
        const ScriptRunner::Status status = play.Run(std::string(c.line) + "\n", 2.0);
        if (*c.failure == '\0') {
            EXPECT_EQ(status, ScriptRunner::Status::Done) << play.failure;
            continue;
        }
        EXPECT_EQ(status, ScriptRunner::Status::Failed);
        EXPECT_NE(play.failure.find(c.failure), std::string::npos) << play.failure;
    }
}

// A pop-up that pauses the game while it is up; `resumeEarly` lets the game run again before it
// closes, which the watch must catch.
struct PopUpCase {
    const char* name;
    // Both times are unscaled seconds on the application's clock, the only clock that moves while
    // the game is paused.
    double resumeAt;
    double closeAt;
    const char* failure;  // empty: the watch holds
};

TEST(ScriptRunnerTest, PausedWhileHoldsTheGameAtZeroUntilThePopUpCloses) {
    // In the first row the game resumes in the same frame as the close, at 2 s. In the second it
    // runs from 1 s while the pop-up is still up. In the third the pop-up goes at 2 s but the time
    // scale stays 0 until 5 s.
    const PopUpCase cases[] = {
        {"resumed when closed", 2.0, 2.0, ""},
        {"resumed before it closed", 1.0, 2.0, "the time scale is 1 while \"PopUp\" is shown"},
        {"closed and left paused", 5.0, 2.0, "the time scale is 0 after \"PopUp\" closed"},
    };
    for (const PopUpCase& c : cases) {
        SCOPED_TRACE(c.name);
        Play play;
        engine::GameObject& popUp = play.app.CreateGameObject("PopUp");
        // The game is paused before the script starts, so the watch finds a time scale of 0 from
        // its first look.
        play.app.SetTimeScale(0.0f);
        auto game = [&](engine::Application& app) {
            const double now = app.time().unscaledTime;
            // Adding 0.05 repeatedly can land a hair under 2.0; the small slack keeps the change
            // from slipping to the next frame. Resuming and closing both happen inside one
            // callback, so in the first row the runner never sees one without the other.
            if (now >= c.resumeAt - 1e-9) app.SetTimeScale(1.0f);
            if (now >= c.closeAt - 1e-9) popUp.SetActive(false);
        };
        // The script goes on while the watch is kept: the wait runs past the close.
        ScriptRunner::Status status =
            play.Run("expect paused-while PopUp\nwait 3\n", 10.0, game);
        if (c.failure[0] == '\0') {
            EXPECT_EQ(status, ScriptRunner::Status::Done) << play.failure;
        } else {
            EXPECT_EQ(status, ScriptRunner::Status::Failed);
            EXPECT_NE(play.failure.find(c.failure), std::string::npos) << play.failure;
            EXPECT_NE(play.failure.find("script line 1"), std::string::npos) << play.failure;
        }
    }
}

// The walk's target is found once, yet a target switched off halts the walk until it is back,
// and one destroyed is found again under the same name.
TEST(ScriptRunnerTest, AWalkHaltsWhileItsTargetIsOffAndFollowsItsNameToANewOne) {
    Play play;
    RunTestScene::Register(play.app, 3);
    play.app.scenes().LoadScene(RunTestScene::kGameplayScene);
    // This frame runs before the player is looked up, and it already puts 0.05 s on the clock that
    // the callback below reads.
    play.app.RunFrame(kFrame);
    engine::GameObject* player = play.app.Find(RunTestScene::kPlayerPath);
    ASSERT_NE(player, nullptr);
    // Fixed before the walk begins, so the replacement mark stands on the same spot however far
    // the player has come.
    const engine::Vector3 ahead = player->transform().position() + engine::Vector3{0, 0, 6};
    auto placeMark = [&] {
        engine::GameObject& mark = play.app.CreateGameObject("Mark");
        mark.transform().SetPosition(ahead);
        return engine::Ref<engine::GameObject>(mark);
    };
    engine::Ref<engine::GameObject> mark = placeMark();
    // Whether the thumb pushed ahead in each stretch of the walk.
    bool pushedBefore = false, pushedWhileOff = false, pushedAfter = false;
    // The target goes off at 0.5 s and is replaced at 2.0 s. The stretches leave out 0.5 to 0.6 s
    // and 2.0 to 2.1 s, because the callback runs after the frame and the runner can only react
    // before the next one.
    auto game = [&](engine::Application& app) {
        const double now = app.time().unscaledTime;
        const bool pushing = app.input().GetAxis("Vertical") > 0.0f;
        if (now < 0.5) pushedBefore |= pushing;
        if (now >= 0.6 && now < 2.0) pushedWhileOff |= pushing;
        if (now >= 2.1) pushedAfter |= pushing;
        if (now >= 0.5 && now < 2.0 && mark) mark->SetActive(false);
        if (now >= 2.0 && mark && !mark->activeSelf()) {
            app.Destroy(*mark);
            // The new reference is dropped, so `mark` still stands for the destroyed object and
            // neither condition above can switch the new one off.
            placeMark();
        }
    };
    // The walk is meant to run out of time: with 3 s allowed and about 1.5 s of it halted, the
    // mark 6 units ahead stays out of reach. What counts is when the thumb pushed.
    EXPECT_EQ(play.Run("walk-to Mark 3\n", 10.0, game), ScriptRunner::Status::Failed);
    EXPECT_NE(play.failure.find("did not reach \"Mark\""), std::string::npos) << play.failure;
    EXPECT_TRUE(pushedBefore);
    EXPECT_FALSE(pushedWhileOff) << "the walk went on while its target was off";
    EXPECT_TRUE(pushedAfter) << "the walk did not find the new target";
}

TEST(ScriptRunnerTest, WalkingGoesOnAcrossASceneLoad) {
    Play play;
    RunTestScene::Register(play.app, 3);
    play.app.scenes().LoadScene(RunTestScene::kMainMenuScene);
    play.app.RunFrame(kFrame);
    // The run's scene comes a second later, as after a reload; until then there is no player.
    auto loadLater = [](engine::Application& app) {
        // The name check stops the scene from being loaded again after every later frame.
        if (app.time().unscaledTime >= 1.0 &&
            app.scenes().GetActiveScene().name != RunTestScene::kGameplayScene)
            app.scenes().LoadScene(RunTestScene::kGameplayScene);
    };
    // The target is the player itself, so there is no distance to cover once the scene is there.
    // The walk only has to survive the first second, when neither walker nor target exists, within
    // its 5 s.
    EXPECT_EQ(play.Run("walk-to Player 5\nexpect scene Gameplay\n", 10.0, loadLater),
              ScriptRunner::Status::Done)
        << play.failure;
}

// Marks on the floor for the player to look for: one near, one far, one that no longer shows and
// one switched off, both nearer than the rest.
void LayMarks(engine::Application& app) {
    // The spelled-out return type matters: a plain `auto` return would drop the reference, and the
    // chained calls below would not act on the object created here.
    auto mark = [&app](const char* name, engine::Vector3 at) -> engine::GameObject& {
        engine::GameObject& go = app.CreateGameObject(name);
        go.transform().SetPosition(at);
        return go;
    };
    mark("Mark Far", {0.0f, 0.0f, 6.0f});
    // Seen from the origin this mark is √(2² + 3²) ≈ 3.6 away, against 6 for "Mark Far". It is
    // also about 3.6 from "Mark Far", as the two differ by 2 in x and 3 in z.
    mark("Mark Near", {2.0f, 0.0f, 3.0f});
    // The object stays active and only its renderer is off, so a search that looked at the active
    // state alone would wrongly pick it at distance 1.
    mark("Mark Gone", {0.0f, 0.0f, 1.0f}).AddComponent<engine::Renderer>().SetEnabled(false);
    mark("Mark Off", {0.5f, 0.0f, 1.0f}).SetActive(false);
}

// What a walk or a look picked shows in the failure of one that cannot end in time; several checks
// under one `expect within` must hold in the same frame.
TEST(ScriptRunnerTest, LooksForTheNearestShownObjectAndWaitsOnChecksTogether) {
    // `far` holds at or beyond the given distance: "Mark Near" at 3.6 passes 2 and fails 5. The
    // two failing pairs put the bad check second and then first, and both must name "Mark Near".
    // The timeouts of 0.2 s end a walk long before it arrives, which brings out the picked name.
    const struct {
        const char* line;
        const char* failure;  // empty when the line holds
    } cases[] = {
        {"walk-to nearest \"Mark *\" 0.2", "did not reach \"Mark Near\""},
        {"walk-to nearest \"Mark F*\" 0.2", "did not reach \"Mark Far\""},
        {"walk-to nearest \"Nothing *\" 0.2", "no active object within reach matches \"Nothing *\""},
        {"look-at nearest \"Mark Off\"", "no active object matches \"Mark Off\""},
        {"expect within 0.5 far \"Mark Far\" 4 and far \"Mark Near\" 2", ""},
        {"expect within 0.5 far \"Mark Far\" 4 and far \"Mark Near\" 5", "\"Mark Near\" is 3."},
        {"expect within 0.5 far \"Mark Near\" 5 and far \"Mark Far\" 4", "\"Mark Near\" is 3."},
        {"expect far \"Mark Far\" 5 from \"Mark N*\"", "\"Mark Far\" is 3.6"},
        {"expect far \"Mark Far\" 3 from \"Mark N*\"", ""},
        {"expect far \"Mark Off\" 1", "no active object \"Mark Off\""},
        {"expect calm \"Mark Near\"", "no active monster \"Mark Near\""},
        {"expect no-ad", ""},
        {"expect unseen Player \"Mark Near\"", "no active monster \"Player\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        Play play;
        RunTestScene::Register(play.app, 3);
        play.app.scenes().LoadScene(RunTestScene::kGameplayScene);
        play.app.RunFrame(kFrame);
        // The distances expected in the table are measured from the origin, so the player is moved
        // there before the script starts.
        play.app.Find(RunTestScene::kPlayerPath)->transform().SetPosition({0, 0, 0});
        LayMarks(play.app);
        const auto status = play.Run(std::string(c.line) + "\n", 10.0);
        if (std::string(c.failure).empty()) {
            EXPECT_EQ(status, ScriptRunner::Status::Done) << play.failure;
        } else {
            EXPECT_EQ(status, ScriptRunner::Status::Failed);
            EXPECT_NE(play.failure.find(c.failure), std::string::npos) << play.failure;
        }
    }
}

// The privacy and cross-promotion commands refuse what they cannot do with a line the author
// can act on, instead of doing nothing.
TEST(ScriptRunnerTest, PrivacyAndCrossPromoCommandsSayWhyTheyCannotRun) {
    // These lines pass the parser, which `Run` checks, so the refusal comes from the runner when
    // the command is played. No scene is loaded, hence no notice box for "notice show".
    const struct {
        const char* line;
        const char* failure;
    } cases[] = {
        {"notice show", "no privacy notice box in this scene"},
        {"notice hide", "usage:"},
        {"consent options later", "consent options ok|error"},
        {"cross-promo init maybe", "cross-promo init ok|fail"},
    };
    for (const auto& c : cases) {
        Play play;
        EXPECT_EQ(play.Run(std::string(c.line) + "\n", 2.0), ScriptRunner::Status::Failed) << c.line;
        EXPECT_NE(play.failure.find("script line 1"), std::string::npos) << play.failure;
        EXPECT_NE(play.failure.find(c.failure), std::string::npos) << play.failure;
    }
}

}  // namespace
}  // namespace wendrimar
