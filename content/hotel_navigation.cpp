/*
 * Passes the navigation system two filters: a layer mask that holds only the ground layer, and the
 * interactable tag to skip.
 */
#include "content/hotel_navigation.h"

#include "engine/navigation/navigation_system.h"
#include "engine/objects/application.h"
#include "engine/objects/layer_mask.h"
#include "shared/layers.h"

namespace wendrimar {

void HotelNavigation::Configure(engine::Application& app) {
    app.navigation().SetWalkableLayers(engine::LayerMask::FromLayers({layers::kGround}));
    app.navigation().SetLeftOutTag(tags::kInteractable);
}

}  // namespace wendrimar
