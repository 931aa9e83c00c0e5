#include "content/hotel_navigation.h"

#include "engine/application.h"
#include "engine/layer_mask.h"
#include "engine/navigation_system.h"
#include "gameplay/layers.h"

namespace wendrimar {

void HotelNavigation::Configure(engine::Application& app) {
    app.navigation().SetWalkableLayers(engine::LayerMask::FromLayers({layers::kGround}));
    app.navigation().SetLeftOutTag(tags::kInteractable);
}

}  // namespace wendrimar
