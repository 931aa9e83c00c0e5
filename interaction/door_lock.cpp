/*
 * Keeps a door locked while its lock exists and runs the one-way sequence that opens it. A use, a
 * lever's event or the reward callback enters through InteractWithObject, which starts
 * UnlockRoutine; that routine sounds, hides the lock, fires _onUnlockCallback and destroys the
 * object. The door is locked here directly, but unlocking it is left to the callback's listeners.
 * The unlocking flag turns away later entries.
 */
#include "interaction/door_lock.h"

#include "engine/audio/audio_source.h"
#include "engine/objects/application.h"
#include "engine/objects/game_object.h"
#include "engine/physics/collider.h"
#include "engine/scene/highlight_effect.h"
#include "engine/scene/renderer.h"
#include "gameplay/gameplay_manager.h"
#include "gameplay/player_simple_inventory.h"
#include "interaction/rotating_door.h"
#include "shared/mobile_rig_btns_refs.h"

namespace wendrimar {

void DoorLock::OnEnable() {
    // The lock sits on the door's leaf or somewhere below it; a lock on anything else (a
    // sliding shelf, a wall) locks nothing.
    if (RotatingDoor* door = gameObject().GetComponentInParent<RotatingDoor>(true))
        door->SetDoorIsLocked(true);
}

bool DoorLock::CanBeInteractedWith() const {
    // Tested before the inventory, so holding the key does not help on such a lock.
    // InteractWithObject does not repeat this test, which is how a lever or the reward still gets
    // through.
    if (_unlockableByLevierOnly) return false;
    const PlayerSimpleInventory* inventory = PlayerSimpleInventory::Instance(App());
    return inventory != nullptr && inventory->IsItemInInventory(_keyIDToUnlock);
}

void DoorLock::OnHoveringOverObjectStarted() {
    if (engine::HighlightEffect* outline = _hightLightEffect.Get()) outline->SetHighlighted(true);
}

void DoorLock::OnHoveringOverObjectEnded() {
    if (engine::HighlightEffect* outline = _hightLightEffect.Get()) outline->SetHighlighted(false);
}

// The interact controller stops and restarts this behaviour on each pass of its look ray, so a new
// callback is handed over many times during one look.
void DoorLock::ExecuteSpecialBehaviorWhenNotInteractable() {
    GameplayManager* run = GameplayManager::Instance(App());
    if (run == nullptr) return;
    // The offer may be taken long after: it holds the lock by handle and leaves a lock that is
    // gone by then alone.
    engine::Ref<DoorLock> self(*this);
    run->OnShowOpenDoorNowPanelEvent([self] {
        DoorLock* lock = self.Get();
        if (lock != nullptr && !lock->IsDestroying()) lock->InteractWithObject();
    });
}

void DoorLock::StopExecutingSpecialBehavior() {
    if (MobileRigBtnsRefs* rig = MobileRigBtnsRefs::Instance(App()))
        if (engine::GameObject* panel = rig->DoorLockedPanel().Get()) panel->SetActive(false);
}

void DoorLock::InteractWithObject() {
    if (unlocking) return;
    unlocking = true;
    MakeObjectUnInteractable();
    // Must be cleared before the outline goes off: the controller reads it through
    // HasSpecialEffectsOnHovering and could otherwise light the outline again while the lock still
    // exists.
    hoverEffectsEnabled = false;
    OnHoveringOverObjectEnded();
    StartCoroutine(UnlockRoutine());
}

engine::Routine DoorLock::UnlockRoutine() {
    MakeObjectUnInteractable();
    Record("unlocking");
    if (engine::AudioSource* sfx = _unlockedSfxPlayer.Get()) sfx->Play();
    co_await engine::WaitForSeconds(kVanishDelaySeconds);

    if (engine::Renderer* mesh = _itemRenderer.Get()) mesh->SetEnabled(false);
    // Goes off together with the mesh, so that a lock no longer seen does not stop the look ray.
    if (engine::Collider* collider = _itemCollider.Get()) collider->SetEnabled(false);
    Record("unlocked");
    _onUnlockCallback.Invoke();
    co_await engine::WaitForSeconds(kDestroyDelaySeconds);

    // Comes 1.6 s after the use (0.1 + 1.5). Until then a stored offer still finds a live lock and
    // is stopped by unlocking, which is never reset.
    App().Destroy(gameObject());
}

void DoorLock::Record(const char* what) const {
    const std::string path = gameObject().Path();
    App().trace().Record("lock", std::string(what) + " " + path,
                         {{"object", path}, {"state", what}});
}

}  // namespace wendrimar
