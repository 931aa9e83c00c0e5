// The `expect` checks. Each looks at the game from outside, the way a tester at the screen would,
// and says why when what it sees is not what the script expects.
#include <cmath>

#include "app/script_runner.h"
#include "app/script_runner_support.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/files/file_store.h"
#include "engine/files/json.h"
#include "engine/files/number_format.h"
#include "engine/files/preferences.h"
#include "engine/files/whole_number.h"
#include "engine/maths/mathf.h"
#include "engine/objects/scene_manager.h"
#include "engine/widgets/button.h"
#include "engine/widgets/screen.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/ui_driver.h"
#include "gameplay/gameplay_manager.h"
#include "interaction/rotating_door.h"

namespace wendrimar {

using script_support::CurrentRoom;
using script_support::Number;

namespace {

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

std::string Text(double value) { return engine::FormatFloat(static_cast<float>(value)); }

// Whether a reading is within `tolerance` of what is expected. A reading that is no number, or an
// infinite one, never is, whatever the tolerance.
bool Near(double actual, double expected, double tolerance) {
    // Both ends of the range count: 3 against 2.5 with a tolerance of 0.5 holds. The finite test
    // matters if the tolerance is itself infinite, since infinity <= infinity is true.
    return std::isfinite(actual) && std::fabs(actual - expected) <= tolerance;
}

// A tolerance: a finite number, zero or more.
std::optional<double> Tolerance(const std::string& text) {
    auto value = Number(text);
    // Zero passes: as a tolerance it asks for an exact match, and as a number of seconds it leaves
    // no time to wait.
    if (!value || *value < 0) return std::nullopt;
    return value;
}

}  // namespace

// -----------------------------------------------------------------------------------------------
// Dispatch

ScriptRunner::Step ScriptRunner::Expect(const ScriptCommand& c) {
    // The words are checked first because the lines below lean on it: args.front() needs a word to
    // be there, and the result of FindExpectation is used without a null test.
    std::string misfit = CheckWords("expect", c.args);
    if (!misfit.empty()) return Fail(c, misfit);
    const Expectation* expectation = FindExpectation(c.args.front());
    // An entry with `run` takes the whole command and chooses the step itself, so it can wait or
    // set up a watch. The others answer at once: an empty finding moves the script on, a filled
    // one fails the line.
    if (expectation->run != nullptr) return (this->*expectation->run)(c);
    Finding finding = Check(c.args);
    return finding ? Fail(c, *finding) : Step::Next;
}

// Serves Expect and each part of ExpectWithin. The name is split from the words after it, so for
// `shown Menu/Play` the handler gets "shown" and a[0] is "Menu/Play". Passing the name lets one
// handler serve opposite names. The words must not be empty.
ScriptRunner::Finding ScriptRunner::Check(const Args& words) {
    const Expectation* expectation = FindExpectation(words.front());
    // An entry without a `check`, one that takes the whole command, is refused here too, so it
    // cannot be a part of `within`.
    if (expectation == nullptr || expectation->check == nullptr)
        return "\"" + words.front() + "\" is not a check";
    return (this->*expectation->check)(words.front(), Args(words.begin() + 1, words.end()));
}

// `expect within SECONDS WHAT ... [and WHAT ...]`: the checks hold together at some frame within
// that much real time.
ScriptRunner::Step ScriptRunner::ExpectWithin(const ScriptCommand& c) {
    auto seconds = Tolerance(c.args[1]);
    if (!seconds) return Fail(c, Quoted(c.args[1]) + " is not a number of seconds");
    // Every try checks the parts afresh and stops at the first failure, so a part that held on an
    // earlier frame does not count unless it still holds when the others do.
    Finding finding;
    for (const Args& part : SplitChecks(Args(c.args.begin() + 2, c.args.end())))
        if ((finding = Check(part))) break;
    if (!finding) return Step::Next;
    lastFinding_ = *finding;
    // The slack keeps rounding from costing an extra frame: at 1.9999999999 s of 2 the time counts
    // as up. With 0 seconds the checks get a single try.
    if (Elapsed() + 1e-9 < *seconds) return Step::Wait;
    return Fail(c, "not within " + Text(*seconds) + " s: " + lastFinding_);
}

// `expect paused-while PATH [TIMEOUT]`: from this line until the pop-up at PATH closes the game
// stands at time scale 0, and it runs at 1 again once the pop-up is gone. The script goes on
// meanwhile (the player may be the one to close it); the watch is kept every frame.
ScriptRunner::Step ScriptRunner::ExpectPausedWhile(const ScriptCommand& c) {
    // The start comes from the unscaled clock, because game time stands still at scale 0 and the
    // timeout would never run out. The watch carries the command so that a failure found frames
    // later is reported against this line.
    PauseWatch watch{c, c.args[1], script_support::kDefaultTimeout, app_.time().unscaledTime};
    if (c.args.size() > 2) {
        auto given = Tolerance(c.args[2]);
        if (!given) return Fail(c, Quoted(c.args[2]) + " is not a number of seconds");
        watch.timeout = *given;
    }
    // Without this test a pop-up that never opened would look to KeepPauseWatch like one already
    // closed, and the watch would end at once.
    if (!engine::UiDriver(app_).IsShown(watch.path)) return Fail(c, Quoted(watch.path) + " is not shown");
    Finding finding = KeepPauseWatch(watch);
    if (finding) return Fail(c, *finding);
    pauseWatches_.push_back(std::move(watch));
    return Step::Next;
}

// Nothing while the watch holds (or has ended: see `done`), else why not.
ScriptRunner::Finding ScriptRunner::KeepPauseWatch(PauseWatch& watch) {
    const float scale = app_.timeScale();
    if (engine::UiDriver(app_).IsShown(watch.path)) {
        if (scale != 0.0f)
            return "the time scale is " + Text(scale) + " while " + Quoted(watch.path) + " is shown";
        // Only more than the timeout fails: with 30 s, a pop-up open for exactly 30 s still
        // passes.
        if (app_.time().unscaledTime - watch.since > watch.timeout)
            return Quoted(watch.path) + " is still shown after " + Text(watch.timeout) + " s";
        return {};
    }
    // The scale must be 1 at the first look that finds the pop-up gone; no further frames are
    // allowed for it to recover.
    watch.done = true;
    if (scale != 1.0f)
        return "the time scale is " + Text(scale) + " after " + Quoted(watch.path) + " closed";
    return {};
}

// Takes the watches in the order the script set them and stops at the first that fails, after
// reporting it through Fail. True means they all hold or have ended well.
bool ScriptRunner::KeepPauseWatches() {
    for (PauseWatch& watch : pauseWatches_) {
        Finding finding = KeepPauseWatch(watch);
        if (finding) {
            Fail(watch.command, *finding);
            return false;
        }
    }
    // Ended watches are dropped after the loop, since erasing inside it would invalidate the
    // iteration.
    std::erase_if(pauseWatches_, [](const PauseWatch& watch) { return watch.done; });
    return true;
}

// -----------------------------------------------------------------------------------------------
// Scenes, widgets and objects

ScriptRunner::Finding ScriptRunner::ExpectScene(std::string_view, const Args& a) {
    const std::string& active = app_.scenes().GetActiveScene().name;
    if (active == a[0]) return {};
    return "the scene is " + Quoted(active) + ", not " + Quoted(a[0]);
}

// "shown" wants the widget shown, and another name that leads here wants the opposite. Comparing
// the two booleans covers both cases, and the message gives the state found.
ScriptRunner::Finding ScriptRunner::ExpectShown(std::string_view what, const Args& a) {
    const bool shown = engine::UiDriver(app_).IsShown(a[0]);
    if (shown == (what == "shown")) return {};
    return Quoted(a[0]) + " is " + (shown ? "shown" : "not shown");
}

// Gone from the scene altogether, not just hidden.
ScriptRunner::Finding ScriptRunner::ExpectDestroyed(std::string_view, const Args& a) {
    engine::GameObject* go = engine::UiDriver(app_).FindObject(a[0]);
    if (go == nullptr) return {};
    return Quoted(a[0]) + " still exists (" + (go->activeInHierarchy() ? "shown" : "hidden") + ")";
}

ScriptRunner::Finding ScriptRunner::ExpectText(std::string_view, const Args& a) {
    auto text = engine::UiDriver(app_).ReadText(a[0]);
    if (!text) return "no text widget at " + Quoted(a[0]);
    if (*text == a[1]) return {};
    return Quoted(a[0]) + " reads " + Quoted(*text) + ", not " + Quoted(a[1]);
}

ScriptRunner::Finding ScriptRunner::ExpectClickable(std::string_view what, const Args& a) {
    // Inert: on screen but greyed out, so a tap does nothing.
    auto* button = engine::UiDriver(app_).FindWidget<engine::Button>(a[0]);
    if (button == nullptr) return "no button at " + Quoted(a[0]);
    // A hidden button fails whichever state was asked for, so `inert` cannot pass just because the
    // button is off screen.
    if (!button->gameObject().activeInHierarchy()) return Quoted(a[0]) + " is not shown";
    if (button->IsClickable() == (what == "clickable")) return {};
    return Quoted(a[0]) + " is " + (button->IsClickable() ? "clickable" : "inert");
}

ScriptRunner::Finding ScriptRunner::ExpectSlider(std::string_view, const Args& a) {
    auto value = Number(a[1]);
    auto tolerance = Tolerance(a[2]);
    if (!value || !tolerance) return "the value and the tolerance are numbers";
    auto* slider = engine::UiDriver(app_).FindWidget<engine::Slider>(a[0]);
    if (slider == nullptr) return "no slider at " + Quoted(a[0]);
    if (Near(slider->value(), *value, *tolerance)) return {};
    return Quoted(a[0]) + " stands at " + Text(slider->value()) + ", not " + a[1] + " ± " + a[2];
}

ScriptRunner::Finding ScriptRunner::ExpectPosition(std::string_view, const Args& a) {
    auto x = Number(a[1]), y = Number(a[2]), z = Number(a[3]);
    auto tolerance = Tolerance(a[4]);
    if (!x || !y || !z || !tolerance) return "X, Y, Z and the tolerance are numbers";
    engine::GameObject* go = engine::UiDriver(app_).FindObject(a[0]);
    if (go == nullptr) return "no object " + Quoted(a[0]);
    engine::Vector3 at = go->transform().position();
    engine::Vector3 expected{static_cast<float>(*x), static_cast<float>(*y), static_cast<float>(*z)};
    // The tolerance is a radius, not a bound for each axis: an object off by 0.3 on one axis and
    // 0.4 on another is 0.5 away and fails a tolerance of 0.4.
    const float off = engine::Vector3::Distance(at, expected);
    if (Near(off, 0.0, *tolerance)) return {};
    return Quoted(a[0]) + " is at " + at.ToString() + ", " + Text(off) + " m from " +
           expected.ToString();
}

ScriptRunner::Finding ScriptRunner::ExpectYaw(std::string_view, const Args& a) {
    auto degrees = Number(a[1]);
    auto tolerance = Tolerance(a[2]);
    if (!degrees || !tolerance) return "the angle and the tolerance are numbers";
    engine::GameObject* go = engine::UiDriver(app_).FindObject(a[0]);
    if (go == nullptr) return "no object " + Quoted(a[0]);
    // DeltaAngle takes the shorter way round, so a heading of 359 against an expected 1 is 2
    // degrees off, not 358.
    const float yaw = go->transform().eulerAngles().y;
    // The angle difference wraps into range, so a heading that is no number is caught before it.
    if (std::isfinite(yaw) &&
        Near(engine::Mathf::DeltaAngle(yaw, static_cast<float>(*degrees)), 0.0, *tolerance))
        return {};
    return Quoted(a[0]) + " faces " + Text(yaw) + " degrees, not " + a[1] + " ± " + a[2];
}

ScriptRunner::Finding ScriptRunner::ExpectScreen(std::string_view, const Args& a) {
    engine::Screen screen(app_);
    // Compared as text, width first, so the script must write the numbers the way to_string does:
    // 01080 does not match 1080.
    std::string actual = std::to_string(screen.width()) + " " + std::to_string(screen.height());
    if (actual == a[0] + " " + a[1]) return {};
    return "the screen is " + actual + ", not " + a[0] + " " + a[1];
}

// -----------------------------------------------------------------------------------------------
// Stored data

ScriptRunner::Finding ScriptRunner::ExpectPref(std::string_view, const Args& a) {
    auto value = script_support::PrefText(app_.prefs(), a[0]);
    if (!value) return "preference " + Quoted(a[0]) + " is not set";
    // A third word asks for a comparison as numbers; without it the texts must be the same. A
    // stored string 0.50 differs from an expected 0.5 as text but matches it with a tolerance of
    // 0.
    if (a.size() > 2) {
        auto tolerance = Tolerance(a[2]);
        auto expected = Number(a[1]);
        if (!tolerance || !expected) return "the value and the tolerance are numbers";
        auto actual = Number(*value);
        if (!actual) return "preference " + Quoted(a[0]) + " is " + Quoted(*value) + ", no number";
        if (Near(*actual, *expected, *tolerance)) return {};
        return "preference " + Quoted(a[0]) + " is " + *value + ", not " + a[1] + " ± " + a[2];
    }
    if (*value == a[1]) return {};
    return "preference " + Quoted(a[0]) + " is " + *value + ", not " + a[1];
}

ScriptRunner::Finding ScriptRunner::ExpectNoPref(std::string_view, const Args& a) {
    auto value = script_support::PrefText(app_.prefs(), a[0]);
    if (!value) return {};
    return "preference " + Quoted(a[0]) + " is set to " + *value;
}

ScriptRunner::Finding ScriptRunner::ExpectFile(std::string_view, const Args& a) {
    auto text = app_.files().ReadText(a[0]);
    if (!text) return "no file " + Quoted(a[0]);
    auto parsed = engine::ParseJson(*text);
    if (!parsed) return Quoted(a[0]) + " is not JSON: " + parsed.error;
    const engine::Json* member = script_support::Member(*parsed.value, a[1]);
    if (member == nullptr) return Quoted(a[0]) + " has no member " + Quoted(a[1]);
    std::string value = script_support::MemberText(*member);
    if (a.size() > 3) {
        auto tolerance = Tolerance(a[3]);
        auto expected = Number(a[2]);
        if (!tolerance || !expected) return "the value and the tolerance are numbers";
        // Stricter than the preference check: the member must be a JSON number. The string "5" is
        // refused here even though its text would parse.
        if (!member->is_number()) return a[0] + " " + a[1] + " is " + value + ", no number";
        if (Near(member->get<double>(), *expected, *tolerance)) return {};
        return a[0] + " " + a[1] + " is " + value + ", not " + a[2] + " ± " + a[3];
    }
    // MemberText gives a string without its quotes and anything else as JSON, so true or null can
    // be expected as plain words.
    if (value == a[2]) return {};
    return a[0] + " " + a[1] + " is " + value + ", not " + a[2];
}

ScriptRunner::Finding ScriptRunner::ExpectNoFile(std::string_view, const Args& a) {
    if (!app_.files().Exists(a[0])) return {};
    return Quoted(a[0]) + " exists";
}

// -----------------------------------------------------------------------------------------------
// The run

ScriptRunner::Finding ScriptRunner::ExpectRoom(std::string_view, const Args& a) {
    auto room = CurrentRoom(app_);
    if (!room) return "no run is under way";
    if (std::to_string(*room) == a[0]) return {};
    return "the player is in room " + std::to_string(*room);
}

ScriptRunner::Finding ScriptRunner::ExpectLocked(std::string_view what, const Args& a) {
    engine::GameObject* go = app_.Find(a[0]);
    RotatingDoor* door = go != nullptr ? go->GetComponent<RotatingDoor>() : nullptr;
    // The component must sit on the named object itself. With no door found the check fails
    // whichever state was asked for, so a wrong path cannot pass as unlocked.
    if (door == nullptr) return "no active door " + Quoted(a[0]);
    if (door->DoorIsLocked() == (what == "locked")) return {};
    return Quoted(a[0]) + " is " + (door->DoorIsLocked() ? "locked" : "unlocked");
}

ScriptRunner::Finding ScriptRunner::ExpectTimeScale(std::string_view, const Args& a) {
    auto v = Number(a[0]);
    if (!v) return Quoted(a[0]) + " is not a number";
    if (Near(app_.timeScale(), *v, 1e-6)) return {};
    return "the time scale is " + Text(app_.timeScale());
}

ScriptRunner::Finding ScriptRunner::ExpectProtected(std::string_view what, const Args&) {
    GameplayManager* manager = GameplayManager::Instance(app_);
    if (manager == nullptr) return "no run is under way";
    const bool isProtected = manager->PlayerIsProtectedByMagicWand();
    if (isProtected == (what == "protected")) return {};
    return std::string("the player is ") +
           (isProtected ? "protected by the magic wand" : "not protected");
}

// `expect count KIND TEXT N [since MARK]`: trace lines of that kind whose text holds TEXT, since
// the script started or since `mark MARK`.
ScriptRunner::Finding ScriptRunner::ExpectCount(std::string_view, const Args& a) {
    auto n = Number(a[2]);
    // A count is whole and not negative: 2.5 is refused because its floor is 2. The test comes
    // before the conversion to std::size_t below, which can hold neither a fraction nor a
    // negative.
    if (!n || *n < 0 || *n != std::floor(*n)) return Quoted(a[2]) + " is not a count";
    std::size_t from = 0;
    std::string since = "since the script started";
    if (a.size() > 3) {
        if (a.size() != 5 || a[3] != "since") return "use \"expect count KIND TEXT N since MARK\"";
        auto mark = marks_.find(a[4]);
        if (mark == marks_.end()) return "no mark " + Quoted(a[4]) + " was set";
        // A mark is an index into seen_. With a mark at 4 and 7 lines seen, entries 4, 5 and 6 are
        // searched; a mark at the end leaves none and the count is 0.
        from = mark->second;
        since = "since mark " + Quoted(a[4]);
    }
    std::size_t count = 0;
    // The kind must be equal, while the text need only contain TEXT. A line counts once however
    // often TEXT occurs in it.
    for (std::size_t i = from; i < seen_.size(); ++i)
        if (seen_[i].kind == a[0] && seen_[i].text.find(a[1]) != std::string::npos) ++count;
    if (engine::ToWhole<std::size_t>(*n) == count) return {};
    return std::to_string(count) + " " + a[0] + " lines with " + Quoted(a[1]) + " " + since +
           ", not " + a[2];
}

// -----------------------------------------------------------------------------------------------
// Sound

// A source sounds when its clip plays and reaches the speakers through the mixer.
ScriptRunner::Finding ScriptRunner::ExpectSound(std::string_view what, const Args& a) {
    const std::string& path = a[0];
    engine::GameObject* go = app_.Find(path);
    engine::AudioSource* source = go != nullptr ? go->GetComponent<engine::AudioSource>() : nullptr;
    if (source == nullptr) return "no active sound source " + Quoted(path);
    const float audible = source->audibleVolume();
    // Both halves are needed: a clip can be playing while the volume that comes out is 0, and that
    // counts as silence.
    const bool sounding = source->isPlaying() && audible > 0.0f;
    if (sounding == (what == "playing")) return {};
    // Here silence was wanted but the source sounds. What follows is for a source that should
    // sound and does not. The clip is asked for its name only where isPlaying is true.
    if (sounding) return Quoted(path) + " plays " + Quoted(source->clip().name());
    if (!source->isPlaying()) return Quoted(path) + " plays nothing";
    return Quoted(path) + " plays " + Quoted(source->clip().name()) + " at volume 0";
}

ScriptRunner::Finding ScriptRunner::ExpectMixer(std::string_view, const Args& a) {
    auto v = Number(a[1]);
    if (!v) return Quoted(a[1]) + " is not a number of decibels";
    float dB = 0.0f;
    if (!app_.audioMixer().GetFloat(a[0], dB))
        return "the mixer exposes no parameter " + Quoted(a[0]);
    // A thousandth of a decibel absorbs rounding: -80.0005 passes for -80, -80.002 does not.
    if (Near(dB, *v, 1e-3)) return {};
    return a[0] + " is " + engine::FormatFloat(dB) + " dB";
}

}  // namespace wendrimar
