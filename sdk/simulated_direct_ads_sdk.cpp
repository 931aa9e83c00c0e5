/*
 * Simulates an ad network by turning each request into a delayed job on a network thread, which
 * then posts its reports to the main thread. Requests copy the script's settings at the call,
 * Answer sets the due time, and Post traces a report just before running its callback or event.
 * Posted work refers to the network through weak pointers and checks whether an ad or banner was
 * destroyed at the moment of delivery. Loads succeed only when requested after the initialisation
 * report has been delivered.
 */
#include "sdk/simulated_direct_ads_sdk.h"

#include <algorithm>

#include "engine/objects/application.h"
#include "engine/objects/context.h"
#include "sdk/sdk_thread.h"

namespace sdk {

namespace {
struct Holder {
    // Shared ownership is required here, because weak_from_this() yields an empty pointer for an
    // object that no shared_ptr owns.
    std::shared_ptr<SimulatedDirectAdsSdk> sdk;
};

// What an ad earns in this stand-in: 0.002 of a euro per impression.
const DirectAdValue kPaid{2000, "EUR"};
}  // namespace

SimulatedDirectAdsSdk::SimulatedDirectAdsSdk(engine::Application& app)
    : app_(&app), thread_(SdkThread::Of(app)) {}

SimulatedDirectAdsSdk::~SimulatedDirectAdsSdk() {
    thread_->Stop();
}

SimulatedDirectAdsSdk& SimulatedDirectAdsSdk::Of(engine::Application& app) {
    Holder& holder = app.context().Get<Holder>();
    if (!holder.sdk) {
        holder.sdk = std::make_shared<SimulatedDirectAdsSdk>(app);
        // The platform tells the network of the app's pauses; the network tells its subscribers.
        std::weak_ptr<SimulatedDirectAdsSdk> weak = holder.sdk;
        // Registered only when the network is created, so a pause is passed on once. The weak
        // pointer keeps the listener from extending the network's life.
        app.AddPauseListener([weak](bool paused) {
            if (std::shared_ptr<SimulatedDirectAdsSdk> sdk = weak.lock())
                sdk->OnApplicationPause(paused);
        });
    }
    return *holder.sdk;
}

// -----------------------------------------------------------------------------------------------
// Start-up

void SimulatedDirectAdsSdk::Initialize(InitCallback completion) {
    RecordCall("Initialize");
    std::weak_ptr<SimulatedDirectAdsSdk> self = weak_from_this();
    Answer(initDelay_, [this, self, completion] {
        Post("initialisation complete", [self, completion] {
            // Set on the main thread and before the completion, so a load started inside the
            // completion already counts as initialised.
            if (std::shared_ptr<SimulatedDirectAdsSdk> sdk = self.lock()) sdk->initialized_ = true;
            if (completion) completion();
        });
    });
}

// -----------------------------------------------------------------------------------------------
// App-open ads

void SimulatedDirectAdsSdk::LoadAppOpenAd(const std::string& unit, AppOpenLoadCallback callback) {
    RecordCall("LoadAppOpenAd", unit);
    const bool filled = fill_;
    // Readiness is judged at the call, not when the answer is due. With the default delays,
    // initialising at 0.0 and loading at 0.2 still fails at 1.2, although initialisation was
    // reported at about 0.5.
    const bool ready = initialized_;
    // Banner loads share this counter and failed loads use up a number: if load 1 gets no fill,
    // the next successful response is number 2.
    const int number = ++loads_;
    std::weak_ptr<SimulatedDirectAdsSdk> self = weak_from_this();
    Answer(loadDelay_, [this, self, unit, filled, ready, number, callback] {
        std::shared_ptr<DirectAppOpenAd> ad;
        OptionalDirectAdError error;
        // The first matching reason wins, so an empty unit on an uninitialised network is reported
        // as not initialised. Exactly one of ad and error is set, which is why error can be
        // dereferenced below when ad is null.
        if (!ready)
            error = DirectAdError{kInvalidRequest, "The network is not initialised."};
        else if (unit.empty())
            error = DirectAdError{kInvalidRequest, "Invalid ad unit id."};
        else if (!filled)
            error = DirectAdError{kNoFill, "No fill."};
        else
            ad = std::make_shared<DirectAppOpenAd>(
                self, unit, "app-open response " + std::to_string(number) + " for " + unit);
        Post(ad ? "app-open loaded" : "app-open load failed (" + error->message + ")",
             [ad, error, callback] {
                 if (callback) callback(ad, error);
             });
    });
}

void SimulatedDirectAdsSdk::ShowAppOpenAd(const std::shared_ptr<DirectAppOpenAd>& ad,
                                          bool canShow) {
    RecordCall("AppOpenAd.Show", ad->unit());
    std::weak_ptr<SimulatedDirectAdsSdk> self = weak_from_this();
    // Hooks fire only while the ad lives: a destroyed ad reports nothing more.
    auto fire = [ad](auto&& event) {
        return [ad, event] {
            if (!ad->destroyed()) event(*ad);
        };
    };
    // An ad that may not be shown gets kAlreadyUsed even when showFails_ is also set. This path
    // returns before showing_ is touched, so a failed show never counts as showing.
    if (!canShow || showFails_) {
        const DirectAdError error =
            canShow ? DirectAdError{kShowFailed, "The ad could not be shown."}
                    : DirectAdError{kAlreadyUsed, "The ad was already shown or destroyed."};
        Answer(0.0, [this, fire, error] {
            Post("app-open failed to open (" + error.message + ")",
                 fire([error](DirectAppOpenAd& a) { a.OnAdFullScreenContentFailed.Fire(error); }));
        });
        return;
    }
    // Raised at the call, so IsAppOpenAdShowing() is true before the opened event arrives.
    ++showing_;
    Answer(0.0, [this, fire] {
        Post("app-open opened",
             fire([](DirectAppOpenAd& a) { a.OnAdFullScreenContentOpened.Fire(); }));
        Post("app-open impression",
             fire([](DirectAppOpenAd& a) { a.OnAdImpressionRecorded.Fire(); }));
        Post("app-open paid", fire([](DirectAppOpenAd& a) { a.OnAdPaid.Fire(kPaid); }));
    });
    // Timed from the show call, not from the opened event: with the default duration, a show at
    // 10.0 has its opening events due at 10.0 and its close at 13.0.
    Answer(adDuration_, [this, self, fire] {
        Post("app-open closed", [self, closed = fire([](DirectAppOpenAd& a) {
                                           a.OnAdFullScreenContentClosed.Fire();
                                       })] {
            // Runs outside the destroyed() test, so the count also drops for an ad destroyed while
            // on screen. It comes before the closed event, so with a single ad showing the handler
            // already sees IsAppOpenAdShowing() as false.
            if (std::shared_ptr<SimulatedDirectAdsSdk> sdk = self.lock())
                sdk->showing_ = std::max(0, sdk->showing_ - 1);
            closed();
        });
    });
}

// -----------------------------------------------------------------------------------------------
// Banners

std::shared_ptr<DirectBannerView> SimulatedDirectAdsSdk::CreateBannerView(
    const std::string& unit, DirectAdSize size, DirectAdPosition position) {
    RecordCall("CreateBannerView", unit + ", " + std::to_string(size.width) + "x" +
                                       std::to_string(size.height) + ", " + ToString(position));
    auto view = std::make_shared<DirectBannerView>(weak_from_this(), unit, size, position);
    // The network holds banners weakly and the caller owns the view. Dropping expired entries here
    // keeps the list from growing as banners come and go.
    std::erase_if(banners_, [](const std::weak_ptr<DirectBannerView>& b) { return b.expired(); });
    banners_.push_back(view);
    return view;
}

void SimulatedDirectAdsSdk::LoadBanner(const std::shared_ptr<DirectBannerView>& view) {
    RecordCall("Banner.LoadAd", view->unit());
    const bool filled = fill_;
    const bool ready = initialized_;
    const int number = ++loads_;
    const std::string unit = view->unit();
    // Capturing the view keeps it alive until its last report has run, even if the caller lets go
    // of it meanwhile.
    Answer(loadDelay_, [this, view, filled, ready, number, unit] {
        if (!ready || unit.empty() || !filled) {
            const DirectAdError error =
                !ready         ? DirectAdError{kInvalidRequest, "The network is not initialised."}
                : unit.empty() ? DirectAdError{kInvalidRequest, "Invalid ad unit id."}
                               : DirectAdError{kNoFill, "No fill."};
            Post("banner load failed (" + error.message + ")", [view, error] {
                if (!view->destroyed()) view->OnBannerAdLoadFailed.Fire(error);
            });
            return;
        }
        const std::string response = "banner response " + std::to_string(number) + " for " + unit;
        // Each of the three reports tests destroyed() for itself, so a loaded handler that
        // destroys the view also stops the impression and paid events.
        Post("banner loaded", [view, response] {
            if (view->destroyed()) return;
            // The view takes in the response before the event fires, so handlers run after Loaded
            // has finished.
            view->Loaded(response);
            view->OnBannerAdLoaded.Fire();
        });
        Post("banner impression", [view] {
            if (!view->destroyed()) view->OnAdImpressionRecorded.Fire();
        });
        Post("banner paid", [view] {
            if (!view->destroyed()) view->OnAdPaid.Fire(kPaid);
        });
    });
}

bool SimulatedDirectAdsSdk::IsBannerOnScreen() const {
    return std::any_of(banners_.begin(), banners_.end(),
                       [](const std::weak_ptr<DirectBannerView>& b) {
                           const std::shared_ptr<DirectBannerView> view = b.lock();
                           return view && view->IsOnScreen();
                       });
}

// -----------------------------------------------------------------------------------------------
// App state

int SimulatedDirectAdsSdk::SubscribeAppState(AppStateHandler handler) {
    // Ids start at 1 and are not reused after unsubscribing, so an old id cannot remove a newer
    // handler.
    const int id = nextHandler_++;
    appStateHandlers_.emplace_back(id, std::move(handler));
    return id;
}

void SimulatedDirectAdsSdk::UnsubscribeAppState(int id) {
    // An unknown id matches nothing and changes nothing.
    std::erase_if(appStateHandlers_, [id](const auto& entry) { return entry.first == id; });
}

void SimulatedDirectAdsSdk::OnApplicationPause(bool paused) {
    const DirectAppState state = paused ? DirectAppState::Background : DirectAppState::Foreground;
    std::weak_ptr<SimulatedDirectAdsSdk> self = weak_from_this();
    Answer(0.0, [this, self, state] {
        Post(state == DirectAppState::Foreground ? "app state foreground" : "app state background",
             [self, state] {
                 std::shared_ptr<SimulatedDirectAdsSdk> sdk = self.lock();
                 if (!sdk) return;
                 // Iterates over a copy, because a handler may subscribe or unsubscribe and so
                 // change the list. A handler removed during this round is still called in it, and
                 // one added must wait for the next change. The list is read at delivery, so a
                 // handler subscribed after the pause but before the report is included.
                 const auto handlers = sdk->appStateHandlers_;
                 for (const auto& [id, handler] : handlers) handler(state);
             });
    });
}

// -----------------------------------------------------------------------------------------------
// The thread and the record

void SimulatedDirectAdsSdk::Answer(double delay, std::function<void()> job) {
    // Negative delays count as zero: at time 12.0, a delay of 1.0 is due at 13.0 and a delay of
    // -2.0 at 12.0.
    thread_->Schedule(app_->time().unscaledTime + std::max(0.0, delay), std::move(job));
}

void SimulatedDirectAdsSdk::Post(std::string report, std::function<void()> call) {
    std::weak_ptr<SimulatedDirectAdsSdk> self = weak_from_this();
    app_->posted().Post(
        [self, report, call = std::move(call)] {
            if (std::shared_ptr<SimulatedDirectAdsSdk> sdk = self.lock()) sdk->RecordReport(report);
            call();
        },
        "direct network: " + report);
}

void SimulatedDirectAdsSdk::RecordCall(const std::string& name, const std::string& args) {
    // For example, loading unit "home" is kept as "LoadAppOpenAd(home)" and traced with "direct "
    // in front; a call without arguments ends in "()".
    std::string entry = name + "(" + args + ")";
    app_->trace().Record("ad", "direct " + entry, {{"sdk", "direct"}, {"call", name}});
    calls_.push_back(std::move(entry));
}

void SimulatedDirectAdsSdk::RecordReport(const std::string& what) {
    // Reports go to the trace only and are not added to calls_, so CountCalls counts requests and
    // not their answers.
    app_->trace().Record("ad", "direct reports " + what, {{"sdk", "direct"}});
}

std::size_t SimulatedDirectAdsSdk::CountCalls(std::string_view prefix) const {
    return static_cast<std::size_t>(
        std::count_if(calls_.begin(), calls_.end(),
                      [&](const std::string& call) { return call.starts_with(prefix); }));
}

}  // namespace sdk
