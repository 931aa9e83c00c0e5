#pragma once

#include <vector>

#include "engine/maths/vector3.h"

namespace engine {
class Application;
class GameObject;
class Transform;
}  // namespace engine

namespace wendrimar {

class FaceMonsterAIController;

// How the library's giant is put together, in its root's local space (the root stands on the
// floor). Scene builders and tests read these rather than repeating the numbers.
namespace face_monster_template {

inline constexpr const char* kRootName = "FaceMonster";
inline constexpr const char* kModelName = "Model";
inline constexpr const char* kTriggerName = "Sight";
inline constexpr const char* kFaceName = "Face";
inline constexpr const char* kRaysName = "Rays";
inline constexpr const char* kDestinationName = "FaceMonsterDestination";

inline constexpr float kCapsuleRadius = 0.55f;
inline constexpr float kCapsuleHeight = 2.7f;
inline constexpr engine::Vector3 kCapsuleCenter{0.0f, 1.35f, 0.0f};
// The volume that notices a player who walks up close, around the body.
inline constexpr float kSightRadius = 1.8f;
inline constexpr engine::Vector3 kSightCenter{0.0f, 1.2f, 0.0f};
inline constexpr engine::Vector3 kFacePosition{0.0f, 2.4f, 0.35f};
// The detection rays fan out ahead at chest height, from inside the body.
inline constexpr float kRayHeight = 1.3f;
inline constexpr float kRayFanDegrees[] = {-40.0f, -20.0f, 0.0f, 20.0f, 40.0f};
inline constexpr float kRayLength = 6.0f;
// The footfalls of the two looping clips.
inline constexpr float kWalkClipSeconds = 1.2f;
inline constexpr float kRunClipSeconds = 0.7f;

}  // namespace face_monster_template

// Builds the face monster under `parent` and its destination marker beside it (outside the
// monster, as the agent wants): the controller on a kinematic body with a solid capsule and the
// navigation agent, the sight trigger on a child, the animated model with its three states and
// the footfall events, the face point, the detection rays, the head aim, the sounds and the
// feedbacks. The scene adds what belongs to the room: patrol points, closets, the room itself.
FaceMonsterAIController& BuildFaceMonster(engine::Application& app, engine::Transform* parent,
                                          engine::Vector3 position);

}  // namespace wendrimar
