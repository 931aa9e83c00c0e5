#pragma once

#include "engine/objects/component.h"
#include "engine/objects/ref.h"

namespace engine {
class Transform;
}

namespace wendrimar {

// A tutorial sign in a room that keeps turning to face the player's head, every half second of
// game time, until a control switches it off for good.
class TutoHintController : public engine::Component {
public:
    // Scene values.
    bool _isTutoSystemON = true;
    float lookInterval = 0.5f;
    // Starts above the interval, so the sign turns on its first frame.
    float lookTimer = 0.6f;

    // Run state: the player's head, taken when the hint starts.
    engine::Ref<engine::Transform> lookTarget;

    bool IsTutoSystemON() const { return _isTutoSystemON; }
    void SetIsTutoSystemON(bool on) { _isTutoSystemON = on; }

    void Start() override;
    void Update() override;

    // Scene binding: the player dismisses the hint.
    void DisableTutorialCanvas();
};

}  // namespace wendrimar
