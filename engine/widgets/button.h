#pragma once

#include "engine/objects/component.h"
#include "engine/objects/event.h"

namespace engine {

// A clickable interface button. Scenes and game code bind listeners to onClick; a click reaches
// them only while the button is interactable and its object is active with the button enabled,
// the way a player can only press what is on screen and not greyed out.
class Button final : public Component {
public:
    Event<> onClick;

    bool interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }

    // Whether a click would reach the listeners now.
    bool IsClickable() const { return interactable_ && isActiveAndEnabled(); }
    // Presses the button: runs the listeners and returns true, or does nothing and returns false.
    bool Click();

private:
    bool interactable_ = true;
};

}  // namespace engine
