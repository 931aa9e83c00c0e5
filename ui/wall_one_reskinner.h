#pragma once

#include <functional>
#include <vector>

#include "engine/objects/component.h"
#include "engine/objects/ref.h"
#include "engine/scene/material.h"
#include "ui/wall_one_color.h"

namespace engine {
class Application;
class GameObject;
class Light;
class Transform;
}  // namespace engine

namespace wendrimar {

// A level-design tool: swaps the first wall piece of a room for the third one (and back),
// recolours the first pieces, lights one of their eye decals and collects the room's real-time
// lights. The level designer runs its operations by hand; nothing in the game calls them.
class WallOneReskinner : public engine::Component {
public:
    using ObjectTemplate =
        std::function<engine::GameObject&(engine::Application&, engine::Transform*)>;
    static constexpr const char* kEyesQuadName = "Eyes Quad";
    static constexpr const char* kRealtimeLightName = "Point Light RT";

    // Scene values.
    ObjectTemplate _wallThreePrefab;
    std::vector<engine::Ref<engine::GameObject>> _wallOneObjs;
    std::vector<engine::Ref<engine::GameObject>> _wallLampObjs;
    engine::Ref<engine::GameObject> _targetWallOneObj;
    engine::Ref<engine::GameObject> _targetWallLampObj;
    std::vector<engine::Ref<engine::GameObject>> _spawnedWalls;
    engine::MaterialPtr _originalWallOneMat;
    engine::MaterialPtr _wallOneBlueMat;
    engine::MaterialPtr _wallOneGreenMat;
    engine::MaterialPtr _wallOneGreenTwoMat;
    engine::MaterialPtr _wallOneMagentaMat;
    WallOneColor _newTargetColore = WallOneColor::GreenTwo;
    engine::MaterialPtr selectedWallOneMat;
    std::vector<engine::Ref<engine::GameObject>> _eyesDetected;
    std::vector<engine::Ref<engine::Light>> _allRoomRealtimeLights;

    void RemoveAllLampObjs();
    void RemoveTargetLampObj();
    void ChangeAllWallOneToWallThree();
    void ChangeTargetWallToWallThree();
    void ReactivateAllWallOne();
    void ChangeAllWallsOneMaterials();
    void PickARandomEyeAndActivateIt();
    void GrabAllLightsInChildren();

private:
    void ReplaceWithWallThree(engine::GameObject& wall);
    engine::MaterialPtr MaterialFor(WallOneColor color) const;
    static void SetActive(const engine::Ref<engine::GameObject>& object, bool active);
};

}  // namespace wendrimar
