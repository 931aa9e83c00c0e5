// The script commands that steer the device and the service stand-ins (the network, the tracking
// prompt, the consent component) and the expectations on what the game sent or opened.
#include <algorithm>

#include "app/script_runner.h"
#include "engine/files/number_format.h"
#include "engine/objects/application_settings.h"
#include "engine/web/web_client.h"
#include "sdk/simulated_analytics.h"
#include "sdk/simulated_consent_sdk.h"
#include "sdk/simulated_cross_promo.h"
#include "sdk/simulated_game_services.h"
#include "sdk/simulated_review_manager.h"
#include "sdk/simulated_tracking_prompt.h"
#include "startup/android_pp_box_manager.h"

namespace wendrimar {

// Tries the verb and its words against each known form; the first that fits acts and returns Next.
// Words that fit no form fall through to the usage message at the end, except for `net`, which has
// its own. At least one word must be there, since args[0] is read without a test.
ScriptRunner::Step ScriptRunner::Services(const ScriptCommand& c) {
    const std::string& what = c.args[0];
    // A missing second word becomes an empty string, which equals none of the option words
    // compared below.
    const std::string how = c.args.size() > 1 ? c.args[1] : std::string();
    if (c.verb == "net") {
        if (what == "on" || what == "off") {
            app_.settings().SetReachable(what == "on");
            return Step::Next;
        }
        float seconds = 0.0f;
        // The last comparison also refuses NaN, and a failed parse never reaches it.
        if (what == "delay" && engine::ParseFloat(how, seconds) && seconds >= 0.0f) {
            app_.web().settings().replyDelaySeconds = seconds;
            return Step::Next;
        }
        return Fail(c, "usage: net on|off | net delay SECONDS");
    }
    if (c.verb == "review" && (what == "info" || what == "flow") && (how == "ok" || how == "error")) {
        // The conditional below picks which flag to assign: `review flow error` sets flowSucceeds
        // to false and leaves infoSucceeds as it was.
        sdk::SimulatedReviewManager::Steering& store = sdk::SimulatedReviewManager::SteeringOf(app_);
        (what == "info" ? store.infoSucceeds : store.flowSucceeds) = how == "ok";
        return Step::Next;
    }
    if (c.verb == "tracking" && (what == "allow" || what == "deny")) {
        sdk::SimulatedTrackingPrompt::Of(app_).Answer(what == "allow");
        return Step::Next;
    }
    if (c.verb == "consent") {
        sdk::SimulatedConsentSdk& consent = sdk::SimulatedConsentSdk::Of(app_);
        if (what == "required" && (how == "on" || how == "off")) {
            consent.SetRequired(how == "on");
            return Step::Next;
        }
        if (what == "update" && (how == "ok" || how == "error" || how == "hold")) {
            // Hold needs no test of its own, because the condition above lets through only ok,
            // error and hold.
            consent.SetUpdateMode(how == "ok"      ? sdk::SimulatedConsentSdk::UpdateMode::Ok
                                  : how == "error" ? sdk::SimulatedConsentSdk::UpdateMode::Error
                                                   : sdk::SimulatedConsentSdk::UpdateMode::Hold);
            return Step::Next;
        }
        if (what == "form" && (how == "ok" || how == "error")) {
            // This setter and the one for the privacy options take whether the form fails, the
            // reverse of the success flags used for the other services, so error maps to true.
            consent.SetFormFails(how == "error");
            return Step::Next;
        }
        if (what == "options" && (how == "ok" || how == "error")) {
            consent.SetPrivacyOptionsFormFails(how == "error");
            return Step::Next;
        }
    }
    if (c.verb == "notice" && what == "show") {
        // The script stands in for a screen that wants the notice seen before it goes on.
        AndroidPPBoxManager* box = AndroidPPBoxManager::Instance(app_);
        if (box == nullptr) return Fail(c, "no privacy notice box in this scene");
        // The callback may run after this method has returned, so it captures the application
        // pointer by value and not the runner or a reference to a local. The script goes on
        // without waiting for it; `expect count privacy ...` can look for the line it records.
        engine::Application* app = &app_;
        box->ShowPpNoticeMessage(
            [app] { app->trace().Record("privacy", "the notice's caller goes on"); });
        return Step::Next;
    }
    if (c.verb == "cross-promo" && what == "init" && (how == "ok" || how == "fail")) {
        sdk::SimulatedCrossPromo::Of(app_).SetInitSucceeds(how == "ok");
        return Step::Next;
    }
    if (c.verb == "services" && what == "login" && (how == "ok" || how == "fail")) {
        sdk::SimulatedGameServices::Of(app_).SetLoginSucceeds(how == "ok");
        return Step::Next;
    }
    return Fail(c,
                "usage: services login ok|fail | review info|flow ok|error | tracking allow|deny | consent required on|off | consent update "
                "ok|error|hold | consent form ok|error | consent options ok|error | notice show | cross-promo init ok|fail");
}

ScriptRunner::Finding ScriptRunner::ExpectEvent(std::string_view, const Args& a) {
    sdk::SimulatedAnalytics* analytics = sdk::SimulatedAnalytics::Of(app_);
    const bool withValue = a.size() >= 2;
    // The null test comes first, so with no analytics the finding is that nothing was sent. Only
    // custom events count, and the whole list is searched, with no mark to start from. Without a
    // value word an event passes whatever value it carries.
    const bool sent =
        analytics != nullptr &&
        std::any_of(analytics->entries().begin(), analytics->entries().end(),
                    [&](const sdk::SimulatedAnalytics::Entry& e) {
                        return e.type == sdk::SimulatedAnalytics::Entry::Type::Custom &&
                               e.name == a[0] && (!withValue || e.value.value_or("") == a[1]);
                    });
    if (sent) return {};
    return "no event \"" + a[0] + "\"" + (withValue ? " with the value \"" + a[1] + "\"" : "") +
           " was sent";
}

ScriptRunner::Finding ScriptRunner::ExpectOpened(std::string_view, const Args& a) {
    const std::vector<std::string>& opened = app_.settings().openedAddresses();
    // The address must equal a listed one in full, but it may stand anywhere in the list, not just
    // last.
    if (std::find(opened.begin(), opened.end(), a[0]) != opened.end()) return {};
    return "the address " + a[0] + " was not opened";
}

ScriptRunner::Finding ScriptRunner::ExpectAchievement(std::string_view, const Args& a) {
    if (sdk::SimulatedGameServices::Of(app_).HasAchievement(a[0])) return {};
    return "the game services hold no achievement \"" + a[0] + "\"";
}

}  // namespace wendrimar
