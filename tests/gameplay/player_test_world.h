#pragma once

#include <cstdint>

#include "engine/maths/vector3.h"
#include "engine/objects/application.h"
#include "engine/objects/ref.h"
#include "engine/objects/transform.h"

namespace engine {
class Rigidbody;
}  // namespace engine

namespace wendrimar {
class FootStepsPlayer;
class PlayerMoveController;
class PlayerStatsController;
}  // namespace wendrimar

namespace wendrimar::testing {

// A small room built in code for the player's tests: a 40 m floor with walls, and along +z from
// the origin three lanes to walk into: a 0.2 m step (x = 0), a 0.5 m obstacle (x = 4) and a ramp
// (x = -6) that carries a 0.2 m step of its own. The player comes from the template with a
// breath clip and two footstep clips, standing at the origin facing +z.
class PlayerTestWorld {
public:
    static constexpr double kFrame = 1.0 / 50.0;  // one physics step per frame

    // Lane geometry, world space.
    static constexpr float kStepX = 0.0f;
    static constexpr float kStepFrontZ = 2.0f;
    static constexpr float kStepHeight = 0.2f;
    static constexpr float kObstacleX = 4.0f;
    static constexpr float kObstacleFrontZ = 2.0f;
    static constexpr float kObstacleHeight = 0.5f;
    static constexpr float kRampX = -6.0f;
    static constexpr float kRampDegrees = 12.0f;
    // The side wall a strafing player pushes into: a 0.2 m step whose face looks at -x.
    static constexpr float kSideStepFaceX = 9.0f;

    static constexpr const char* kBreathClip = "Breath";

    explicit PlayerTestWorld(std::uint64_t seed = 7);

    engine::Application app;

    PlayerMoveController& controller() const;
    PlayerStatsController& stats() const;
    FootStepsPlayer& footsteps() const;
    engine::Rigidbody& body() const;
    engine::Transform& player() const;
    engine::Transform& camera() const;

    // Puts the player at a spot, facing `yawDegrees`, at rest; takes effect at the next step.
    void PlacePlayer(engine::Vector3 feet, float yawDegrees = 0.0f);
    // A point on the ramp's surface, `along` metres up its length from its foot.
    static engine::Vector3 RampSurface(float along);

    void Stick(float x, float y);
    void Look(float x, float y);
    void Sprint(bool held);

    void Frames(int count);
    void Seconds(double seconds);
    // Runs frames until `done` holds or `seconds` have passed; returns whether it held.
    template <class Predicate>
    bool RunUntil(Predicate done, double seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5); ++i) {
            if (done()) return true;
            app.RunFrame(kFrame);
        }
        return done();
    }

private:
    void BuildRoom();
    engine::Ref<engine::Transform> player_;
};

}  // namespace wendrimar::testing
