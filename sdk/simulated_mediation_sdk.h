#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/mediation_sdk.h"

namespace sdk {

// The mediation SDK of the headless game: no network, no screen, but the same reports in the same
// order as the real thing, timed on real time (ads play while the game is paused at time scale 0)
// and delivered from this component's Update, on the main thread, never in the frame of the call
// that caused them.
//
// Tests and the program's script decide what the "networks" and the "player" do: whether loads
// fill, how long loads and ads take, and how the next ad ends. Every call the game makes and every
// report sent is kept in order and written to the trace as kind "ad". The app key is the one
// thing never written out.
class SimulatedMediationSdk final : public MediationSdk {
public:
    // How the next shown ad ends for the player.
    enum class Outcome {
        Completed,    // watched to the end (a rewarded video earns its reward)
        ClosedEarly,  // closed before the end (no reward)
        ShowFailed,   // the SDK could not show it
    };

    // One call the game made, or one report the SDK sent.
    struct Entry {
        double realTime = 0.0;
        std::string name;
        std::vector<std::string> args;
        std::string ToString() const;  // "SetMetaData(Vungle_coppa, false)"
    };

    // Error codes of the reports.
    static constexpr int kNotInitialized = 1;
    static constexpr int kNoFill = 2;
    static constexpr int kNothingToShow = 3;
    static constexpr int kAlreadyShowing = 4;
    static constexpr int kShowFailed = 5;

    static constexpr const char* kObjectName = "MediationSdk";
    static constexpr const char* kHiddenAppKey = "<app key>";

    // Makes a simulated SDK the one `app` uses, on an object of its own that survives scene
    // loads; returns the one already installed when it is simulated.
    static SimulatedMediationSdk& Install(engine::Application& app);

    // --- Script ---------------------------------------------------------------------------------
    void SetFill(bool filled);  // every format
    void SetFill(AdUnit unit, bool filled);
    bool fill(AdUnit unit) const;
    void SetInitDelay(double seconds) { initDelay_ = ClampDelay(seconds); }
    void SetLoadDelay(double seconds) { loadDelay_ = ClampDelay(seconds); }
    void SetAdDuration(double seconds) { adDuration_ = ClampDelay(seconds); }
    void SetEarlyCloseAfter(double seconds) { earlyCloseAfter_ = ClampDelay(seconds); }
    // The next shown ad (of either format) ends this way; later ones end the default way.
    void SetNextShowOutcome(Outcome outcome) { nextOutcome_ = outcome; }
    void SetDefaultShowOutcome(Outcome outcome) { defaultOutcome_ = outcome; }
    // The player taps the ad on screen: the full-screen ad being shown, else the visible banner.
    void ClickAd();

    double initDelay() const { return initDelay_; }
    double loadDelay() const { return loadDelay_; }
    double adDuration() const { return adDuration_; }
    double earlyCloseAfter() const { return earlyCloseAfter_; }
    Outcome defaultShowOutcome() const { return defaultOutcome_; }
    std::optional<Outcome> nextShowOutcome() const { return nextOutcome_; }

    // --- What happened --------------------------------------------------------------------------
    const std::vector<Entry>& Calls() const { return calls_; }
    const std::vector<Entry>& Reports() const { return reports_; }
    std::vector<Entry> CallsNamed(std::string_view name) const;
    std::size_t CountCalls(std::string_view name) const;
    std::size_t CountReports(std::string_view name) const;
    void ClearLog();

    bool IsInitialized() const { return initialized_; }
    const std::string& appKey() const { return appKey_; }
    const std::vector<AdUnit>& adUnits() const { return adUnits_; }
    bool IsShowing() const { return showing_.has_value(); }
    bool IsBannerLoaded() const { return bannerLoaded_; }
    bool IsBannerVisible() const { return bannerLoaded_ && bannerVisible_; }
    BannerPosition bannerPosition() const { return bannerPosition_; }
    BannerSize bannerSize() const { return bannerSize_; }
    bool IsPaused() const { return paused_; }

    // --- The SDK --------------------------------------------------------------------------------
    void Update() override;

    void SetMetaData(const std::string& key, const std::string& value) override;
    void SetNetworkStateTracking(bool track) override;
    void SetConsent(bool granted) override;
    void ValidateIntegration() override;
    void SetAdaptersDebug(bool enabled) override;
    void LaunchTestSuite() override;
    void Init(const std::string& appKey, const std::vector<AdUnit>& adUnits) override;
    void LoadInterstitial() override;
    bool IsInterstitialReady() const override { return interstitialReady_; }
    void ShowInterstitial() override;
    void LoadRewardedVideo() override;
    bool IsRewardedVideoAvailable() const override { return rewardedAvailable_; }
    void ShowRewardedVideo() override;
    void LoadBanner(const BannerSize& size, BannerPosition position) override;
    void DisplayBanner() override;
    void HideBanner() override;
    void SetPaused(bool paused) override;

private:
    struct Step {
        double due = 0.0;             // real time
        std::int64_t afterFrame = 0;  // never in the frame it was asked for
        std::uint64_t order = 0;
        std::function<void()> run;
    };

    static double ClampDelay(double seconds);
    double Now() const;
    void RecordCall(std::string name, std::vector<std::string> args = {});
    void RecordReport(std::string name, std::vector<std::string> args = {});
    void Schedule(double delaySeconds, std::function<void()> run);
    void ReportFailure(engine::Event<AdError>& event, std::string name, AdError error);
    Outcome TakeOutcome();
    bool FinishLoad(AdUnit unit);
    void PlayInterstitial(Outcome outcome);
    void PlayRewardedVideo(Outcome outcome);

    // Script.
    bool interstitialFill_ = true;
    bool rewardedFill_ = true;
    bool bannerFill_ = true;
    double initDelay_ = 0.5;
    double loadDelay_ = 1.0;
    double adDuration_ = 5.0;
    double earlyCloseAfter_ = 2.0;
    std::optional<Outcome> nextOutcome_;
    Outcome defaultOutcome_ = Outcome::Completed;

    // State.
    bool initializing_ = false;
    bool initialized_ = false;
    std::string appKey_;
    std::vector<AdUnit> adUnits_;
    bool interstitialLoading_ = false;
    bool interstitialReady_ = false;
    bool rewardedLoading_ = false;
    bool rewardedAvailable_ = false;
    bool bannerLoading_ = false;
    bool bannerLoaded_ = false;
    bool bannerVisible_ = false;
    BannerSize bannerSize_;
    BannerPosition bannerPosition_ = BannerPosition::Top;
    std::optional<AdUnit> showing_;
    bool paused_ = false;

    std::vector<Entry> calls_;
    std::vector<Entry> reports_;
    std::vector<Step> steps_;
    std::uint64_t nextStepOrder_ = 1;
};

// "completed", "closed-early", "show-failed": the words scripts use.
const char* ToString(SimulatedMediationSdk::Outcome outcome);
std::optional<SimulatedMediationSdk::Outcome> ParseOutcome(std::string_view text);

}  // namespace sdk
