#pragma once

#include <string>

#include "engine/objects/event.h"
#include "interaction/pickable_item.h"

namespace wendrimar {

// A gold coin: one more coin for the run. Coins are not remembered: every load of the scene
// lays them out again.
class PickableGoldCoin final : public PickableItem {
public:
    static constexpr const char* kPrompt = "Pick The Coin";

    // Scene values.
    engine::Event<> _beforePickUpCallback;  // no listeners: not set
    engine::Event<> _afterPickUpCallback;   // no listeners: not set

    std::string GetHelpingDescription() const override { return kPrompt; }
    void InteractWithObject() override;
};

}  // namespace wendrimar
