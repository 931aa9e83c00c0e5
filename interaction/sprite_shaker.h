#pragma once

#include "engine/maths/vector3.h"
#include "engine/objects/component.h"

namespace wendrimar {

// Jitters its object around where it started for a few seconds each time it is shown, then puts
// it back exactly there.
class SpriteShaker : public engine::Component {
public:
    // Scene values.
    float shakeIntensity = 10.0f;  // the largest offset on x and y
    float shakeDuration = 3.0f;    // seconds of game time

    // Run state.
    engine::Vector3 startPosition;
    float shakeTimer = 0.0f;
    bool isShaking = false;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
};

}  // namespace wendrimar
