#pragma once

#include "ui/refill_light_panel.h"

namespace wendrimar {

// The refill pop-up of the flashlight: its grant is one more flashlight charge.
class RefillFlashlightPanel final : public RefillLightPanel {
protected:
    void GrantLight(GameplayManager& manager) override;
};

}  // namespace wendrimar
