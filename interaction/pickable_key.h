#pragma once

#include <memory>
#include <string>

#include "engine/objects/event.h"
#include "interaction/pickable_item.h"
#include "shared/item_data.h"

namespace wendrimar {

// A key: its item goes into the player's inventory, where a door lock with the same id finds it.
// The key object is removed after the pick-up only when its item says so; otherwise it stays,
// invisible and out of the look ray's reach.
class PickableKey final : public PickableItem {
public:
    static constexpr const char* kPrompt = "Pick The Key";

    // Scene values.
    ItemDataPtr _keyItemData = std::make_shared<ItemData>();
    engine::Event<> _afterPickUpCallback;  // no listeners: not set

    std::string GetHelpingDescription() const override { return kPrompt; }
    void InteractWithObject() override;
};

}  // namespace wendrimar
