#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/objects/component.h"
#include "engine/objects/ref.h"
#include "shared/item_data.h"

namespace engine {
class Application;
class AudioSource;
}  // namespace engine

namespace wendrimar {

// What the player carries during one visit of the gameplay scene: keys and key cubes, by their
// ids. Nothing here is saved; a reload of the scene starts with empty pockets. It also owns the
// player's slide sound, which the slide trigger plays.
class PlayerSimpleInventory final : public engine::Component {
public:
    engine::Ref<engine::AudioSource> _playerSlideSfxPlayer;  // set by the scene

    // The registered instance of this application, or nullptr when none is alive.
    static PlayerSimpleInventory* Instance(engine::Application& app);

    void Awake() override;

    // Appends the item unless one with the same id is already held.
    void AddItemToInventory(ItemDataPtr item);
    // Removes the first held item with that id, if any.
    void removeItemFromInventory(std::string_view id);
    // Removes this very record, if an item with its id is held; an equal id in another record
    // removes nothing.
    void removeItemFromInventory(const ItemDataPtr& item);
    // The first held item with that id, or nullptr.
    ItemDataPtr CheckIfItemInInventory(std::string_view id) const;
    bool IsItemInInventory(std::string_view id) const;

    void PlayerSlidingSFX();

    // The carried items, in the order they were added.
    const std::vector<ItemDataPtr>& inventoryItems() const { return inventoryItems_; }

private:
    // The inventory's changes go to the trace as kind "item" (`added goldKey1`).
    void RecordItem(const char* what, const std::string& id) const;

    std::vector<ItemDataPtr> inventoryItems_;
};

}  // namespace wendrimar
