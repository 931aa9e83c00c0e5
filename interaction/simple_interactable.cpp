/*
 * Switches tag and layer together, to fixed values rather than by toggling, so RotatingDoor can
 * untag itself twice per swing.
 */
#include "interaction/simple_interactable.h"

#include "engine/objects/game_object.h"

namespace wendrimar {

void SimpleInteractable::MakeObjectInteractable() {
    gameObject().SetLayer(interactableLayer);
    gameObject().SetTag(tags::kInteractable);
}

void SimpleInteractable::MakeObjectUnInteractable() {
    gameObject().SetLayer(layers::kDefault);
    gameObject().SetTag(tags::kUntagged);
}

}  // namespace wendrimar
