#pragma once

#include "engine/objects/component.h"

namespace wendrimar {

// Starts the mediation ads on the scene's "Services" object with the values the ads state would
// hand over when nothing was saved and no remote settings came: no mediation banner, 90 s between
// interstitials, the built-in app key. It serves a run started past the first scene; when the
// first scene's ads state manager lives, that manager makes this call instead.
class ServicesAdsStarter : public engine::Component {
public:
    static constexpr float kDefaultInterstitialCooldown = 90.0f;
    static constexpr bool kDefaultBannerState = false;

    void Start() override;
};

}  // namespace wendrimar
