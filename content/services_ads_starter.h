#pragma once

#include "engine/component.h"

namespace wendrimar {

// Starts the mediation ads on the scene's "Services" object with the values the ads state would
// hand over when nothing was saved and no remote settings came: no mediation banner, 90 s between
// interstitials, the built-in app key. It stands in until the game keeps an ads state of its own,
// which then makes this call instead.
class ServicesAdsStarter : public engine::Component {
public:
    static constexpr float kDefaultInterstitialCooldown = 90.0f;
    static constexpr bool kDefaultBannerState = false;

    void Start() override;
};

}  // namespace wendrimar
