#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/script_command.h"
#include "engine/maths/vector3.h"
#include "engine/objects/application.h"
#include "engine/objects/ref.h"

namespace wendrimar {

// Plays a parsed script the way a player would: it only sets the virtual axes and buttons and
// clicks widgets, between frames; physics, triggers and the game's own code do the rest. Call
// BeforeFrame before each frame until it stops saying Running, or let Play run the frames.
//
// Every command is a line of the verb table, and every `expect` check a line of the expectation
// table (both in script_runner.cpp), each naming the member that runs it. A new command is one
// table line and one member; members of one concern live in their own script_runner_<concern>.cpp.
class ScriptRunner {
public:
    enum class Status { Running, Done, Failed };
    // What a command does this frame: done, not yet, or it failed (the run ends).
    enum class Step { Next, Wait, Fail };
    using Args = std::vector<std::string>;
    // What an expectation finds: nothing when it holds, else why it does not.
    using Finding = std::optional<std::string>;

    struct Verb {
        std::string_view name;
        int minArgs;
        int maxArgs;
        std::string_view usage;
        Step (ScriptRunner::*run)(const ScriptCommand& command);
        // What else the words must be, checked before the run: empty when they fit.
        std::string (*fits)(const Args& args) = nullptr;
    };
    // `expect WHAT ARGS...`. A check looks once and may run in any frame (`expect within`
    // repeats it); the rare expectation that watches over several frames runs as a command.
    struct Expectation {
        std::string_view what;
        int minArgs;  // words after WHAT
        int maxArgs;
        std::string_view usage;
        Finding (ScriptRunner::*check)(std::string_view what, const Args& args) = nullptr;
        Step (ScriptRunner::*run)(const ScriptCommand& command) = nullptr;
        std::string (*fits)(const Args& args) = nullptr;  // as for a verb, the words after WHAT
    };

    static const Verb* FindVerb(std::string_view name);
    static const Expectation* FindExpectation(std::string_view what);
    // Whether the words after a verb (and after `expect`) fit it: empty when they do, else the
    // usage that was expected. The parser asks before a run starts, so that a typo names its line.
    static std::string CheckWords(std::string_view verb, const Args& args);
    // The same for the words after `expect`.
    static std::string CheckExpectation(const Args& words);
    // `expect within`'s checks: the words between the "and"s.
    static std::vector<Args> SplitChecks(const Args& words);

    ScriptRunner(engine::Application& app, std::vector<ScriptCommand> commands);
    ~ScriptRunner();
    ScriptRunner(const ScriptRunner&) = delete;
    ScriptRunner& operator=(const ScriptRunner&) = delete;

    // Finds the way between two points (the navigation mesh); without it, a straight line.
    std::function<std::vector<engine::Vector3>(engine::Vector3, engine::Vector3)> pathFinder;

    // Walks along the navigation mesh baked from the scene's floors, or straight where a scene
    // has none: the program's way, and the benchmarks'.
    void FollowNavigationMesh();

    Status BeforeFrame();
    // Plays the script to its end or its first failure, taking the steps before each frame and
    // calling `runFrame` for the frame itself (so that a benchmark can time it alone); at most
    // `frameLimit` frames when given. Returns the failure, empty when the script passed.
    std::string Play(const std::function<void()>& runFrame,
                     std::optional<std::int64_t> frameLimit = std::nullopt);
    const std::string& failure() const { return failure_; }
    // The player's positions, one per frame while walking, for the map.
    const std::vector<engine::Vector3>& walkedPath() const { return walked_; }

private:
    static const std::vector<Verb>& Verbs();
    static const std::vector<Expectation>& Expectations();

    // --- Commands (script_runner.cpp) ------------------------------------------------------------
    Step Axis(const ScriptCommand& c);
    Step HoldOrRelease(const ScriptCommand& c);
    Step Press(const ScriptCommand& c);
    Step Click(const ScriptCommand& c);
    Step DragSlider(const ScriptCommand& c);
    Step Wait(const ScriptCommand& c);
    Step WaitFrames(const ScriptCommand& c);
    Step WaitScene(const ScriptCommand& c);
    Step WaitShownOrHidden(const ScriptCommand& c);
    Step WaitRoom(const ScriptCommand& c);
    Step Echo(const ScriptCommand& c);
    Step Mark(const ScriptCommand& c);
    Step Catch(const ScriptCommand& c);
    Step AppPause(const ScriptCommand& c);
    Step Ads(const ScriptCommand& c);
    // The direct ad network (script_runner_direct_ads.cpp).
    Step DirectAds(const ScriptCommand& c);
    Finding ExpectBanner(std::string_view what, const Args& a);
    Step Quit(const ScriptCommand& c);
    // The network, the tracking prompt and the consent component (script_runner_services.cpp).
    Step Services(const ScriptCommand& c);
    Finding ExpectEvent(std::string_view what, const Args& a);
    Finding ExpectOpened(std::string_view what, const Args& a);
    Finding ExpectAchievement(std::string_view what, const Args& a);
    // The pictures interface images show (script_runner_pictures.cpp).
    Finding ExpectPicture(std::string_view what, const Args& a);

