#pragma once

#include <string>

#include "engine/objects/event.h"
#include "engine/objects/ref.h"
#include "gameplay/starting_over_listener.h"
#include "interaction/pickable_item.h"

namespace engine {
class GameObject;
}

namespace wendrimar {

class GameplayManager;

// A flashlight or a lighter lying in a room. Taking one is remembered in the preferences under
// the pick-up's own id, so that it stays gone when the scene is loaded again (a death, a
// checkpoint), until the run starts over from scratch.
class PickableLight : public PickableItem, public StartingOverListener {
public:
    // Scene values.
    std::string _itemUniqueID;  // the preference key that marks it taken
    engine::Ref<engine::GameObject> _relatedTutoCanvasObj;  // may be none
    engine::Event<> _afterPickUpCallback;                   // no listeners: not set

    void Start() override;
    void InteractWithObject() override;

    // The run starts from scratch: forget that this one was taken and show it again.
    void OnPlayerStartingOverFromScratch() override;
    // Gives the pick-up a fresh id: the kind's word and three random numbers from 0 to 9998
    // ("Flashlight1740329999"). Made once, when the pick-up is placed; a run never calls it.
    void GenerateItemUniqueID();

    bool WasTaken() const;

protected:
    // "Flashlight" or "Lighter": the start of the id and the word in the trace.
    virtual const char* KindWord() const = 0;
    // The charge the player gets.
    virtual void PassLightOn(GameplayManager& run) = 0;

private:
    void SetTutoCanvasShown(bool shown);
};

}  // namespace wendrimar
