/*
 * Passes the lighter on to the run manager that PickableLight::InteractWithObject found.
 */
#include "interaction/pickable_lighter.h"

#include "gameplay/gameplay_manager.h"

namespace wendrimar {

void PickableLighter::PassLightOn(GameplayManager& run) {
    run.OnPlayerPickedUpLighter();
}

}  // namespace wendrimar
