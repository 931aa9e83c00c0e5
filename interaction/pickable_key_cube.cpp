#include "interaction/pickable_key_cube.h"

#include <memory>

#include "engine/objects/application.h"
#include "engine/objects/game_object.h"
#include "engine/scene/particle_effect.h"
#include "gameplay/player_simple_inventory.h"
#include "interaction/big_library_room.h"
#include "shared/item_data.h"

namespace wendrimar {

void PickableKeyCube::InteractWithObject() {
    MakeObjectUnInteractable();
    SetItemShown(false);
    RecordPickUp(KeyCubeItemId(_cubeColor));
    if (PlayerSimpleInventory* inventory = PlayerSimpleInventory::Instance(App())) {
        auto item = std::make_shared<ItemData>();
        item->itemUniqueID = KeyCubeItemId(_cubeColor);
        item->destroyItemOnPickUp = true;
        inventory->AddItemToInventory(std::move(item));
    }
    if (engine::GameObject* hint = _tutoCanvasObj.Get()) hint->SetActive(false);
    ReportCubeTakenToLibrary();
    if (_fairiesVfxIsON)
        if (engine::ParticleEffect* sparkles = _fairiesVfxSystem.Get())
            App().Destroy(sparkles->gameObject());
    DestroyAfterPickUp();
}

void PickableKeyCube::ActivateFairiesVfxSystem() {
    engine::ParticleEffect* sparkles = _fairiesVfxSystem.Get();
    if (sparkles == nullptr || _fairiesVfxIsON) return;
    _fairiesVfxIsON = true;
    sparkles->gameObject().SetActive(true);
    sparkles->Play();
}

void PickableKeyCube::ReportCubeTakenToLibrary() {
    // The library room keeps the list of the cubes still lying about and refreshes it a moment
    // after each pick-up; outside the library there is no one to tell.
    if (BigLibraryRoom* library = BigLibraryRoom::Instance(App())) library->UpdateKeyCubesList();
}

}  // namespace wendrimar
