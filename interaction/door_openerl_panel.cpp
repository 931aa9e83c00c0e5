/*
 * Moves key cubes from the player's inventory into the panel, one per use, and opens the exit door
 * after the last. FirstHeldColor picks the cube, and its colour's number is the slot that indexes
 * the templates, the positions and placedCubes alike. The number of templates decides how many
 * cubes are needed.
 */
#include "interaction/door_openerl_panel.h"

#include <optional>

#include "engine/objects/application.h"
#include "engine/objects/game_object.h"
#include "engine/objects/transform.h"
#include "engine/scene/highlight_effect.h"
#include "gameplay/player_simple_inventory.h"
#include "interaction/rotating_door.h"

namespace wendrimar {

engine::Ref<engine::GameObject> DoorOpenerlPanel::PlacedCube(KeyCubeColor color) const {
    // placedCubes grows only as cubes are set, so a slot past its end is simply still empty and
    // gives an empty handle.
    const auto slot = static_cast<std::size_t>(color);
    return slot < placedCubes.size() ? placedCubes[slot] : engine::Ref<engine::GameObject>();
}

bool DoorOpenerlPanel::CanBeInteractedWith() const {
    holdsAnyKeyCube = FirstHeldColor().has_value();
    return holdsAnyKeyCube && !allKeyCubesPlaced;
}

std::string DoorOpenerlPanel::GetSpecialMsgWhenNotInteractable() const {
    return allKeyCubesPlaced ? std::string() : std::string(kMissingCubesMessage);
}

bool DoorOpenerlPanel::HasSpecialEffectsOnHovering() const {
    return !_hightLightEffects.empty() && !allKeyCubesPlaced;
}

void DoorOpenerlPanel::OnHoveringOverObjectStarted() { SetHighlights(true); }

void DoorOpenerlPanel::OnHoveringOverObjectEnded() { SetHighlights(false); }

void DoorOpenerlPanel::InteractWithObject() {
    // Without a cube in hand there is nothing to set (the controller only offers the use while
    // one is held, but a scene event may still call here).
    std::optional<KeyCubeColor> held = FirstHeldColor();
    if (!held || allKeyCubesPlaced) return;
    const auto slot = static_cast<std::size_t>(*held);
    // Leaves before anything has changed: the cube stays in the inventory and the count stands.
    if (slot >= _keyCubesPrefabs.size() || !_keyCubesPrefabs[slot]) {
        App().log().Warning(gameObject().Path() + ": no cube template for slot " +
                            std::to_string(slot));
        return;
    }

    engine::GameObject& cube = App().Instantiate(_keyCubesPrefabs[slot], &transform());
    cube.transform().SetLocalScale({_keyCubeLocalScale, _keyCubeLocalScale, _keyCubeLocalScale});
    // Position, like scale and rotation, is local to the panel, the cube's parent. A slot without
    // a listed position keeps the one its template gave it.
    if (slot < _keyCubesLocalPositions.size())
        cube.transform().SetLocalPosition(_keyCubesLocalPositions[slot]);
    cube.transform().SetLocalEulerAngles(_keyCubesLocalRotation);
    // Cubes can arrive in any order: if slot 1 is filled first, the list grows to 2 and slot 0
    // holds an empty handle.
    if (placedCubes.size() <= slot) placedCubes.resize(slot + 1);
    placedCubes[slot] = engine::Ref<engine::GameObject>(cube);

    if (PlayerSimpleInventory* inventory = PlayerSimpleInventory::Instance(App()))
        inventory->removeItemFromInventory(KeyCubeItemId(*held));

    ++placedKeyCubesCount;
    // With three templates, the third placement makes this true.
    allKeyCubesPlaced = placedKeyCubesCount == static_cast<int>(_keyCubesPrefabs.size());
    if (!allKeyCubesPlaced) return;
    SetHighlights(false);
    if (RotatingDoor* door = _libraryExitDoor.Get()) {
        // The lock comes off first, so that the use on the next line meets an unlocked door.
        door->SetDoorIsLocked(false);
        door->InteractWithObject();
    }
}

std::optional<KeyCubeColor> DoorOpenerlPanel::FirstHeldColor() const {
    const PlayerSimpleInventory* inventory = PlayerSimpleInventory::Instance(App());
    if (inventory == nullptr) return std::nullopt;
    // Lowest number wins: with the cubes numbered 1 and 3 in hand it returns 1, and 3 only once 1
    // has left the inventory.
    for (int value = 0; value < kKeyCubeColorCount; ++value) {
        const auto color = static_cast<KeyCubeColor>(value);
        if (inventory->IsItemInInventory(KeyCubeItemId(color))) return color;
    }
    return std::nullopt;
}

void DoorOpenerlPanel::SetHighlights(bool on) {
    for (const auto& effect : _hightLightEffects)
        if (engine::HighlightEffect* e = effect.Get()) e->SetHighlighted(on);
}

}  // namespace wendrimar
