/*
 * Plays a mediation SDK from script settings: the game's requests queue timed steps, and Update
 * later runs them to change state and fire events. A load queues one step that settles through
 * FinishLoad; an accepted show uses up the loaded ad, takes an outcome and queues its reports.
 * Calls and reports go to separate logs and to the trace, a report being recorded before its event
 * is invoked. Handlers run inside a step and may call back into the SDK, so a step changes its
 * state before it invokes anything.
 */
#include "sdk/simulated_mediation_sdk.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/objects/application.h"
#include "engine/objects/single_instance.h"

namespace sdk {

namespace {
// Frame deltas summed up drift by a few ulps; a delay of exactly N frames must end on the Nth.
constexpr double kTimeEpsilon = 1e-9;

const char* Flag(bool value) {
    return value ? "true" : "false";
}

std::string JoinUnits(const std::vector<AdUnit>& units) {
    std::string out;
    for (AdUnit unit : units) {
        if (!out.empty()) out += " ";
        out += ToString(unit);
    }
    return out;
}
}  // namespace

const char* ToString(SimulatedMediationSdk::Outcome outcome) {
    switch (outcome) {
        case SimulatedMediationSdk::Outcome::Completed:
            return "completed";
        case SimulatedMediationSdk::Outcome::ClosedEarly:
            return "closed-early";
        case SimulatedMediationSdk::Outcome::ShowFailed:
            return "show-failed";
    }
    // Reached only by a value outside the enumerators. With no default label, compilers can warn
    // when a new enumerator lacks its case.
    return "unknown";
}

std::optional<SimulatedMediationSdk::Outcome> ParseOutcome(std::string_view text) {
    // Matching goes through ToString, so the words live in one place. The match is exact, so
    // "Completed" gives nullopt, and a new enumerator has to be added to this list before scripts
    // can name it.
    for (auto outcome :
         {SimulatedMediationSdk::Outcome::Completed, SimulatedMediationSdk::Outcome::ClosedEarly,
          SimulatedMediationSdk::Outcome::ShowFailed})
        if (text == ToString(outcome)) return outcome;
    return std::nullopt;
}

std::string SimulatedMediationSdk::Entry::ToString() const {
    std::string out = name + "(";
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (i > 0) out += ", ";
        out += args[i];
    }
    return out + ")";
}

SimulatedMediationSdk& SimulatedMediationSdk::Install(engine::Application& app) {
    // The cast also gives null when the installed SDK is of another type; only a simulated one is
    // returned as it is, with its script and logs intact.
    if (auto* installed = dynamic_cast<SimulatedMediationSdk*>(MediationSdk::Installed(app)))
        return *installed;
    engine::GameObject& object = app.CreateGameObject(kObjectName);
    auto& simulated = object.AddComponent<SimulatedMediationSdk>();
    app.DontDestroyOnLoad(object);
    // Set here as well as in Awake: during a scene build Awake comes only when the build ends.
    engine::RegisterInstance<MediationSdk>(simulated, engine::InstancePolicy::kFirstStays);
    return simulated;
}

// -----------------------------------------------------------------------------------------------
// Script

void SimulatedMediationSdk::SetFill(bool filled) {
    // The flags are read when a load ends, not when it starts: turning fill off 0.5 s into a 1 s
    // load makes that load fail.
    interstitialFill_ = rewardedFill_ = bannerFill_ = filled;
}

void SimulatedMediationSdk::SetFill(AdUnit unit, bool filled) {
    switch (unit) {
        case AdUnit::Interstitial:
            interstitialFill_ = filled;
            break;
        case AdUnit::RewardedVideo:
            rewardedFill_ = filled;
            break;
        case AdUnit::Banner:
            bannerFill_ = filled;
            break;
    }
}

bool SimulatedMediationSdk::fill(AdUnit unit) const {
    switch (unit) {
        case AdUnit::Interstitial:
            return interstitialFill_;
        case AdUnit::RewardedVideo:
            return rewardedFill_;
        case AdUnit::Banner:
            return bannerFill_;
    }
    return false;
}

void SimulatedMediationSdk::ClickAd() {
    // showing_ is set as soon as a show is accepted, so a tap can count before the opened report
    // has gone out. With no ad on screen, none of the branches applies and nothing is queued.
    if (showing_ == AdUnit::Interstitial) {
        Schedule(0.0, [this] {
            RecordReport("interstitial clicked");
            interstitialClicked.Invoke();
        });
    } else if (showing_ == AdUnit::RewardedVideo) {
        Schedule(0.0, [this] {
            RecordReport("rewarded clicked");
            rewardedClicked.Invoke();
        });
    } else if (IsBannerVisible()) {
        Schedule(0.0, [this] {
            RecordReport("banner clicked");
            bannerClicked.Invoke();
            RecordReport("banner screen presented");
            bannerScreenPresented.Invoke();
        });
        // With a zero delay this step is due together with the one above; the lower order number
        // still puts presented ahead of dismissed.
        Schedule(earlyCloseAfter_, [this] {
            RecordReport("banner screen dismissed");
            bannerScreenDismissed.Invoke();
        });
    }
}

