/*
 * Reports a picked-up flashlight to the run manager the caller passes in.
 */
#include "interaction/pickable_flashlight.h"

#include "gameplay/gameplay_manager.h"

namespace wendrimar {

void PickableFlashlight::PassLightOn(GameplayManager& run) {
    run.OnPlayerPickedUpFlashlight();
}

}  // namespace wendrimar
