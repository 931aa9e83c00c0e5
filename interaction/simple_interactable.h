#pragma once

#include <string>

#include "engine/objects/component.h"
#include "shared/layers.h"

namespace wendrimar {

// Everything the player can use in the hotel: doors, shelves, locks, levers, the key-cube panel,
// closets and pick-ups. The interaction controller asks each one, through the operations below,
// what to show while the player looks at it and what to do when the USE button goes down.
//
// Whether an object is usable right now is carried by its tag and layer: the look ray only finds
// objects tagged "Interactable", so an object that is busy (a door mid-swing) untags itself.
class SimpleInteractable : public engine::Component {
public:
    // The layer the object goes back to when it is made usable again.
    int interactableLayer = layers::kInteractable;

    void MakeObjectInteractable();
    void MakeObjectUnInteractable();

    // When the object cannot be used: show a message instead of the prompt?
    virtual bool HasSpecialMsgWhenCannotInteract() const { return false; }
    // Runs while the player looks at the object and it cannot be used.
    virtual void ExecuteSpecialBehaviorWhenNotInteractable() {}
    virtual std::string GetSpecialMsgWhenNotInteractable() const { return {}; }
    // The prompt shown while it can be used.
    virtual std::string GetHelpingDescription() const { return {}; }
    virtual void OnHoveringOverObjectEnded() {}
    // When it cannot be used and has no message: run ExecuteSpecialBehaviorWhenNotInteractable?
    virtual bool HasSpecialBehaviorWhenNotInteractOtherThanMsg() const { return false; }
    // Called on every frame the object stays under the look ray, not only the first.
    virtual void OnHoveringOverObjectStarted() {}
    virtual bool CanBeInteractedWith() const { return true; }
    virtual bool HasSpecialEffectsOnHovering() const { return false; }
    // The use action.
    virtual void InteractWithObject() {}
    // Ends what ExecuteSpecialBehaviorWhenNotInteractable started. The controller calls the two
    // back to back every frame the player keeps looking, so the pair must leave it running.
    virtual void StopExecutingSpecialBehavior() {}
};

}  // namespace wendrimar
