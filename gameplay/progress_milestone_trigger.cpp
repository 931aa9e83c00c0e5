/*
 * Invokes the scene event when a collider with the player tag enters; in once mode it first sets a
 * flag and disables its own collider.
 */
#include "gameplay/progress_milestone_trigger.h"

#include "engine/objects/game_object.h"
#include "engine/physics/collider.h"

namespace wendrimar {

void ProgressMilestoneTrigger::Start() {
    ownCollider = gameObject().GetComponent<engine::Collider>();
}

void ProgressMilestoneTrigger::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().CompareTag(_playerTag)) return;
    // Comes before the flag is set, so an entry without listeners does not use up the single shot.
    if (_callbackFunction.ListenerCount() == 0) return;
    if (_triggerOnlyOnce) {
        if (fired) return;
        fired = true;
        // Off for good: the event is a one-off for this scene load.
        if (engine::Collider* own = ownCollider.Get()) own->SetEnabled(false);
    }
    _callbackFunction.Invoke();
}

void ProgressMilestoneTrigger::OnTriggerExit(engine::Collider& other) {
    if (other.gameObject().CompareTag(_playerTag) && fired) fired = false;
}

}  // namespace wendrimar
