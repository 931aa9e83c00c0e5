#pragma once

#include <functional>
#include <utility>

#include "engine/objects/application.h"
#include "engine/objects/ref.h"
#include "startup/mediation_ads_manager.h"
#include "startup/rewarded_outcome.h"

namespace wendrimar {

// Asks for a rewarded video on behalf of one of the run's components. Without running ads the
// player gets the reward at once; with them, what the video earned. A video left before its
// reward answers `onClosedEarly` instead: each caller holds the game in a state that only an
// answer releases. The answer may come after the component's scene life has ended; it is then
// dropped.
template <class Owner>
void RequestRewardedVideo(Owner& owner, void (Owner::*onResult)(bool),
                          std::function<void(Owner&)> onClosedEarly) {
    MediationAdsManager* ads = MediationAdsManager::Instance(owner.App());
    if (ads == nullptr || !ads->AreAdsInitialized()) {
        (owner.*onResult)(true);
        return;
    }
    engine::Ref<Owner> self(owner);
    ads->ShowRewardedVideoForAnOutcome(
        [self, onResult, onClosedEarly = std::move(onClosedEarly)](RewardedOutcome outcome) {
            Owner* alive = self.Get();
            if (alive == nullptr) return;
            if (outcome == RewardedOutcome::ClosedEarly)
                onClosedEarly(*alive);
            else
                (alive->*onResult)(outcome == RewardedOutcome::Earned);
        });
}

}  // namespace wendrimar
