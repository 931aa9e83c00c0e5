// The command loop, the verb and expectation tables, and the commands that drive input, waits,
// the trace and the simulated services.
#include "app/script_runner.h"

#include <cmath>
#include <limits>

#include "app/script_runner_support.h"
#include "engine/diagnostics/trace.h"
#include "engine/files/number_format.h"
#include "engine/files/whole_number.h"
#include "engine/objects/scene_manager.h"
#include "engine/widgets/input.h"
#include "engine/widgets/ui_driver.h"
#include "gameplay/gameplay_manager.h"
#include "sdk/simulated_mediation_sdk.h"

namespace wendrimar {

using script_support::CurrentRoom;
using script_support::Number;

namespace {

// Plays a list of script commands, one turn before each frame. CheckWords judges a line's words
// against two tables, and BeforeFrame later finds the verb in the same table and calls its member
// through the stored pointer. That member answers Next to move on at once, Wait to be called again
// next frame, or Fail to end the run with a message. Start time, start frame and route belong to
// the command under way, while trace events and the marks into them outlast it. The constant below
// is the upper bound for lines that take any number of words.
constexpr int kMany = std::numeric_limits<int>::max();

}  // namespace

// -----------------------------------------------------------------------------------------------
// The tables

const std::vector<ScriptRunner::Verb>& ScriptRunner::Verbs() {
    using R = ScriptRunner;
    // Built on the first call and kept for the whole program, so pointers to its entries stay
    // valid. The two numbers bound the words after the verb. The table checks only their count
    // unless a line also names a fits function, so a member with fixed choices such as on|off must
    // check them itself. Verbs that share a member are told apart there by the command's verb.
    static const std::vector<Verb> verbs{
        {"axis", 2, 2, "axis NAME VALUE", &R::Axis},
        {"hold", 1, 1, "hold BUTTON", &R::HoldOrRelease},
        {"release", 1, 1, "release BUTTON", &R::HoldOrRelease},
        {"press", 1, 1, "press BUTTON", &R::Press},
        {"click", 1, 1, "click PATH", &R::Click},
        {"slider", 2, 2, "slider PATH VALUE", &R::DragSlider},
        {"wait", 1, 1, "wait SECONDS", &R::Wait},
        {"wait-frames", 1, 1, "wait-frames N", &R::WaitFrames},
        {"wait-scene", 1, 2, "wait-scene NAME [TIMEOUT]", &R::WaitScene},
        {"wait-shown", 1, 2, "wait-shown PATH [TIMEOUT]", &R::WaitShownOrHidden},
        {"wait-hidden", 1, 2, "wait-hidden PATH [TIMEOUT]", &R::WaitShownOrHidden},
        {"wait-room", 1, 2, "wait-room N [TIMEOUT]", &R::WaitRoom},
        {"walk-to", 1, 3, "walk-to OBJECT [TIMEOUT] | walk-to nearest PATTERN [TIMEOUT]", &R::WalkTo,
         &R::FitsWalkTo},
        {"look-at", 1, 2, "look-at OBJECT | look-at nearest PATTERN", &R::LookAt, &R::FitsLookAt},
        {"use", 0, 1, "use [TIMEOUT]", &R::Use},
        {"expect", 1, kMany, "expect WHAT ...", &R::Expect},
        {"mark", 1, 1, "mark NAME", &R::Mark},
        {"catch", 0, 0, "catch", &R::Catch},
        {"app", 2, 2, "app pause on|off", &R::AppPause},
        {"ads", 2, 2, "ads fill on|off | ads next completed|closed-early|show-failed", &R::Ads},
        {"direct", 2, 2, "direct fill on|off | direct show ok|fail", &R::DirectAds},
        {"net", 1, 2, "net on|off | net delay SECONDS", &R::Services},
        {"tracking", 1, 1, "tracking allow|deny", &R::Services},
        {"consent", 2, 2, "consent required on|off | consent update ok|error|hold | consent form ok|error | consent options ok|error", &R::Services},
        {"notice", 1, 1, "notice show", &R::Services},
        {"cross-promo", 2, 2, "cross-promo init ok|fail", &R::Services},
        {"services", 2, 2, "services login ok|fail", &R::Services},
        {"review", 2, 2, "review info|flow ok|error", &R::Services},
        {"echo", 1, 1, "echo TEXT", &R::Echo},
        {"quit", 0, 0, "quit", &R::Quit},
    };
    return verbs;
}

const std::vector<ScriptRunner::Expectation>& ScriptRunner::Expectations() {
    using R = ScriptRunner;
    // After the usage come check, run and fits, in that order. An entry has either a check, which
    // looks once, or a nullptr in its place and a run, which may take several frames. Opposites
    // such as shown and hidden share one check, which is handed the WHAT word to tell them apart.
    static const std::vector<Expectation> expectations{
        {"scene", 1, 1, "expect scene NAME", &R::ExpectScene},
        {"shown", 1, 1, "expect shown PATH", &R::ExpectShown},
        {"hidden", 1, 1, "expect hidden PATH", &R::ExpectShown},
        {"destroyed", 1, 1, "expect destroyed PATH", &R::ExpectDestroyed},
        {"text", 2, 2, "expect text PATH TEXT", &R::ExpectText},
        {"pref", 2, 3, "expect pref KEY VALUE [TOLERANCE]", &R::ExpectPref},
        {"no-pref", 1, 1, "expect no-pref KEY", &R::ExpectNoPref},
        {"file", 3, 4, "expect file NAME MEMBER VALUE [TOLERANCE]", &R::ExpectFile},
        {"no-file", 1, 1, "expect no-file NAME", &R::ExpectNoFile},
        {"room", 1, 1, "expect room N", &R::ExpectRoom},
        {"locked", 1, 1, "expect locked DOOR", &R::ExpectLocked},
        {"unlocked", 1, 1, "expect unlocked DOOR", &R::ExpectLocked},
        {"time-scale", 1, 1, "expect time-scale VALUE", &R::ExpectTimeScale},
        {"clickable", 1, 1, "expect clickable PATH", &R::ExpectClickable},
        {"inert", 1, 1, "expect inert PATH", &R::ExpectClickable},
        {"screen", 2, 2, "expect screen WIDTH HEIGHT", &R::ExpectScreen},
        {"playing", 1, 1, "expect playing PATH", &R::ExpectSound},
        {"silent", 1, 1, "expect silent PATH", &R::ExpectSound},
        {"mixer", 2, 2, "expect mixer PARAMETER DECIBELS", &R::ExpectMixer},
        {"protected", 0, 0, "expect protected", &R::ExpectProtected},
        {"unprotected", 0, 0, "expect unprotected", &R::ExpectProtected},
        {"item", 1, 1, "expect item ID", &R::ExpectItem},
        {"no-item", 1, 1, "expect no-item ID", &R::ExpectItem},
        {"closet", 2, 2, "expect closet PATH inside|outside", &R::ExpectCloset},
        {"count", 3, 5, "expect count KIND TEXT N [since MARK]", &R::ExpectCount},
        {"position", 5, 5, "expect position OBJECT X Y Z TOLERANCE", &R::ExpectPosition},
        {"yaw", 3, 3, "expect yaw OBJECT DEGREES TOLERANCE", &R::ExpectYaw},
        {"slider", 3, 3, "expect slider PATH VALUE TOLERANCE", &R::ExpectSlider},
        {"event", 1, 2, "expect event NAME [VALUE]", &R::ExpectEvent},
        {"opened", 1, 1, "expect opened URL", &R::ExpectOpened},
        {"achievement", 1, 1, "expect achievement NAME", &R::ExpectAchievement},
        {"banner", 1, 1, "expect banner none|mediation|direct", &R::ExpectBanner},
        {"picture", 2, 2, "expect picture PATH TEXT", &R::ExpectPicture},
        {"far", 2, 4, "expect far OBJECT METRES [from PLACE]", &R::ExpectFar, nullptr, &R::FitsFar},
        {"calm", 1, 1, "expect calm MONSTER", &R::ExpectCalm},
        {"no-ad", 0, 0, "expect no-ad", &R::ExpectNoAd},
        {"unseen", 2, 2, "expect unseen MONSTER PLACE", &R::ExpectUnseen},
        {"within", 2, kMany, "expect within SECONDS WHAT ...", nullptr, &R::ExpectWithin},
        {"paused-while", 1, 2, "expect paused-while PATH [TIMEOUT]", nullptr,
         &R::ExpectPausedWhile},
    };
    return expectations;
}

const ScriptRunner::Verb* ScriptRunner::FindVerb(std::string_view name) {
    // The first entry with the name wins, so a second line with the same name would never be
    // reached.
    for (const Verb& verb : Verbs())
        if (verb.name == name) return &verb;
    return nullptr;
}

const ScriptRunner::Expectation* ScriptRunner::FindExpectation(std::string_view what) {
    for (const Expectation& expectation : Expectations())
        if (expectation.what == what) return &expectation;
    return nullptr;
}

// An empty string means the words fit; otherwise it is the message to show. It needs no runner and
// no running game, which is why it can be asked before a run starts.
std::string ScriptRunner::CheckWords(std::string_view verbName, const Args& args) {
    const Verb* verb = FindVerb(verbName);
    if (verb == nullptr) return "unknown command \"" + std::string(verbName) + "\"";
    const int count = static_cast<int>(args.size());
    // Both bounds are inclusive: "wait-room 3" and "wait-room 3 20" pass 1 to 2, while a bare
    // "wait-room" gets the usage back.
    if (count < verb->minArgs || count > verb->maxArgs)
        return "expected \"" + std::string(verb->usage) + "\"";
    // A verb's own fits has the last word, and it can count on the number of words being within
    // bounds.
    if (verb->fits != nullptr) return verb->fits(args);
    // The table asks at least one word of expect, so CheckExpectation can take the front of the
    // list without testing for an empty one.
    if (verbName != "expect") return {};
    return CheckExpectation(args);
}

// The first word must exist and is WHAT; the rest are its arguments. It calls itself for the
// checks inside "within".
std::string ScriptRunner::CheckExpectation(const Args& words) {
    const Expectation* expectation = FindExpectation(words.front());
    if (expectation == nullptr) {
        std::string known;
        // The list of known names is built from the table, so a new expectation shows up in this
        // message by itself.
        for (const Expectation& e : Expectations()) known += (known.empty() ? "" : ", ") + std::string(e.what);
        return "unknown expectation \"" + words.front() + "\"; use " + known;
    }
    // WHAT itself is not counted: "position Door 1 0 2 0.5" is six words, so rest is 5, just what
    // that entry asks for.
    const int rest = static_cast<int>(words.size()) - 1;
    if (rest < expectation->minArgs || rest > expectation->maxArgs)
        return "expected \"" + std::string(expectation->usage) + "\"";
    // WHAT is cut off first, because fits expects only the words after it.
    if (expectation->fits != nullptr) return expectation->fits(Args(words.begin() + 1, words.end()));
    if (expectation->what != "within") return {};
    // `expect within SECONDS WHAT ... [and WHAT ...]` holds other expectations: each in turn.
    for (const Args& part : SplitChecks(Args(words.begin() + 2, words.end()))) {
        // An empty part comes from an "and" at either end or from two in a row. It has to be
        // caught before part.front() below, which needs at least one word.
        if (part.empty()) return "\"and\" stands between two checks";
        const Expectation* inner = FindExpectation(part.front());
        // Entries with a run keep state over several frames, so they cannot be repeated as a
        // single look. This also turns away a "within" inside a "within", so the recursion goes
        // only one level deep. An unknown name passes here and gets its message from
        // CheckExpectation.
        if (inner != nullptr && inner->run != nullptr)
            return "\"expect within\" takes a check that looks once, not \"" + part.front() + "\"";
        std::string misfit = CheckExpectation(part);
        if (!misfit.empty()) return misfit;
    }
    return {};
}

std::vector<ScriptRunner::Args> ScriptRunner::SplitChecks(const Args& words) {
    // Starts with one empty part, so back() is valid from the first word and the result is never
    // empty. "shown A and room 2" gives two parts of two words each. A word that is exactly "and"
    // is always a separator, so it cannot be an argument of these checks.
    std::vector<Args> parts(1);
    for (const std::string& word : words) {
        if (word == "and")
            parts.emplace_back();
        else
            parts.back().push_back(word);
    }
    return parts;
}

// -----------------------------------------------------------------------------------------------
// The loop

ScriptRunner::ScriptRunner(engine::Application& app, std::vector<ScriptCommand> commands)
    : app_(app), commands_(std::move(commands)) {
    // The sink holds this runner's address, which is why the class cannot be copied and why the
    // destructor must remove the sink. Events are only ever appended here, so a position in seen_
    // can serve as a mark.
    traceSink_ = app_.trace().AddSink(
        [this](const engine::Trace::Event& e) { seen_.push_back({e.kind, e.text}); });
}

// The application must outlive the runner, since its trace is still used here.
ScriptRunner::~ScriptRunner() { app_.trace().RemoveSink(traceSink_); }

// Called again after a failure, it keeps answering Failed and runs nothing more.
ScriptRunner::Status ScriptRunner::BeforeFrame() {
    if (!failure_.empty()) return Status::Failed;
    // Watches are looked at before any command, so they are kept even while a command is waiting,
    // and one that breaks stops the run before the next command acts.
    if (!KeepPauseWatches()) return Status::Failed;
    // Commands that need no frame run back to back; the first that waits ends this turn.
    for (int guard = 0; guard < 10000; ++guard) {
        // An empty script is done on its first turn.
        if (next_ >= commands_.size()) return Status::Done;
        const ScriptCommand& command = commands_[next_];
        // Taken only on a command's first call. Later calls for the same command must keep these
        // values, or its waits would start over each frame.
        if (!started_) {
            started_ = true;
            startedAt_ = app_.time().unscaledTime;
            startedFrame_ = app_.time().frameCount;
        }
        const Verb* verb = FindVerb(command.verb);
        Step step = verb != nullptr ? (this->*verb->run)(command)
                                    : Fail(command, "this build cannot run it yet");
        if (step == Step::Fail) return Status::Failed;
        // next_ and started_ stay as they are, so the same member is called again next frame. A
        // member that can wait must therefore bear being run repeatedly.
        if (step == Step::Wait) return Status::Running;
        // Moving next_ past the end skips the remaining lines and makes any later call answer Done
        // too.
        if (command.verb == "quit") {
            next_ = commands_.size();
            return Status::Done;
        }
        // The command is finished, so what it kept is cleared before the next one starts, perhaps
        // in this same frame. Otherwise a walk could follow the route or the target of an earlier
        // one.
        ++next_;
        started_ = false;
        route_.clear();
        routeIndex_ = 0;
        routeScene_ = -1;
        target_.Reset();
        picked_ = {};
        lastFinding_.clear();
    }
    return Status::Running;
}

ScriptRunner::Step ScriptRunner::Fail(const ScriptCommand& command, const std::string& why) {
    failure_ = "script line " + std::to_string(command.line) + " (" + command.verb + "): " + why;
    StopWalking();
    return Step::Fail;
}

double ScriptRunner::Elapsed() const { return app_.time().unscaledTime - startedAt_; }

// Real time throughout, so that a paused game does not hang the script, and across scene loads:
// `done` is asked afresh each frame.
ScriptRunner::Step ScriptRunner::WaitFor(const ScriptCommand& command,
                                         const std::function<bool()>& done, double defaultTimeout,
                                         const std::string& what) {
    // Asked before the clock, so a condition that comes true on a late frame still passes.
    if (done()) return Step::Next;
    double timeout = defaultTimeout;
    // The timeout is read from the second word, so this suits only commands that keep it there. A
    // word that is not a number leaves the default in force.
    if (command.args.size() >= 2) timeout = Number(command.args[1]).value_or(defaultTimeout);
    // With a timeout of 0 the first call still waits, as 0 is not greater than 0, so the condition
    // gets another look on the next frame.
    if (Elapsed() > timeout)
        return Fail(command, "timed out after " + engine::FormatFloat(static_cast<float>(timeout)) +
                                 " s waiting for " + what);
    return Step::Wait;
}

// -----------------------------------------------------------------------------------------------
// Input and the interface

ScriptRunner::Step ScriptRunner::Axis(const ScriptCommand& c) {
    auto v = Number(c.args[1]);
    if (!v) return Fail(c, "\"" + c.args[1] + "\" is not a number");
    app_.input().SetAxis(c.args[0], static_cast<float>(*v));
    return Step::Next;
}

ScriptRunner::Step ScriptRunner::HoldOrRelease(const ScriptCommand& c) {
    // Any verb but "hold" sends this member here to release.
    app_.input().SetButton(c.args[0], c.verb == "hold");
    return Step::Next;
}

ScriptRunner::Step ScriptRunner::Press(const ScriptCommand& c) {
    app_.input().PressButton(c.args[0]);
    return Step::Next;
}

ScriptRunner::Step ScriptRunner::Click(const ScriptCommand& c) {
    auto result = engine::UiDriver(app_).Click(c.args[0]);
    // There is no second try: a widget that is not ready yet ends the run, so a script should wait
    // for it first, for instance with wait-shown.
    if (result != engine::UiDriver::Result::Ok)
        return Fail(c, "cannot click \"" + c.args[0] + "\": " + engine::UiDriver::ToString(result));
    return Step::Next;
}

ScriptRunner::Step ScriptRunner::DragSlider(const ScriptCommand& c) {
    auto v = Number(c.args[1]);
    if (!v) return Fail(c, "\"" + c.args[1] + "\" is not a number");
    auto result = engine::UiDriver(app_).SetSlider(c.args[0], static_cast<float>(*v));
    if (result != engine::UiDriver::Result::Ok)
        return Fail(c, "cannot set \"" + c.args[0] + "\": " + engine::UiDriver::ToString(result));
    return Step::Next;
}

// -----------------------------------------------------------------------------------------------
// Waits

ScriptRunner::Step ScriptRunner::Wait(const ScriptCommand& c) {
    auto v = Number(c.args[0]);
    if (!v || *v < 0) return Fail(c, "\"" + c.args[0] + "\" is not a duration");
    // The small allowance absorbs rounding. From 0.1 to 0.3 the difference in doubles is
    // 0.19999999999999998, which without it would make "wait 0.2" last one frame longer. "wait 0"
    // passes at once.
    return Elapsed() + 1e-9 >= *v ? Step::Next : Step::Wait;
}

ScriptRunner::Step ScriptRunner::WaitFrames(const ScriptCommand& c) {
    auto v = Number(c.args[0]);
    // Empty both when the word is not a number and when the number does not convert, so one test
    // below covers the two.
    std::optional<std::int64_t> frames = v ? engine::ToWhole<std::int64_t>(*v) : std::nullopt;
    if (!frames || *frames < 0) return Fail(c, "\"" + c.args[0] + "\" is not a frame count");
    // Started at frame 120, "wait-frames 3" passes when the count reaches 123; with 0 it passes at
    // once and costs no frame.
    return app_.time().frameCount - startedFrame_ >= *frames ? Step::Next : Step::Wait;
}

ScriptRunner::Step ScriptRunner::WaitScene(const ScriptCommand& c) {
    const std::string& name = c.args[0];
    // The lambda may capture locals by reference, because WaitFor calls it before returning and
    // keeps nothing; each frame builds a new one.
    return WaitFor(c, [&] { return app_.scenes().GetActiveScene().name == name; },
                   script_support::kDefaultTimeout, "scene \"" + name + "\"");
}

ScriptRunner::Step ScriptRunner::WaitShownOrHidden(const ScriptCommand& c) {
    const std::string& path = c.args[0];
    const bool shown = c.verb == "wait-shown";
    engine::UiDriver ui(app_);
    // Comparing with the wanted state lets one test serve both verbs: "wait-hidden" ends once
    // IsShown answers false.
    return WaitFor(c, [&] { return ui.IsShown(path) == shown; }, script_support::kDefaultTimeout,
                   "\"" + path + (shown ? "\" to show" : "\" to hide"));
}

ScriptRunner::Step ScriptRunner::WaitRoom(const ScriptCommand& c) {
    auto v = Number(c.args[0]);
    std::optional<int> room = v ? engine::ToWhole<int>(*v) : std::nullopt;
    if (!room) return Fail(c, "\"" + c.args[0] + "\" is not a room number");
    // The room must match exactly; passing through it between two frames' looks does not count.
    return WaitFor(c, [&] { return CurrentRoom(app_) == *room; },
                   script_support::kDefaultTimeout, "room " + c.args[0]);
}

// -----------------------------------------------------------------------------------------------
// The trace, the run and the platform

ScriptRunner::Step ScriptRunner::Echo(const ScriptCommand& c) {
    app_.trace().Record("script", c.args[0]);
    return Step::Next;
}

// `expect count ... since NAME` counts what the trace says after this line.
ScriptRunner::Step ScriptRunner::Mark(const ScriptCommand& c) {
    // The count is also the index of the next event: with 40 events seen, the mark is 40 and later
    // ones start at seen_[40]. Using a name again moves its mark.
    marks_[c.args[0]] = seen_.size();
    return Step::Next;
}

// A monster's catch, as the monsters end a run: the run manager's game over.
ScriptRunner::Step ScriptRunner::Catch(const ScriptCommand& c) {
    GameplayManager* run = GameplayManager::Instance(app_);
    if (run == nullptr) return Fail(c, "no run is under way");
    // Recorded before the game over is set off, so that the trace has the cause ahead of its
    // effects.
    app_.trace().Record("script", "the player is caught");
    run->ShowPlayerGameOverUI();
    return Step::Next;
}

// The platform sends the game to the background and back.
ScriptRunner::Step ScriptRunner::AppPause(const ScriptCommand& c) {
    // The table has only made sure of two words. Without this test, a misspelt "on" would be taken
    // for "off" below.
    if (c.args[0] != "pause" || (c.args[1] != "on" && c.args[1] != "off"))
        return Fail(c, "use \"app pause on|off\"");
    app_.SetApplicationPause(c.args[1] == "on");
    return Step::Next;
}

// What the ad networks and the viewer do: "ads fill on|off" and
// "ads next completed|closed-early|show-failed" (the next ad shown ends that way).
ScriptRunner::Step ScriptRunner::Ads(const ScriptCommand& c) {
    auto& sdk = sdk::SimulatedMediationSdk::Install(app_);
    const std::string& what = c.args[0];
    const std::string& how = c.args[1];
    // A "fill" with any other second word falls through both branches to the usage message at the
    // end.
    if (what == "fill" && (how == "on" || how == "off")) {
        sdk.SetFill(how == "on");
        return Step::Next;
    }
    if (what == "next") {
        // The local variable sdk hides the namespace only for plain use; before :: the compiler
        // looks for namespaces and types, so this still names the namespace.
        auto outcome = sdk::ParseOutcome(how);
        if (!outcome) return Fail(c, "the next ad ends completed, closed-early or show-failed");
        sdk.SetNextShowOutcome(*outcome);
        return Step::Next;
    }
    return Fail(c, "use \"ads fill on|off\" or \"ads next completed|closed-early|show-failed\"");
}

// Does nothing itself: BeforeFrame recognises the verb by name after this answers Next.
ScriptRunner::Step ScriptRunner::Quit(const ScriptCommand&) { return Step::Next; }

}  // namespace wendrimar
