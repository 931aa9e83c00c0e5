// The rating manager's clocks: the playtime counter and the store's in-app review steps.
#include "engine/files/preferences.h"
#include "engine/objects/application.h"
#include "engine/objects/game_object.h"
#include "publishing/new_rating_manager.h"
#include "shared/stored_counter.h"

namespace wendrimar {

// -----------------------------------------------------------------------------------------------
// Playtime

// Stored at every tick, so a run that ends without quitting (a crash, the system's kill) loses at
// most one tick.
engine::Routine NewRatingManager::TrackPlaytime() {
    // The session count starts again with the routine, while the total in the preferences carries
    // over between runs. The loop has no exit of its own and ends when the coroutine is stopped.
    countedSessionSeconds = 0;
    while (true) {
        // Real time keeps counting while a pop-up holds the time scale at 0.
        co_await engine::WaitForSecondsRealtime(kPlaytimeTickSeconds);
        // Time is added after a full wait, so a run of 60 s stores 50 and the last 10 are not
        // counted.
        AddPlaytime(static_cast<int>(kPlaytimeTickSeconds));
        countedSessionSeconds += static_cast<int>(kPlaytimeTickSeconds);
    }
}

void NewRatingManager::AddPlaytime(int seconds) {
    StoredCounter(App().prefs(), kCumulatedPlaytimeKey).Add(seconds);
}

// -----------------------------------------------------------------------------------------------
// In-app review

engine::Routine NewRatingManager::RequestReviewInfo(double initialDelay) {
    // The store component is added on first use and kept, so later requests reuse it.
    if (!reviewManager) reviewManager = engine::Ref(gameObject().AddComponent<sdk::SimulatedReviewManager>());
    co_await engine::WaitForSecondsRealtime(initialDelay);
    reviewInfoReady = false;
    sdk::SimulatedReviewManager* store = reviewManager.Get();
    // The reference is read after the wait, because the component may have been destroyed
    // meanwhile.
    if (store == nullptr) co_return;
    engine::Ref<NewRatingManager> self(*this);
    store->RequestReviewFlow([self](std::optional<sdk::ReviewInfo> info, const std::string& error) {
        if (NewRatingManager* manager = self.Get()) manager->OnReviewInfo(info, error);
    });
}

void NewRatingManager::LaunchReviewFlow() {
    sdk::SimulatedReviewManager* store = reviewManager.Get();
    // Without a stored review info there is nothing to launch, so the call returns and no
    // completion callback follows.
    if (store == nullptr || !reviewInfo) return;
    engine::Ref<NewRatingManager> self(*this);
    store->LaunchReviewFlow(*reviewInfo, [self](bool finished, const std::string& error) {
        if (NewRatingManager* manager = self.Get()) manager->OnReviewFlowDone(finished, error);
    });
}

// Failures stay quiet for the player; the next in-app request asks again.
void NewRatingManager::OnReviewInfo(std::optional<sdk::ReviewInfo> info, const std::string& error) {
    if (!info) {
        App().log().Info("In-app review info unavailable: " + error);
        return;
    }
    reviewInfo = info;
    reviewInfoReady = true;
}

void NewRatingManager::OnReviewFlowDone(bool finished, const std::string& error) {
    // The info is dropped before the outcome is looked at, so each one serves a single flow, even
    // one that failed.
    reviewInfo.reset();
    reviewInfoReady = false;
    if (!finished) {
        App().log().Info("In-app review flow failed: " + error);
        return;
    }
    ResetPlaytimeIfAsked();
    // A finished flow is followed by a new info request after kAfterReviewSeconds; a failed one
    // has already returned above and starts none.
    StartCoroutine(RequestReviewAfterSuccess());
}

engine::Routine NewRatingManager::RequestReviewAfterSuccess() {
    co_await engine::WaitForSeconds(kAfterReviewSeconds);
    // The delay has already been spent above, so the request itself gets none.
    co_await RequestReviewInfo(0.0);
}

}  // namespace wendrimar
