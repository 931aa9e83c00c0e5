#pragma once

#include <string>

#include "engine/objects/component.h"
#include "engine/objects/event.h"
#include "engine/objects/ref.h"

namespace engine {
class Collider;
}

namespace wendrimar {

// A volume that runs a scene event when the player walks in: once per scene load, or on every
// entry. Needs a trigger collider on the same object.
class ProgressMilestoneTrigger : public engine::Component {
public:
    // Scene values.
    bool _triggerOnlyOnce = true;
    std::string _playerTag = "Player";
    engine::Event<> _callbackFunction;  // no listeners: not set

    engine::Event<>& CallBackFunction() { return _callbackFunction; }
    void SetCallBackFunction(engine::Event<> callback) { _callbackFunction = std::move(callback); }
    // The event fired and the player has not left since.
    bool Fired() const { return fired; }

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    engine::Ref<engine::Collider> ownCollider;
    bool fired = false;
};

}  // namespace wendrimar
