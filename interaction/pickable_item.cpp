/*
 * Holds the steps that pick-ups combine in their own InteractWithObject: hide the parts, trace the
 * pick-up, schedule the removal. Each scene reference is looked up at the moment of use and
 * skipped when empty, so a pick-up without an outline or a collider still works.
 */
#include "interaction/pickable_item.h"

#include <string>

#include "engine/objects/application.h"
#include "engine/physics/collider.h"
#include "engine/scene/highlight_effect.h"
#include "engine/scene/renderer.h"

namespace wendrimar {

void PickableItem::OnHoveringOverObjectEnded() {
    if (engine::HighlightEffect* outline = _hightLightEffect.Get()) outline->SetHighlighted(false);
}

void PickableItem::OnHoveringOverObjectStarted() {
    if (engine::HighlightEffect* outline = _hightLightEffect.Get()) outline->SetHighlighted(true);
}

bool PickableItem::HasSpecialEffectsOnHovering() const {
    return static_cast<bool>(_hightLightEffect);
}

// One disabled renderer is enough for false; with no renderers and no collider the answer is true.
bool PickableItem::ItemIsShown() const {
    for (const auto& renderer : _itemRenderers)
        if (renderer && !renderer->enabled()) return false;
    const engine::Collider* collider = _itemCollider.Get();
    return collider == nullptr || collider->enabled();
}

// Only the enabled flags change, so hiding can be undone: PickableLight shows its parts again when
// the run starts over.
void PickableItem::SetItemShown(bool shown) {
    for (const auto& renderer : _itemRenderers)
        if (engine::Renderer* r = renderer.Get()) r->SetEnabled(shown);
    if (engine::Collider* collider = _itemCollider.Get()) collider->SetEnabled(shown);
}

void PickableItem::DestroyAfterPickUp() {
    App().Destroy(gameObject(), kDestroyDelaySeconds);
}

void PickableItem::RecordPickUp(std::string_view what) const {
    const std::string path = gameObject().Path();
    App().trace().Record("pickup", std::string(what) + " " + path,
                         {{"object", path}, {"item", std::string(what)}});
}

}  // namespace wendrimar
