#include "app/script_runner.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/audio_mixer.h"
#include "engine/audio_source.h"
#include "engine/file_store.h"
#include "engine/json.h"
#include "engine/number_format.h"
#include "engine/preferences.h"
#include "engine/button.h"
#include "engine/screen.h"
#include "engine/ui_driver.h"
#include "gameplay/gameplay_manager.h"
#include "gameplay/player_move_controller.h"
#include "interaction/rotating_door.h"
#include "sdk/simulated_mediation_sdk.h"
#include "ui/mobile_rig_btns_refs.h"

namespace wendrimar {

namespace {

constexpr double kDefaultTimeout = 30.0;
constexpr double kWalkTimeout = 90.0;
constexpr float kCornerReach = 0.35f;
constexpr float kMaxTurnPerFrame = 12.0f;  // degrees: a brisk thumb on the look pad

std::optional<double> Number(const std::string& text) {
    float value = 0.0f;
    if (!engine::ParseFloat(text, value)) return std::nullopt;
    return value;
}

// What a preference holds, as text, whatever its type.
std::optional<std::string> PrefText(const engine::Preferences& prefs, const std::string& key) {
    if (!prefs.HasKey(key)) return std::nullopt;
    const std::string probe = "\x01";
    std::string s = prefs.GetString(key, probe);
    if (s != probe) return s;
    if (prefs.GetInt(key, INT_MIN) == prefs.GetInt(key, INT_MIN + 1))
        return std::to_string(prefs.GetInt(key));
    return engine::FormatFloat(prefs.GetFloat(key));
}

// A member of a JSON document by a dotted path ("rooms.0", "checkpointRoom").
const engine::Json* Member(const engine::Json& root, const std::string& path) {
    const engine::Json* node = &root;
    std::size_t start = 0;
    while (start <= path.size()) {
        auto dot = path.find('.', start);
        std::string part = path.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        if (node->is_object()) {
            auto it = node->find(part);
            if (it == node->end()) return nullptr;
            node = &*it;
        } else if (node->is_array()) {
            char* end = nullptr;
            unsigned long index = std::strtoul(part.c_str(), &end, 10);
            if (part.empty() || *end != '\0' || index >= node->size()) return nullptr;
            node = &(*node)[index];
        } else {
            return nullptr;
        }
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    return node;
}

std::string MemberText(const engine::Json& value) {
    if (value.is_string()) return value.get<std::string>();
    return engine::DumpJson(value);
}

float SignedPitch(float eulerX) { return eulerX > 180.0f ? eulerX - 360.0f : eulerX; }

// The room the run manager last heard of; none outside a run.
std::optional<int> CurrentRoom(engine::Application& app) {
    GameplayManager* manager = GameplayManager::Instance(app);
    if (manager == nullptr) return std::nullopt;
    return manager->PlayerLastSavedInRoom();
}

}  // namespace

ScriptRunner::ScriptRunner(engine::Application& app, std::vector<ScriptCommand> commands)
    : app_(app), commands_(std::move(commands)) {}

ScriptRunner::Status ScriptRunner::BeforeFrame() {
    if (!failure_.empty()) return Status::Failed;
    // Commands that need no frame run back to back; the first that waits ends this turn.
    for (int guard = 0; guard < 10000; ++guard) {
        if (next_ >= commands_.size()) return Status::Done;
        const ScriptCommand& command = commands_[next_];
        if (!started_) {
            started_ = true;
            startedAt_ = app_.time().unscaledTime;
            startedFrame_ = app_.time().frameCount;
        }
        Step step = Execute(command);
        if (step == Step::Fail) return Status::Failed;
        if (step == Step::Wait) return Status::Running;
        if (command.verb == "quit") {
            next_ = commands_.size();
            return Status::Done;
        }
        ++next_;
        started_ = false;
        route_.clear();
        routeIndex_ = 0;
    }
    return Status::Running;
}

ScriptRunner::Step ScriptRunner::Fail(const ScriptCommand& command, const std::string& why) {
    failure_ = "script line " + std::to_string(command.line) + " (" + command.verb + "): " + why;
    StopWalking();
    return Step::Fail;
}

ScriptRunner::Step ScriptRunner::WaitFor(const ScriptCommand& command,
                                         const std::function<bool()>& done, double defaultTimeout,
                                         const std::string& what) {
    if (done()) return Step::Next;
    double timeout = defaultTimeout;
    if (command.args.size() >= 2) timeout = Number(command.args[1]).value_or(defaultTimeout);
    if (app_.time().unscaledTime - startedAt_ > timeout)
        return Fail(command, "timed out after " + engine::FormatFloat(static_cast<float>(timeout)) +
                                 " s waiting for " + what);
    return Step::Wait;
}

ScriptRunner::Step ScriptRunner::Execute(const ScriptCommand& c) {
    engine::UiDriver ui(app_);
    const auto& a = c.args;
    if (c.verb == "axis") {
        auto v = Number(a[1]);
        if (!v) return Fail(c, "\"" + a[1] + "\" is not a number");
        app_.input().SetAxis(a[0], static_cast<float>(*v));
        return Step::Next;
    }
    if (c.verb == "hold" || c.verb == "release") {
        app_.input().SetButton(a[0], c.verb == "hold");
        return Step::Next;
    }
    if (c.verb == "press") {
        app_.input().PressButton(a[0]);
        return Step::Next;
    }
    if (c.verb == "click") {
        auto result = ui.Click(a[0]);
        if (result != engine::UiDriver::Result::Ok)
            return Fail(c, "cannot click \"" + a[0] + "\": " + engine::UiDriver::ToString(result));
        return Step::Next;
    }
    if (c.verb == "slider") {
        auto v = Number(a[1]);
        if (!v) return Fail(c, "\"" + a[1] + "\" is not a number");
        auto result = ui.SetSlider(a[0], static_cast<float>(*v));
        if (result != engine::UiDriver::Result::Ok)
            return Fail(c, "cannot set \"" + a[0] + "\": " + engine::UiDriver::ToString(result));
        return Step::Next;
    }
    if (c.verb == "wait") {
        auto v = Number(a[0]);
        if (!v || *v < 0) return Fail(c, "\"" + a[0] + "\" is not a duration");
        // Real time, so that a paused game does not hang the script.
        return app_.time().unscaledTime - startedAt_ + 1e-9 >= *v ? Step::Next : Step::Wait;
    }
    if (c.verb == "wait-frames") {
        auto v = Number(a[0]);
        if (!v || *v < 0) return Fail(c, "\"" + a[0] + "\" is not a frame count");
        return app_.time().frameCount - startedFrame_ >= static_cast<std::int64_t>(*v) ? Step::Next
                                                                                    : Step::Wait;
    }
    if (c.verb == "wait-scene")
        return WaitFor(c, [&] { return app_.scenes().GetActiveScene().name == a[0]; },
                       kDefaultTimeout, "scene \"" + a[0] + "\"");
    if (c.verb == "wait-shown")
        return WaitFor(c, [&] { return ui.IsShown(a[0]); }, kDefaultTimeout, "\"" + a[0] + "\" to show");
    if (c.verb == "wait-hidden")
        return WaitFor(c, [&] { return !ui.IsShown(a[0]); }, kDefaultTimeout,
                       "\"" + a[0] + "\" to hide");
    if (c.verb == "wait-room") {
        auto room = Number(a[0]);
        if (!room) return Fail(c, "\"" + a[0] + "\" is not a room number");
        return WaitFor(c, [&] { return CurrentRoom(app_) == static_cast<int>(*room); },
                       kDefaultTimeout, "room " + a[0]);
    }
    if (c.verb == "walk-to") return WalkTo(c);
    if (c.verb == "look-at") return LookAt(c);
    if (c.verb == "use") return Use(c);
    if (c.verb == "expect") return Expect(c);
    if (c.verb == "ads") return Ads(c);
    if (c.verb == "echo") {
        app_.trace().Record("script", a[0]);
        return Step::Next;
    }
    if (c.verb == "quit") return Step::Next;
    return Fail(c, "this build cannot run it yet");
}

ScriptRunner::Step ScriptRunner::Expect(const ScriptCommand& c) {
    const auto& a = c.args;
    engine::UiDriver ui(app_);
    auto need = [&](std::size_t n) { return a.size() == n; };
    const std::string& what = a[0];
    if (what == "scene" && need(2)) {
        const auto& active = app_.scenes().GetActiveScene().name;
        return active == a[1] ? Step::Next
                              : Fail(c, "the scene is \"" + active + "\", not \"" + a[1] + "\"");
    }
    if ((what == "shown" || what == "hidden") && need(2)) {
        bool shown = ui.IsShown(a[1]);
        if (shown == (what == "shown")) return Step::Next;
        return Fail(c, "\"" + a[1] + "\" is " + (shown ? "shown" : "not shown"));
    }
    if (what == "text" && need(3)) {
        auto text = ui.ReadText(a[1]);
        if (!text) return Fail(c, "no text widget at \"" + a[1] + "\"");
        return *text == a[2] ? Step::Next
                             : Fail(c, "\"" + a[1] + "\" reads \"" + *text + "\", not \"" + a[2] + "\"");
    }
    if (what == "pref" && need(3)) {
        auto value = PrefText(app_.prefs(), a[1]);
        if (!value) return Fail(c, "preference \"" + a[1] + "\" is not set");
        return *value == a[2] ? Step::Next
                              : Fail(c, "preference \"" + a[1] + "\" is " + *value + ", not " + a[2]);
    }
    if (what == "no-pref" && need(2)) {
        auto value = PrefText(app_.prefs(), a[1]);
        return !value ? Step::Next : Fail(c, "preference \"" + a[1] + "\" is set to " + *value);
    }
    if (what == "file" && need(4)) {
        auto text = app_.files().ReadText(a[1]);
        if (!text) return Fail(c, "no file \"" + a[1] + "\"");
        auto parsed = engine::ParseJson(*text);
        if (!parsed) return Fail(c, "\"" + a[1] + "\" is not JSON: " + parsed.error);
        const engine::Json* member = Member(*parsed.value, a[2]);
        if (member == nullptr) return Fail(c, "\"" + a[1] + "\" has no member \"" + a[2] + "\"");
        std::string value = MemberText(*member);
        return value == a[3] ? Step::Next
                             : Fail(c, a[1] + " " + a[2] + " is " + value + ", not " + a[3]);
    }
    if (what == "no-file" && need(2))
        return app_.files().Exists(a[1]) ? Fail(c, "\"" + a[1] + "\" exists") : Step::Next;
    if (what == "room" && need(2)) {
        auto room = CurrentRoom(app_);
        if (!room) return Fail(c, "no run is under way");
        return std::to_string(*room) == a[1] ? Step::Next
                                             : Fail(c, "the player is in room " + std::to_string(*room));
    }
    if ((what == "locked" || what == "unlocked") && need(2)) {
        engine::GameObject* go = app_.Find(a[1]);
        RotatingDoor* door = go != nullptr ? go->GetComponent<RotatingDoor>() : nullptr;
        if (door == nullptr) return Fail(c, "no active door \"" + a[1] + "\"");
        if (door->DoorIsLocked() == (what == "locked")) return Step::Next;
        return Fail(c, "\"" + a[1] + "\" is " + (door->DoorIsLocked() ? "locked" : "unlocked"));
    }
    if (what == "time-scale" && need(2)) {
        auto v = Number(a[1]);
        if (!v) return Fail(c, "\"" + a[1] + "\" is not a number");
        return std::fabs(app_.timeScale() - *v) < 1e-6
                   ? Step::Next
                   : Fail(c, "the time scale is " + engine::FormatFloat(app_.timeScale()));
    }
    if ((what == "clickable" || what == "inert") && need(2)) {
        // Inert: on screen but greyed out, so a tap does nothing.
        auto* button = ui.FindWidget<engine::Button>(a[1]);
        if (button == nullptr) return Fail(c, "no button at \"" + a[1] + "\"");
        if (!button->gameObject().activeInHierarchy()) return Fail(c, "\"" + a[1] + "\" is not shown");
        if (button->IsClickable() == (what == "clickable")) return Step::Next;
        return Fail(c, "\"" + a[1] + "\" is " + (button->IsClickable() ? "clickable" : "inert"));
    }
    if (what == "screen" && need(3)) {
        engine::Screen screen(app_);
        std::string actual = std::to_string(screen.width()) + " " + std::to_string(screen.height());
        return actual == a[1] + " " + a[2] ? Step::Next
                                           : Fail(c, "the screen is " + actual + ", not " + a[1] + " " + a[2]);
    }
    if ((what == "playing" || what == "silent") && need(2)) return ExpectSound(c);
    if (what == "mixer" && need(3)) {
        auto v = Number(a[2]);
        if (!v) return Fail(c, "\"" + a[2] + "\" is not a number of decibels");
        float dB = 0.0f;
        if (!app_.audioMixer().GetFloat(a[1], dB))
            return Fail(c, "the mixer exposes no parameter \"" + a[1] + "\"");
        return std::fabs(dB - *v) < 1e-3 ? Step::Next
                                         : Fail(c, a[1] + " is " + engine::FormatFloat(dB) + " dB");
    }
    if ((what == "protected" || what == "unprotected") && need(1)) {
        GameplayManager* manager = GameplayManager::Instance(app_);
        if (manager == nullptr) return Fail(c, "no run is under way");
        const bool isProtected = manager->PlayerIsProtectedByMagicWand();
        if (isProtected == (what == "protected")) return Step::Next;
        return Fail(c, std::string("the player is ") +
                           (isProtected ? "protected by the magic wand" : "not protected"));
    }
    return Fail(c, "unknown expectation; use scene, shown, hidden, text, pref, no-pref, file, "
                   "no-file, room, locked, unlocked, time-scale, playing, silent, mixer, protected, "
                   "unprotected, clickable, inert or screen");
}

// A source sounds when its clip plays and reaches the speakers through the mixer.
ScriptRunner::Step ScriptRunner::ExpectSound(const ScriptCommand& c) {
    const std::string& path = c.args[1];
    engine::GameObject* go = app_.Find(path);
    engine::AudioSource* source = go != nullptr ? go->GetComponent<engine::AudioSource>() : nullptr;
    if (source == nullptr) return Fail(c, "no active sound source \"" + path + "\"");
    const float audible = source->audibleVolume();
    const bool sounding = source->isPlaying() && audible > 0.0f;
    if (sounding == (c.args[0] == "playing")) return Step::Next;
    if (sounding) return Fail(c, "\"" + path + "\" plays \"" + source->clip().name() + "\"");
    if (!source->isPlaying()) return Fail(c, "\"" + path + "\" plays nothing");
    return Fail(c, "\"" + path + "\" plays \"" + source->clip().name() + "\" at volume 0");
}

std::optional<engine::Vector3> ScriptRunner::TargetPosition(const std::string& name) const {
    engine::GameObject* go = app_.Find(name);
    if (go == nullptr) return std::nullopt;
    return go->transform().position();
}

bool ScriptRunner::TurnTowards(engine::Vector3 point, float toleranceDegrees, bool pitchToo) {
    PlayerMoveController* player = PlayerMoveController::Instance(app_);
    engine::Transform& body = player->transform();
    const float step = app_.time().fixedDeltaTime;
    engine::Vector3 flat = point - body.position();
    flat.y = 0.0f;
    float yawError = 0.0f;
    if (flat.sqrMagnitude() > 1e-6f) {
        float desiredYaw = std::atan2(flat.x, flat.z) * engine::Mathf::Rad2Deg;
        yawError = engine::Mathf::DeltaAngle(body.eulerAngles().y, desiredYaw);
    }
    float turn = engine::Mathf::Clamp(yawError, -kMaxTurnPerFrame, kMaxTurnPerFrame);
    float yawSensitivity = std::max(1.0f, player->HorizontalRotationSensitivity());
    app_.input().SetAxis("Mouse X", turn / (yawSensitivity * step));
    float pitchError = 0.0f;
    if (pitchToo && player->FppCameraTR()) {
        engine::Transform& cam = *player->FppCameraTR();
        engine::Vector3 dir = (point - cam.position()).normalized();
        float desiredPitch = -std::asin(engine::Mathf::Clamp(dir.y, -1.0f, 1.0f)) * engine::Mathf::Rad2Deg;
        pitchError = desiredPitch - SignedPitch(cam.localEulerAngles().x);
        float tilt = engine::Mathf::Clamp(pitchError, -kMaxTurnPerFrame, kMaxTurnPerFrame);
        float pitchSensitivity = std::max(1.0f, player->VerticalRotationSensitivity());
        app_.input().SetAxis("Mouse Y", -tilt / (pitchSensitivity * step));
    }
    return std::fabs(yawError) <= toleranceDegrees && std::fabs(pitchError) <= toleranceDegrees;
}

void ScriptRunner::StopWalking() {
    for (const char* axis : {"Horizontal", "Vertical", "Mouse X", "Mouse Y"})
        app_.input().SetAxis(axis, 0.0f);
}

ScriptRunner::Step ScriptRunner::WalkTo(const ScriptCommand& c) {
    PlayerMoveController* player = PlayerMoveController::Instance(app_);
    if (player == nullptr) return Fail(c, "there is no player in this scene");
    auto target = TargetPosition(c.args[0]);
    if (!target) return Fail(c, "no active object \"" + c.args[0] + "\"");
    engine::Vector3 here = player->transform().position();
    if (route_.empty()) {
        route_ = pathFinder ? pathFinder(here, *target) : std::vector<engine::Vector3>{*target};
        if (route_.empty()) return Fail(c, "no way to \"" + c.args[0] + "\"");
        routeIndex_ = 0;
    }
    walked_.push_back(here);
    while (routeIndex_ < route_.size()) {
        engine::Vector3 d = route_[routeIndex_] - here;
        d.y = 0.0f;
        if (d.magnitude() > kCornerReach) break;
        ++routeIndex_;
    }
    if (routeIndex_ >= route_.size()) {
        StopWalking();
        return Step::Next;
    }
    double timeout = c.args.size() > 1 ? Number(c.args[1]).value_or(kWalkTimeout) : kWalkTimeout;
    if (app_.time().unscaledTime - startedAt_ > timeout)
        return Fail(c, "did not reach \"" + c.args[0] + "\" within " +
                           engine::FormatFloat(static_cast<float>(timeout)) + " s (stuck at " +
                           here.ToString() + ")");
    bool facing = TurnTowards(route_[routeIndex_], 30.0f, false);
    app_.input().SetAxis("Horizontal", 0.0f);
    app_.input().SetAxis("Vertical", facing ? 1.0f : 0.0f);
    return Step::Wait;
}

ScriptRunner::Step ScriptRunner::LookAt(const ScriptCommand& c) {
    PlayerMoveController* player = PlayerMoveController::Instance(app_);
    if (player == nullptr) return Fail(c, "there is no player in this scene");
    auto target = TargetPosition(c.args[0]);
    if (!target) return Fail(c, "no active object \"" + c.args[0] + "\"");
    app_.input().SetAxis("Horizontal", 0.0f);
    app_.input().SetAxis("Vertical", 0.0f);
    if (TurnTowards(*target, 1.5f, true)) {
        StopWalking();
        return Step::Next;
    }
    if (app_.time().unscaledTime - startedAt_ > 5.0)
        return Fail(c, "could not turn towards \"" + c.args[0] + "\"");
    return Step::Wait;
}

ScriptRunner::Step ScriptRunner::Use(const ScriptCommand& c) {
    auto shown = [this] {
        MobileRigBtnsRefs* rig = MobileRigBtnsRefs::Instance(app_);
        return rig != nullptr && rig->InteractButton() && rig->InteractButton()->activeInHierarchy();
    };
    Step step = WaitFor(c, shown, 5.0, "the USE button");
    if (step == Step::Next) app_.input().PressButton("Interact");
    return step;
}

// What the ad networks and the viewer do: "ads fill on|off" and
// "ads next completed|closed-early|show-failed" (the next ad shown ends that way).
ScriptRunner::Step ScriptRunner::Ads(const ScriptCommand& c) {
    auto& sdk = sdk::SimulatedMediationSdk::Install(app_);
    const std::string& what = c.args[0];
    const std::string& how = c.args[1];
    using Outcome = sdk::SimulatedMediationSdk::Outcome;
    if (what == "fill" && (how == "on" || how == "off")) {
        sdk.SetFill(how == "on");
        return Step::Next;
    }
    if (what == "next") {
        if (how == "completed") sdk.SetNextShowOutcome(Outcome::Completed);
        else if (how == "closed-early") sdk.SetNextShowOutcome(Outcome::ClosedEarly);
        else if (how == "show-failed") sdk.SetNextShowOutcome(Outcome::ShowFailed);
        else return Fail(c, "the next ad ends completed, closed-early or show-failed");
        return Step::Next;
    }
    return Fail(c, "use \"ads fill on|off\" or \"ads next completed|closed-early|show-failed\"");
}

}  // namespace wendrimar
