#pragma once

#include "engine/objects/application.h"
#include "engine/objects/ref.h"
#include "startup/mediation_ads_manager.h"

namespace wendrimar {

// Asks for a rewarded video on behalf of one of the run's components. Without running ads the
// player gets the reward at once; with them, what the video earned. The answer may come after
// the component's scene life has ended; it is then dropped.
template <class Owner>
void RequestRewardedVideo(Owner& owner, void (Owner::*onResult)(bool)) {
    MediationAdsManager* ads = MediationAdsManager::Instance(owner.App());
    if (ads == nullptr || !ads->AreAdsInitialized()) {
        (owner.*onResult)(true);
        return;
    }
    engine::Ref<Owner> self(owner);
    ads->ShowRewardedVideoForAReward([self, onResult](bool rewarded) {
        if (Owner* alive = self.Get()) (alive->*onResult)(rewarded);
    });
}

}  // namespace wendrimar
