// The script commands that steer the direct ad network and the check of which banner is on screen.
#include "app/script_runner.h"
#include "sdk/simulated_direct_ads_sdk.h"
#include "sdk/simulated_mediation_sdk.h"

namespace wendrimar {

// "direct fill on|off" (whether app-open and banner loads find an ad) and
// "direct show ok|fail" (whether app-open ads open or fail to open full screen).
ScriptRunner::Step ScriptRunner::DirectAds(const ScriptCommand& c) {
    sdk::SimulatedDirectAdsSdk& direct = sdk::SimulatedDirectAdsSdk::Of(app_);
    const std::string& what = c.args[0];
    const std::string& how = c.args[1];
    if (what == "fill" && (how == "on" || how == "off")) {
        direct.SetFill(how == "on");
        return Step::Next;
    }
    if (what == "show" && (how == "ok" || how == "fail")) {
        direct.SetShowFails(how == "fail");
        return Step::Next;
    }
    return Fail(c, "use \"direct fill on|off\" or \"direct show ok|fail\"");
}

// "expect banner none|mediation|direct": which network's banner is on screen now.
ScriptRunner::Finding ScriptRunner::ExpectBanner(std::string_view, const Args& a) {
    const std::string& wanted = a[0];
    if (wanted != "none" && wanted != "mediation" && wanted != "direct")
        return "use \"expect banner none|mediation|direct\"";
    const auto* mediation =
        dynamic_cast<const sdk::SimulatedMediationSdk*>(sdk::MediationSdk::Installed(app_));
    const bool mediationShown = mediation != nullptr && mediation->IsBannerVisible();
    const bool directShown = sdk::SimulatedDirectAdsSdk::Of(app_).IsBannerOnScreen();
    const std::string seen = mediationShown && directShown ? "both"
                             : mediationShown              ? "mediation"
                             : directShown                 ? "direct"
                                                           : "none";
    if (seen == wanted) return {};
    return "the banner on screen is " + seen + ", not " + wanted;
}

}  // namespace wendrimar