    // --- Walking, looking, using (script_runner_walk.cpp) -------------------------------------
    Step WalkTo(const ScriptCommand& c);
    Step LookAt(const ScriptCommand& c);
    Step Use(const ScriptCommand& c);
    void StopWalking();
    std::optional<engine::Vector3> TargetPosition(const std::string& name);
    bool TurnTowards(engine::Vector3 point, float toleranceDegrees, bool pitchToo);
    engine::Vector3 AlongWhatBlocks(engine::Vector3 here, engine::Vector3 corner) const;

    // --- Looking for things, the monster's state (script_runner_seek.cpp) ------------------------
    // `walk-to nearest PATTERN` and `look-at nearest PATTERN`: the object picked for the command
    // under way, picked again when it goes. The nearest along the way for a walk, in a straight
    // line for a look.
    static bool NamesNearest(const Args& args);
    static std::string FitsWalkTo(const Args& args);
    static std::string FitsLookAt(const Args& args);
    std::optional<engine::Vector3> NearestTarget(const std::string& pattern, engine::Vector3 from,
                                                 bool alongTheWay);
    std::optional<engine::Vector3> Place(const std::string& place, engine::Vector3 from, std::string& named);
    static std::string FitsFar(const Args& args);
    Finding ExpectFar(std::string_view what, const Args& a);
    Finding ExpectCalm(std::string_view what, const Args& a);
    Finding ExpectNoAd(std::string_view what, const Args& a);
    // A full-screen ad of the network covers the game.
    bool AdOnScreen() const;
    Finding ExpectUnseen(std::string_view what, const Args& a);

    // --- Expectations (script_runner_expect.cpp) ----------------------------------------------
    Step Expect(const ScriptCommand& c);
    Step ExpectWithin(const ScriptCommand& c);
    Step ExpectPausedWhile(const ScriptCommand& c);
    Finding Check(const Args& words);
    // `expect paused-while`: kept every frame until the pop-up closes.
    struct PauseWatch {
        ScriptCommand command;
        std::string path;
        double timeout = 0.0;
        double since = 0.0;  // real time
        bool done = false;
    };
    Finding KeepPauseWatch(PauseWatch& watch);
    // False (and the run failed) when a watch does not hold.
    bool KeepPauseWatches();
    Finding ExpectScene(std::string_view what, const Args& a);
    Finding ExpectShown(std::string_view what, const Args& a);
    Finding ExpectDestroyed(std::string_view what, const Args& a);
    Finding ExpectText(std::string_view what, const Args& a);
    Finding ExpectPref(std::string_view what, const Args& a);
    Finding ExpectNoPref(std::string_view what, const Args& a);
    Finding ExpectFile(std::string_view what, const Args& a);
    Finding ExpectNoFile(std::string_view what, const Args& a);
    Finding ExpectRoom(std::string_view what, const Args& a);
    Finding ExpectLocked(std::string_view what, const Args& a);
    Finding ExpectTimeScale(std::string_view what, const Args& a);
    Finding ExpectClickable(std::string_view what, const Args& a);
    Finding ExpectScreen(std::string_view what, const Args& a);
    Finding ExpectSound(std::string_view what, const Args& a);
    Finding ExpectMixer(std::string_view what, const Args& a);
    Finding ExpectProtected(std::string_view what, const Args& a);
    Finding ExpectCount(std::string_view what, const Args& a);
    // The inventory and the closets (script_runner_world.cpp).
    Finding ExpectItem(std::string_view what, const Args& a);
    Finding ExpectCloset(std::string_view what, const Args& a);
    Finding ExpectPosition(std::string_view what, const Args& a);
    Finding ExpectYaw(std::string_view what, const Args& a);
    Finding ExpectSlider(std::string_view what, const Args& a);

    // --- Shared steps -------------------------------------------------------------------------
    Step WaitFor(const ScriptCommand& command, const std::function<bool()>& done,
                 double defaultTimeout, const std::string& what);
    Step Fail(const ScriptCommand& command, const std::string& why);
    // Seconds of real time since the command under way started.
    double Elapsed() const;

    // What the trace said since the script started, for `expect count`.
    struct Seen {
        std::string kind;
        std::string text;
    };

    engine::Application& app_;
    std::vector<ScriptCommand> commands_;
    std::size_t next_ = 0;
    std::string failure_;
    std::vector<Seen> seen_;
    std::map<std::string, std::size_t, std::less<>> marks_;  // name: events seen before it
    int traceSink_ = 0;
    // State of the command under way; cleared when it ends.
    bool started_ = false;
    double startedAt_ = 0.0;
    std::int64_t startedFrame_ = 0;
    std::vector<engine::Vector3> route_;
    std::size_t routeIndex_ = 0;
    int routeScene_ = -1;      // the scene the route was found in
    // What the walk or the look is after, found once: the search goes through every object.
    engine::Ref<engine::GameObject> target_;
    std::string targetName_;
    engine::Ref<engine::GameObject> picked_;  // walk-to and look-at nearest: the object picked
    std::string lastFinding_;  // expect within: why it did not hold the last time
    std::vector<engine::Vector3> walked_;
    std::vector<PauseWatch> pauseWatches_;
};

}  // namespace wendrimar
