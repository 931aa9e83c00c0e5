#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/maths/vector3.h"
#include "engine/objects/ref.h"
#include "interaction/key_cube_color.h"
#include "interaction/simple_interactable.h"

namespace engine {
class Application;
class GameObject;
class HighlightEffect;
class Transform;
}  // namespace engine

namespace wendrimar {

class RotatingDoor;

// The panel beside the big library's exit. Each use takes one held key cube out of the
// inventory (red first, then blue, yellow, green, pink, cyan, orange, purple) and sets a copy of
// it into that colour's slot; when every slot is filled the panel unlocks the exit door and
// swings it open. Done is final: the panel is no longer usable, shows no outline and under the
// look ray only the crosshair with an empty message.
class DoorOpenerlPanel : public SimpleInteractable {
public:
    // A cube to set into a slot: builds a fresh object under the given parent.
    using CubeTemplate = std::function<engine::GameObject&(engine::Application&, engine::Transform*)>;
    using KeyCubeColor = wendrimar::KeyCubeColor;

    static constexpr const char* kPrompt = "Set up Key Cube";
    static constexpr const char* kMissingCubesMessage = "You Need To Find All Colored Key Cubes";

    // Scene values.
    std::vector<engine::Ref<engine::HighlightEffect>> _hightLightEffects;
    std::vector<CubeTemplate> _keyCubesPrefabs;  // by colour; as many as the cubes needed
    std::vector<engine::Vector3> _keyCubesLocalPositions;  // by colour
    engine::Vector3 _keyCubesLocalRotation;                // Euler degrees, for every cube
    float _keyCubeLocalScale = 1.0f;
    engine::Ref<RotatingDoor> _libraryExitDoor;

    // State.
    mutable bool holdsAnyKeyCube = false;  // what the last inventory test found
    bool allKeyCubesPlaced = false;
    int placedKeyCubesCount = 0;

    bool AllKeyCubesPlaced() const { return allKeyCubesPlaced; }
    int PlacedKeyCubesCount() const { return placedKeyCubesCount; }
    // The cube set into a colour's slot, once it is there.
    engine::Ref<engine::GameObject> PlacedCube(KeyCubeColor color) const;

    // What the interaction controller asks.
    std::string GetHelpingDescription() const override { return kPrompt; }
    bool CanBeInteractedWith() const override;
    bool HasSpecialMsgWhenCannotInteract() const override { return true; }
    std::string GetSpecialMsgWhenNotInteractable() const override;
    bool HasSpecialEffectsOnHovering() const override;
    void OnHoveringOverObjectStarted() override;
    void OnHoveringOverObjectEnded() override;
    // Sets the first held cube, in colour order, into its slot.
    void InteractWithObject() override;

private:
    // The first colour whose cube the player holds.
    std::optional<KeyCubeColor> FirstHeldColor() const;
    void SetHighlights(bool on);

    std::vector<engine::Ref<engine::GameObject>> placedCubes;  // by colour
};

}  // namespace wendrimar