// -----------------------------------------------------------------------------------------------
// What happened

std::vector<SimulatedMediationSdk::Entry> SimulatedMediationSdk::CallsNamed(
    std::string_view name) const {
    // Entries are copied, so the result stays usable after ClearLog or further calls.
    std::vector<Entry> out;
    for (const Entry& call : calls_)
        if (call.name == name) out.push_back(call);
    return out;
}

std::size_t SimulatedMediationSdk::CountCalls(std::string_view name) const {
    return static_cast<std::size_t>(std::count_if(
        calls_.begin(), calls_.end(), [&](const Entry& call) { return call.name == name; }));
}

std::size_t SimulatedMediationSdk::CountReports(std::string_view name) const {
    return static_cast<std::size_t>(
        std::count_if(reports_.begin(), reports_.end(),
                      [&](const Entry& report) { return report.name == name; }));
}

void SimulatedMediationSdk::ClearLog() {
    // Only the logs are emptied. Queued steps and ad state stay, so a load already under way still
    // reports into the fresh log.
    calls_.clear();
    reports_.clear();
}

// -----------------------------------------------------------------------------------------------
// The frame: whatever is due now is reported, in the order it fell due.

void SimulatedMediationSdk::Update() {
    const double now = Now();
    const std::int64_t frame = App().time().frameCount;
    // Steps that must wait move to the front. Both tests have to pass: a zero-delay step asked for
    // in frame 10 waits for frame 11, and one due at 1.0 runs at 0.9999999999 thanks to the
    // epsilon.
    auto firstDue = std::stable_partition(steps_.begin(), steps_.end(), [&](const Step& step) {
        return frame <= step.afterFrame || now + kTimeEpsilon < step.due;
    });
    // Due steps are moved out and erased before any runs, because a handler may call Schedule, and
    // growing steps_ during a loop over it would invalidate the iteration.
    std::vector<Step> due(std::make_move_iterator(firstDue), std::make_move_iterator(steps_.end()));
    steps_.erase(firstDue, steps_.end());
    // One long frame can make several steps due. Those due at 2.5 and 3.0 run in that order
    // whichever was queued first; equal times fall back to the order of the requests.
    std::sort(due.begin(), due.end(), [](const Step& a, const Step& b) {
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    // What the reports' handlers ask for lands in steps_ and waits for a later frame.
    for (Step& step : due) step.run();
}

// -----------------------------------------------------------------------------------------------
// Settings

void SimulatedMediationSdk::SetMetaData(const std::string& key, const std::string& value) {
    RecordCall("SetMetaData", {key, value});
}

void SimulatedMediationSdk::SetNetworkStateTracking(bool track) {
    RecordCall("SetNetworkStateTracking", {Flag(track)});
}

void SimulatedMediationSdk::SetConsent(bool granted) {
    RecordCall("SetConsent", {Flag(granted)});
}

void SimulatedMediationSdk::ValidateIntegration() {
    RecordCall("ValidateIntegration");
}

void SimulatedMediationSdk::SetAdaptersDebug(bool enabled) {
    RecordCall("SetAdaptersDebug", {Flag(enabled)});
}

void SimulatedMediationSdk::LaunchTestSuite() {
    RecordCall("LaunchTestSuite");
}

void SimulatedMediationSdk::Init(const std::string& appKey, const std::vector<AdUnit>& adUnits) {
    // The placeholder stands in for the key here because RecordCall writes its arguments to the
    // trace and the log.
    RecordCall("Init", {kHiddenAppKey, JoinUnits(adUnits)});
    // A repeat during start-up is logged but otherwise dropped, so the first key and units stand.
    // After completion another Init is accepted and reports again, while initialized_ stays true
    // throughout.
    if (initializing_) return;
    initializing_ = true;
    appKey_ = appKey;
    adUnits_ = adUnits;
    Schedule(initDelay_, [this] {
        initializing_ = false;
        initialized_ = true;
        RecordReport("init completed");
        initCompleted.Invoke();
    });
}

void SimulatedMediationSdk::SetPaused(bool paused) {
    RecordCall("SetPaused", {Flag(paused)});
    // Stored for IsPaused alone; Update does not consult it, so queued steps still fall due.
    paused_ = paused;
}

// -----------------------------------------------------------------------------------------------
// Loads

void SimulatedMediationSdk::LoadInterstitial() {
    RecordCall("LoadInterstitial");
    // One load at a time and one ad in stock: a repeat is logged but sends no report of its own.
    if (interstitialLoading_ || interstitialReady_) return;
    interstitialLoading_ = true;
    Schedule(loadDelay_, [this] {
        // Cleared before FinishLoad, whose failure event may lead a handler to load again; with
        // the flag still set, that retry would be dropped.
        interstitialLoading_ = false;
        if (!FinishLoad(AdUnit::Interstitial)) return;
        // Set before the event, so a handler can show the ad straight away.
        interstitialReady_ = true;
        RecordReport("interstitial ready");
        interstitialReady.Invoke();
    });
}

void SimulatedMediationSdk::LoadRewardedVideo() {
    RecordCall("LoadRewardedVideo");
    // Same guard as for interstitials: while a video is loading or waiting to be shown, a further
    // request changes nothing.
    if (rewardedLoading_ || rewardedAvailable_) return;
    rewardedLoading_ = true;
    Schedule(loadDelay_, [this] {
        rewardedLoading_ = false;
        if (!FinishLoad(AdUnit::RewardedVideo)) return;
        rewardedAvailable_ = true;
        RecordReport("rewarded available");
        rewardedAvailable.Invoke();
    });
}

void SimulatedMediationSdk::LoadBanner(const BannerSize& size, BannerPosition position) {
    RecordCall("LoadBanner", {ToString(size), ToString(position)});
    // Only a load under way blocks a new one, so a loaded banner can be replaced. The size and
    // position of a dropped request are lost.
    if (bannerLoading_) return;
    bannerLoading_ = true;
    Schedule(loadDelay_, [this, size, position] {
        bannerLoading_ = false;
        if (!FinishLoad(AdUnit::Banner)) return;
        // A banner goes on screen as soon as it has loaded, until it is hidden.
        bannerLoaded_ = true;
        bannerVisible_ = true;
        bannerSize_ = size;
        bannerPosition_ = position;
        RecordReport("banner loaded");
        bannerLoaded.Invoke();
    });
}

// False when the load failed; its failure has then been reported.
bool SimulatedMediationSdk::FinishLoad(AdUnit unit) {
    // Start-up is checked when the load ends. With the default delays, Init and a load asked for
    // in the same frame work out: start-up ends at 0.5 s, the load at 1.0 s.
    const bool initialized = initialized_;
    if (initialized && fill(unit)) return true;
    AdError error = initialized ? AdError{kNoFill, "No fill"}
                                : AdError{kNotInitialized, "The SDK is not initialised"};
    switch (unit) {
        case AdUnit::Interstitial:
            ReportFailure(interstitialLoadFailed, "interstitial load failed", std::move(error));
            break;
        case AdUnit::RewardedVideo:
            // This event carries no error, so the code and text reach the log alone.
            RecordReport("rewarded unavailable", {std::to_string(error.code), error.description});
            rewardedUnavailable.Invoke();
            break;
        case AdUnit::Banner:
            ReportFailure(bannerLoadFailed, "banner load failed", std::move(error));
            break;
    }
    return false;
}

// -----------------------------------------------------------------------------------------------
// Shows

void SimulatedMediationSdk::ShowInterstitial() {
    RecordCall("ShowInterstitial");
    // A refused show returns before TakeOutcome, so an outcome set for the next ad is still there
    // for the next accepted show. If an ad is showing and none is ready, kAlreadyShowing wins.
    if (showing_ || !interstitialReady_) {
        AdError error = showing_ ? AdError{kAlreadyShowing, "Another ad is showing"}
                                 : AdError{kNothingToShow, "No interstitial is ready"};
        Schedule(0.0, [this, error] {
            ReportFailure(interstitialShowFailed, "interstitial show failed", error);
        });
        return;
    }
    // Used up even when the outcome is ShowFailed; the game has to load again before another show.
    interstitialReady_ = false;
    PlayInterstitial(TakeOutcome());
}

void SimulatedMediationSdk::PlayInterstitial(Outcome outcome) {
    if (outcome == Outcome::ShowFailed) {
        Schedule(0.0, [this] {
            ReportFailure(interstitialShowFailed, "interstitial show failed",
                          {kShowFailed, "The ad could not be shown"});
        });
        return;
    }
    // Set now rather than with the opened report, so a second show in the same frame is refused.
    showing_ = AdUnit::Interstitial;
    Schedule(0.0, [this] {
        RecordReport("interstitial opened");
        interstitialOpened.Invoke();
        RecordReport("interstitial shown");
        interstitialShown.Invoke();
    });
    // The length is fixed at the call. By default, an ad shown at 10 s closes at 15 s when
    // completed and at 12 s when closed early; later setting changes do not move it.
    const double closeAfter = outcome == Outcome::Completed ? adDuration_ : earlyCloseAfter_;
    Schedule(closeAfter, [this] {
        // Freed before the closed event, so its handler can show another ad at once.
        showing_.reset();
        RecordReport("interstitial closed");
        interstitialClosed.Invoke();
    });
}

void SimulatedMediationSdk::ShowRewardedVideo() {
    RecordCall("ShowRewardedVideo");
    if (showing_ || !rewardedAvailable_) {
        AdError error = showing_ ? AdError{kAlreadyShowing, "Another ad is showing"}
                                 : AdError{kNothingToShow, "No rewarded video is available"};
        Schedule(0.0, [this, error] {
            ReportFailure(rewardedShowFailed, "rewarded show failed", error);
        });
        return;
    }
    // Availability ends with the accepted show and returns only through a new successful load.
    rewardedAvailable_ = false;
    PlayRewardedVideo(TakeOutcome());
}

void SimulatedMediationSdk::PlayRewardedVideo(Outcome outcome) {
    if (outcome == Outcome::ShowFailed) {
        Schedule(0.0, [this] {
            ReportFailure(rewardedShowFailed, "rewarded show failed",
                          {kShowFailed, "The ad could not be shown"});
        });
        return;
    }
    showing_ = AdUnit::RewardedVideo;
    Schedule(0.0, [this] {
        RecordReport("rewarded opened");
        rewardedOpened.Invoke();
    });
    const bool earned = outcome == Outcome::Completed;
    Schedule(earned ? adDuration_ : earlyCloseAfter_, [this, earned] {
        showing_.reset();
        // The reward is reported before the close, in the same step, so a closed handler can
        // already tell whether it was earned.
        if (earned) {
            Reward reward;
            RecordReport("rewarded earned", {reward.name, std::to_string(reward.amount)});
            rewardedEarned.Invoke(reward);
        }
        RecordReport("rewarded closed");
        rewardedClosed.Invoke();
    });
}

SimulatedMediationSdk::Outcome SimulatedMediationSdk::TakeOutcome() {
    // The one-time outcome applies once: with ShowFailed set next and Completed as default, the
    // first accepted show fails and the second completes.
    Outcome outcome = nextOutcome_.value_or(defaultOutcome_);
    nextOutcome_.reset();
    return outcome;
}

// -----------------------------------------------------------------------------------------------
// Banner display

void SimulatedMediationSdk::DisplayBanner() {
    RecordCall("DisplayBanner");
    // Does not load anything: IsBannerVisible also needs bannerLoaded_, so before the first load
    // this has no visible effect.
    bannerVisible_ = true;
}

void SimulatedMediationSdk::HideBanner() {
    RecordCall("HideBanner");
    // The banner stays loaded, so DisplayBanner can bring it back without a new load.
    bannerVisible_ = false;
}

// -----------------------------------------------------------------------------------------------
// Private steps

double SimulatedMediationSdk::ClampDelay(double seconds) {
    // NaN and infinity become 0, as do negative values, so a bad script value cannot leave a step
    // waiting forever.
    return std::isfinite(seconds) ? std::max(0.0, seconds) : 0.0;
}

double SimulatedMediationSdk::Now() const {
    return App().time().unscaledTime;
}

void SimulatedMediationSdk::RecordCall(std::string name, std::vector<std::string> args) {
    Entry entry{Now(), std::move(name), std::move(args)};
    // Traced before the move below, which empties entry.
    App().trace().Record("ad", "mediation " + entry.ToString(),
                         {{"sdk", "mediation"}, {"call", entry.name}});
    calls_.push_back(std::move(entry));
}

void SimulatedMediationSdk::RecordReport(std::string name, std::vector<std::string> args) {
    Entry entry{Now(), std::move(name), std::move(args)};
    // A failed load reads "mediation reports interstitial load failed (2, No fill)"; the
    // parentheses are left out when there are no arguments.
    std::string text = "mediation reports " + entry.name;
    if (!entry.args.empty()) {
        text += " (";
        for (std::size_t i = 0; i < entry.args.size(); ++i) text += (i ? ", " : "") + entry.args[i];
        text += ")";
    }
    App().trace().Record("ad", text, {{"sdk", "mediation"}, {"report", entry.name}});
    reports_.push_back(std::move(entry));
}

void SimulatedMediationSdk::ReportFailure(engine::Event<AdError>& event, std::string name,
                                          AdError error) {
    RecordReport(std::move(name), {std::to_string(error.code), error.description});
    event.Invoke(error);
}

void SimulatedMediationSdk::Schedule(double delaySeconds, std::function<void()> run) {
    // Stores the current frame along with the due time, which lets Update hold back even a zero
    // delay until a later frame.
    steps_.push_back({Now() + ClampDelay(delaySeconds), App().time().frameCount, nextStepOrder_++,
                      std::move(run)});
}

}  // namespace sdk
