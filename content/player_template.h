#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/maths/vector3.h"

namespace engine {
class Application;
class GameObject;
class Transform;
}  // namespace engine

namespace wendrimar {

// Where the pieces of the player sit, in the player root's local space (the root stands on the
// floor at the player's feet). Scene builders read these instead of repeating the numbers.
namespace player_template {

inline constexpr const char* kRootName = "Player";
inline constexpr const char* kCameraName = "FPP Camera";
inline constexpr const char* kHeadAimName = "Head Aim Target";
inline constexpr const char* kStepRayLowerName = "Step Ray Lower";
inline constexpr const char* kGroundRaysName = "Ground Rays";
inline constexpr const char* kFootstepsSourceName = "Footsteps SFX";
inline constexpr const char* kBreathSourceName = "Breath SFX";

inline constexpr float kMass = 70.0f;
inline constexpr float kCapsuleRadius = 0.3f;
inline constexpr float kCapsuleHeight = 1.8f;
inline constexpr engine::Vector3 kCapsuleCenter{0.0f, 0.9f, 0.0f};
inline constexpr engine::Vector3 kCameraPosition{0.0f, 1.5f, 0.0f};
inline constexpr engine::Vector3 kHeadAimPosition{0.0f, 1.5f, 0.0f};
// Just above the floor and a little ahead of the capsule's axis, so that the 0.2 lower step
// ray reaches past the rounded bottom of the capsule to a step face it is pressed against.
inline constexpr engine::Vector3 kStepRayLowerPosition{0.0f, 0.05f, 0.15f};
// The ground rays start just above the feet: one under the centre, four around it.
inline constexpr float kGroundRayHeight = 0.1f;
inline constexpr float kGroundRaySpread = 0.15f;

}  // namespace player_template

// The sounds the player's own sources play; the clip tables hand them in.
struct PlayerSounds {
    std::vector<engine::AudioClip> footSteps;
    std::vector<engine::AudioClip> runningFootSteps;
    engine::AudioClip breathIsFinished;
};

// Builds the first-person player under `parent`: a rigid body with a capsule, the movement,
// stamina and footstep components wired together, the camera, the head-aim point and the ray
// origins. Use it through Application::Instantiate or inside a scene build, so that everything
// is wired before the components wake up. The root is tagged "Player" and sits on the player
// layer, which the ground and stairs masks leave out.
engine::GameObject& BuildPlayer(engine::Application& app, engine::Transform* parent);
engine::GameObject& BuildPlayer(engine::Application& app, engine::Transform* parent,
                                const PlayerSounds& sounds);

}  // namespace wendrimar
