/*
 * Swaps wall pieces for instances of a template, recolours them, and switches on decals found
 * among their children. The swaps hide the old walls and lamps and record each replacement in a
 * shared list, which the restore operation later walks to destroy them. Every operation works
 * through scene references that may be empty, and skips those that are.
 */
#include "ui/wall_one_reskinner.h"

#include <algorithm>

#include "engine/maths/random.h"
#include "engine/objects/application.h"
#include "engine/objects/game_object.h"
#include "engine/objects/transform.h"
#include "engine/scene/light.h"
#include "engine/scene/renderer.h"

namespace wendrimar {

void WallOneReskinner::RemoveAllLampObjs() {
    for (const auto& lamp : _wallLampObjs) SetActive(lamp, false);
}

void WallOneReskinner::RemoveTargetLampObj() {
    SetActive(_targetWallLampObj, false);
}

void WallOneReskinner::ChangeAllWallOneToWallThree() {
    RemoveAllLampObjs();
    for (const auto& wall : _wallOneObjs)
        if (engine::GameObject* w = wall.Get()) ReplaceWithWallThree(*w);
}

void WallOneReskinner::ChangeTargetWallToWallThree() {
    RemoveTargetLampObj();
    if (engine::GameObject* wall = _targetWallOneObj.Get()) ReplaceWithWallThree(*wall);
}

// Undoes the swaps, single ones included, since both kinds record their replacements in the same
// list. A wall or lamp swapped through the target fields comes back only if the full lists hold it
// too.
void WallOneReskinner::ReactivateAllWallOne() {
    for (const auto& spawned : _spawnedWalls)
        if (engine::GameObject* wall = spawned.Get()) App().Destroy(*wall);
    for (const auto& lamp : _wallLampObjs) SetActive(lamp, true);
    for (const auto& wall : _wallOneObjs) SetActive(wall, true);
}

void WallOneReskinner::ChangeAllWallsOneMaterials() {
    selectedWallOneMat = MaterialFor(_newTargetColore);
    for (const auto& wall : _wallOneObjs) {
        engine::GameObject* w = wall.Get();
        if (w == nullptr) continue;
        // Only the first two direct children are recoloured, whatever else the wall holds; the
        // minimum keeps GetChild in range, so a wall with one child gets one pass and a childless
        // wall none.
        for (int i = 0; i < std::min(2, w->transform().childCount()); ++i)
            if (auto* renderer =
                    w->transform().GetChild(i)->gameObject().GetComponent<engine::Renderer>())
                renderer->SetSharedMaterial(selectedWallOneMat);
    }
}

void WallOneReskinner::PickARandomEyeAndActivateIt() {
    for (const auto& wall : _wallOneObjs) {
        engine::GameObject* w = wall.Get();
        if (w == nullptr) continue;
        // The wall's own children only: a decal deeper down belongs to one of its parts.
        engine::Transform& t = w->transform();
        for (int i = 0; i < t.childCount(); ++i)
            if (engine::GameObject& child = t.GetChild(i)->gameObject(); child.name() == kEyesQuadName)
                _eyesDetected.emplace_back(child);
        // The list is never emptied: a later wall's draw may light eyes of an earlier one.
        if (_eyesDetected.empty()) continue;
        const int pick = App().random().Range(0, static_cast<int>(_eyesDetected.size()));
        SetActive(_eyesDetected[static_cast<std::size_t>(pick)], true);
    }
}

void WallOneReskinner::GrabAllLightsInChildren() {
    // A filled list is kept as it is, so a repeated call adds no duplicates; lights added later
    // are picked up only once the list has been emptied.
    if (!_allRoomRealtimeLights.empty()) return;
    for (engine::Light* light : gameObject().GetComponentsInChildren<engine::Light>())
        if (light->gameObject().name() == kRealtimeLightName)
            _allRoomRealtimeLights.emplace_back(*light);
}

void WallOneReskinner::ReplaceWithWallThree(engine::GameObject& wall) {
    if (!_wallThreePrefab) return;
    engine::Transform& from = wall.transform();
    engine::GameObject& replacement = App().Instantiate(_wallThreePrefab, from.parent());
    // The replacement has the same parent as the old wall, so copying local values is enough to
    // give it the same place, rotation and scale.
    replacement.transform().SetLocalPosition(from.localPosition());
    replacement.transform().SetLocalEulerAngles(from.localEulerAngles());
    replacement.transform().SetLocalScale(from.localScale());
    // Hidden rather than destroyed, so that ReactivateAllWallOne can show it again.
    wall.SetActive(false);
    _spawnedWalls.emplace_back(replacement);
}

engine::MaterialPtr WallOneReskinner::MaterialFor(WallOneColor color) const {
    switch (color) {
        case WallOneColor::Original:
            return _originalWallOneMat;
        case WallOneColor::Blue:
            return _wallOneBlueMat;
        case WallOneColor::Green:
            return _wallOneGreenMat;
        case WallOneColor::GreenTwo:
            return _wallOneGreenTwoMat;
        case WallOneColor::Magenta:
            return _wallOneMagentaMat;
    }
    // Reached only by a value outside the enumerators, which falls back to the original material.
    return _originalWallOneMat;
}

void WallOneReskinner::SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* go = object.Get()) go->SetActive(active);
}

}  // namespace wendrimar
