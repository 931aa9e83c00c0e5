#pragma once

#include <string>
#include <vector>

#include "engine/maths/vector3.h"

namespace engine {
class Application;
class Transform;
}  // namespace engine

namespace wendrimar {

class AmbushMonsterController;
class EyesMonsterAIController;
class GhostModelController;
class HuntingGhostController;
class MagicWandPowerManager;
class MobileRigBtnsRefs;
class RoomManager;

// The monsters and the wand frame as the hotel places them; tests build theirs from the same
// factories. Positions are world positions. Call them inside a scene build (or through
// Application::Instantiate), so that every value is set before the components wake up.
namespace monster_templates {

inline constexpr const char* kAmbushModelName = "Model";
inline constexpr const char* kAmbushVfxName = "Vfx";
inline constexpr const char* kAmbushFaceSlots[] = {"_BaseMap", "_EmissionMap"};
inline constexpr int kAmbushLooks = 3;
inline constexpr const char* kEyesFaceName = "Face";
inline constexpr const char* kEyesSpawnVfxName = "SpawnVfx";
inline constexpr const char* kEyesContactVolumeName = "Contact Volume";
inline constexpr const char* kGhostHeadName = "Head";
inline constexpr const char* kGhostModelName = "Model";

}  // namespace monster_templates

struct AmbushMonsterSetup {
    std::string name = "AmbushMonster";
    std::vector<engine::Vector3> waypoints;  // the rush, in order; at least one
    float speed = 1.5f;
    float soundSeconds = 6.0f;
    // The kill volume on the model: across the path, high, along the path.
    engine::Vector3 killVolume{2.0f, 2.0f, 1.0f};
};

// The monster's object (kinematic body, rush sound, controller) with the model (kill trigger,
// face light) and the effect objects of its three looks as its first two children, and its
// waypoints beside it under `parent`.
AmbushMonsterController& BuildAmbushMonster(engine::Application& app, engine::Transform* parent,
                                            const AmbushMonsterSetup& setup);

struct EyesMonsterSetup {
    std::string name = "EyesMonster";
    engine::Vector3 position;  // under the floor, where it rises from
    engine::Vector3 facing{0.0f, 0.0f, 1.0f};
    // Below the player's sprint (4.5), above the walk: a sprinter gets away.
    float speed = 3.6f;
};

// The chaser: a disabled agent following a destination marker (beside it under `parent`), a
// disabled solid capsule on a kinematic body, the face point and the spawn effect as children.
EyesMonsterAIController& BuildEyesMonster(engine::Application& app, engine::Transform* parent,
                                          const EyesMonsterSetup& setup, MobileRigBtnsRefs* rig);

struct HuntingGhostSetup {
    std::string name = "HuntingGhost";
    engine::Vector3 anchor;                     // the parent the hunt height is measured from
    std::vector<engine::Vector3> patrolPoints;  // world positions
    RoomManager* room = nullptr;
    engine::Vector3 triggerSize{1.6f, 2.0f, 1.6f};
};

// The ghost's anchor under `parent`, holding the ghost (trigger volume on its root with a
// kinematic body, the three sources, the head point) and its patrol points.
HuntingGhostController& BuildHuntingGhost(engine::Application& app, engine::Transform* parent,
                                          const HuntingGhostSetup& setup);

struct FlyingGhostSetup {
    std::string name = "FlyingGhost";
    std::vector<engine::Vector3> waypoints;
    float soundSeconds = 4.0f;
};

GhostModelController& BuildFlyingGhost(engine::Application& app, engine::Transform* parent,
                                       const FlyingGhostSetup& setup);

// The wand frame of the touch interface under `rig` (authored shown, so that its start runs with
// the scene), with the get-a-wand panel and room 9's tutorial canvas under `canvas`.
MagicWandPowerManager& BuildMagicWandFrame(engine::Application& app, engine::Transform* rig,
                                           engine::Transform* canvas);

}  // namespace wendrimar
