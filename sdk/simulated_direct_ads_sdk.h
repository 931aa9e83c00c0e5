#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "sdk/direct_ad_types.h"
#include "sdk/direct_app_open_ad.h"
#include "sdk/direct_banner_view.h"

namespace engine {
class Application;
}

namespace sdk {

class SdkThread;

// The ad network the game uses directly: its start-up, app-open ads, banner views and the
// app-state notifier (foreground and background, from the engine's application pause).
//
// It answers from the network's own thread (sdk/sdk_thread.h) through the post queue: each
// answer is due a set real time after its call (never in the frame of the call), so on the
// simulated clock a run is the same frame for frame. The game calls it on the main thread and
// hears every answer and every ad event there. Each call and report is traced ("ad",
// "direct ...") and kept for tests. Scripts set the fill and what the viewer does with an
// app-open ad (watches it to the end, or it fails to open).
class SimulatedDirectAdsSdk : public std::enable_shared_from_this<SimulatedDirectAdsSdk> {
public:
    using InitCallback = std::function<void()>;
    using AppOpenLoadCallback =
        std::function<void(std::shared_ptr<DirectAppOpenAd>, OptionalDirectAdError)>;
    using AppStateHandler = std::function<void(DirectAppState)>;

    // Error codes of the reports.
    static constexpr int kInvalidRequest = 1;
    static constexpr int kNoFill = 3;
    static constexpr int kAlreadyUsed = 4;
    static constexpr int kShowFailed = 5;

    explicit SimulatedDirectAdsSdk(engine::Application& app);
    ~SimulatedDirectAdsSdk();
    SimulatedDirectAdsSdk(const SimulatedDirectAdsSdk&) = delete;
    SimulatedDirectAdsSdk& operator=(const SimulatedDirectAdsSdk&) = delete;

    // The application's network, made on first use. Main thread.
    static SimulatedDirectAdsSdk& Of(engine::Application& app);

    // --- What the game calls -----------------------------------------------------------------
    void Initialize(InitCallback completion);
    // A plain request for `unit`; the answer is the ad, or none and an error.
    void LoadAppOpenAd(const std::string& unit, AppOpenLoadCallback callback);
    std::shared_ptr<DirectBannerView> CreateBannerView(const std::string& unit, DirectAdSize size,
                                                       DirectAdPosition position);
    int SubscribeAppState(AppStateHandler handler);
    void UnsubscribeAppState(int id);

    // --- What scripts and tests steer ---------------------------------------------------------
    void SetFill(bool filled) { fill_ = filled; }
    // The next app-open ads fail to open full screen instead of being watched.
    void SetShowFails(bool fails) { showFails_ = fails; }
    void SetInitDelay(double seconds) { initDelay_ = seconds; }
    void SetLoadDelay(double seconds) { loadDelay_ = seconds; }
    void SetAdDuration(double seconds) { adDuration_ = seconds; }
    bool fill() const { return fill_; }

    // --- What happened -------------------------------------------------------------------------
    bool IsInitialized() const { return initialized_; }
    bool IsAppOpenAdShowing() const { return showing_ > 0; }
    // A banner view of this network is on screen.
    bool IsBannerOnScreen() const;
    const std::vector<std::string>& Calls() const { return calls_; }
    std::size_t CountCalls(std::string_view prefix) const;

private:
    friend class DirectAppOpenAd;
    friend class DirectBannerView;

    void ShowAppOpenAd(const std::shared_ptr<DirectAppOpenAd>& ad, bool canShow);
    void LoadBanner(const std::shared_ptr<DirectBannerView>& view);
    void OnApplicationPause(bool paused);
    void RecordCall(const std::string& name, const std::string& args = {});
    void RecordReport(const std::string& what);
    // `job` runs on the network's thread `delay` seconds of real time from now.
    void Answer(double delay, std::function<void()> job);
    // From the network's thread: `call` runs on the main thread with the report traced first.
    void Post(std::string report, std::function<void()> call);

    engine::Application* app_;
    std::shared_ptr<SdkThread> thread_;
    bool fill_ = true;
    bool showFails_ = false;
    double initDelay_ = 0.5;
    double loadDelay_ = 1.0;
    double adDuration_ = 3.0;
    bool initialized_ = false;
    int showing_ = 0;
    int loads_ = 0;
    std::vector<std::weak_ptr<DirectBannerView>> banners_;
    std::vector<std::pair<int, AppStateHandler>> appStateHandlers_;
    int nextHandler_ = 1;
    std::vector<std::string> calls_;
};

}  // namespace sdk
