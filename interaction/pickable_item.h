#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/objects/ref.h"
#include "interaction/simple_interactable.h"

namespace engine {
class Collider;
class HighlightEffect;
class Renderer;
}  // namespace engine

namespace wendrimar {

// What every pick-up shares: the outline while looked at, the visible parts that vanish when it
// is taken and the collider the look ray hits. A pick-up is used once: it leaves the look ray's
// reach, vanishes at once, passes its effect on and goes away 1.5 s later.
class PickableItem : public SimpleInteractable {
public:
    static constexpr float kDestroyDelaySeconds = 1.5f;

    // Scene values.
    engine::Ref<engine::HighlightEffect> _hightLightEffect;  // may be none: no outline
    std::vector<engine::Ref<engine::Renderer>> _itemRenderers;
    engine::Ref<engine::Collider> _itemCollider;

    void OnHoveringOverObjectEnded() override;
    void OnHoveringOverObjectStarted() override;
    bool HasSpecialEffectsOnHovering() const override;

    // Whether the parts are showing and the collider is there to be hit.
    bool ItemIsShown() const;

protected:
    // Shows or hides every visible part and switches the collider with them.
    void SetItemShown(bool shown);
    void DestroyAfterPickUp();
    // Writes the pick-up to the trace: `pickup flashlight Room 2/Flashlight`.
    void RecordPickUp(std::string_view what) const;
};

}  // namespace wendrimar
