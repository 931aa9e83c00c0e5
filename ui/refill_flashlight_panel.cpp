/*
 * Grants the refill through the run manager's flashlight pickup call, after GrantRefill has
 * resumed the game.
 */
#include "ui/refill_flashlight_panel.h"

#include "gameplay/gameplay_manager.h"

namespace wendrimar {

void RefillFlashlightPanel::GrantLight(GameplayManager& manager) {
    manager.OnPlayerPickedUpFlashlight();
}

}  // namespace wendrimar
