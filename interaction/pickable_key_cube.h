#pragma once

#include <string>

#include "engine/objects/ref.h"
#include "interaction/key_cube_color.h"
#include "interaction/pickable_item.h"

namespace engine {
class GameObject;
class ParticleEffect;
}  // namespace engine

namespace wendrimar {

// One of the library's coloured key cubes: it goes into the inventory as "KeyCube" and its
// colour's name, for the exit panel to take. A cube of a colour already held still vanishes,
// but the inventory keeps only the first.
class PickableKeyCube final : public PickableItem {
public:
    static constexpr const char* kPrompt = "Pick The Key Cube";

    // Scene values.
    KeyCubeColor _cubeColor = KeyCubeColor::RedColor;
    engine::Ref<engine::GameObject> _tutoCanvasObj;         // may be none
    engine::Ref<engine::ParticleEffect> _fairiesVfxSystem;  // may be none
    bool _fairiesVfxIsON = false;

    KeyCubeColor CubeColor() const { return _cubeColor; }
    bool IsFairiesVFXOn() const { return _fairiesVfxIsON; }

    std::string GetHelpingDescription() const override { return kPrompt; }
    void InteractWithObject() override;

    // The player earned the key-cube help: the cube sparkles, once.
    void ActivateFairiesVfxSystem();

private:
    // Tells the library room that one cube fewer lies about.
    void ReportCubeTakenToLibrary();
};

}  // namespace wendrimar
