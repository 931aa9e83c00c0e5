#include "gameplay/player_simple_inventory.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/objects/application.h"
#include "engine/objects/single_instance.h"
#include "shared/build_log.h"

namespace wendrimar {

namespace {
constexpr const char* kAlreadyHeld = "ERROR: Item ID is already in Inventory!";
constexpr const char* kNotHeld = "ERROR: Item ID Is Not EXISTING IN Inventory and you want to remove it...!";
}  // namespace

PlayerSimpleInventory* PlayerSimpleInventory::Instance(engine::Application& app) {
    return engine::LiveInstance<PlayerSimpleInventory>(app);
}

void PlayerSimpleInventory::Awake() {
    // One per gameplay scene: the previous load's inventory is gone by now, so this one takes
    // over; a second one in the same scene leaves the first in charge.
    engine::RegisterInstance(*this, engine::InstancePolicy::kFirstStays);
}

void PlayerSimpleInventory::AddItemToInventory(ItemDataPtr item) {
    // An empty handle is no item; holding it would break every later lookup.
    if (item == nullptr) return;
    if (IsItemInInventory(item->itemUniqueID)) {
        BuildLog::Error(kAlreadyHeld);
        RecordItem("already held", item->itemUniqueID);
        return;
    }
    RecordItem("added", item->itemUniqueID);
    inventoryItems_.push_back(std::move(item));
}

void PlayerSimpleInventory::removeItemFromInventory(std::string_view id) {
    if (ItemDataPtr held = CheckIfItemInInventory(id))
        removeItemFromInventory(held);
    else
        BuildLog::Error(kNotHeld);
}

void PlayerSimpleInventory::removeItemFromInventory(const ItemDataPtr& item) {
    if (item == nullptr) return;
    if (!IsItemInInventory(item->itemUniqueID)) {
        BuildLog::Error(kNotHeld);
        return;
    }
    // By identity: a record that only shares the id is not the one held.
    auto it = std::find(inventoryItems_.begin(), inventoryItems_.end(), item);
    if (it == inventoryItems_.end()) return;
    RecordItem("removed", item->itemUniqueID);
    inventoryItems_.erase(it);
}

ItemDataPtr PlayerSimpleInventory::CheckIfItemInInventory(std::string_view id) const {
    for (const ItemDataPtr& item : inventoryItems_)
        if (item->itemUniqueID == id) return item;
    return nullptr;
}

bool PlayerSimpleInventory::IsItemInInventory(std::string_view id) const {
    return CheckIfItemInInventory(id) != nullptr;
}

void PlayerSimpleInventory::RecordItem(const char* what, const std::string& id) const {
    App().trace().Record("item", std::string(what) + " " + id, {{"item", id}, {"op", what}});
}

void PlayerSimpleInventory::PlayerSlidingSFX() {
    if (engine::AudioSource* source = _playerSlideSfxPlayer.Get()) source->Play();
}

}  // namespace wendrimar
