/*
 * Takes the key out of reach and sight first, then hands its item to the inventory and tells the
 * listeners.
 */
#include "interaction/pickable_key.h"

#include "engine/objects/application.h"
#include "gameplay/player_simple_inventory.h"

namespace wendrimar {

void PickableKey::InteractWithObject() {
    MakeObjectUnInteractable();
    SetItemShown(false);
    RecordPickUp("Key");
    if (PlayerSimpleInventory* inventory = PlayerSimpleInventory::Instance(App()))
        inventory->AddItemToInventory(_keyItemData);
    _afterPickUpCallback.Invoke();
    // A key without item data stays in the scene, hidden.
    if (_keyItemData != nullptr && _keyItemData->destroyItemOnPickUp) DestroyAfterPickUp();
}

}  // namespace wendrimar
