/*
 * Runs a timed shake: OnEnable rearms the timer, Update moves the object until time is up, and
 * OnDisable stops it.
 */
#include "interaction/sprite_shaker.h"

#include "engine/maths/random.h"
#include "engine/objects/application.h"
#include "engine/objects/transform.h"

namespace wendrimar {

void SpriteShaker::Start() {
    startPosition = transform().position();
}

void SpriteShaker::OnEnable() {
    shakeTimer = 0.0f;
    isShaking = true;
}

void SpriteShaker::OnDisable() {
    isShaking = false;
    shakeTimer = shakeDuration + 1.0f;
}

void SpriteShaker::Update() {
    if (!isShaking) return;
    // With a duration of 3 and frames of 0.5 s, six frames are offset and the seventh restores the
    // position.
    if (shakeTimer < shakeDuration) {
        engine::Random& random = App().random();
        const float rx = random.Range(-1.0f, 1.0f);
        const float ry = random.Range(-1.0f, 1.0f);
        // Offsets start from the stored position, not the current one, so they never add up to a
        // drift.
        transform().SetPosition(startPosition +
                                engine::Vector3{rx * shakeIntensity, ry * shakeIntensity, 0.0f});
        shakeTimer += App().time().deltaTime;
    } else {
        transform().SetPosition(startPosition);
        isShaking = false;
    }
}

}  // namespace wendrimar
