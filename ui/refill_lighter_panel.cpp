/*
 * Grants the refill through the run manager's lighter pickup call, after GrantRefill has resumed
 * the game.
 */
#include "ui/refill_lighter_panel.h"

#include "gameplay/gameplay_manager.h"

namespace wendrimar {

void RefillLighterPanel::GrantLight(GameplayManager& manager) {
    manager.OnPlayerPickedUpLighter();
}

}  // namespace wendrimar
