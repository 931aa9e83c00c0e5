#pragma once

#include "ui/refill_light_panel.h"

namespace wendrimar {

// The refill pop-up of the lighter: its grant is one more lighter charge.
class RefillLighterPanel final : public RefillLightPanel {
protected:
    void GrantLight(GameplayManager& manager) override;
};

}  // namespace wendrimar
