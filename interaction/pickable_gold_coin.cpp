/*
 * Picks up a coin in a fixed order: interaction goes off first, the run manager hears of it
 * between the two callbacks, and destruction comes last.
 */
#include "interaction/pickable_gold_coin.h"

#include "engine/objects/application.h"
#include "gameplay/gameplay_manager.h"

namespace wendrimar {

void PickableGoldCoin::InteractWithObject() {
    MakeObjectUnInteractable();
    _beforePickUpCallback.Invoke();
    SetItemShown(false);
    RecordPickUp("Coin");
    if (GameplayManager* run = GameplayManager::Instance(App())) run->OnPlayerPickedUpCoin();
    _afterPickUpCallback.Invoke();
    DestroyAfterPickUp();
}

}  // namespace wendrimar
