#pragma once

#include <functional>
#include <string>

#include "engine/maths/vector3.h"
#include "engine/navigation/navigation_system.h"
#include "engine/objects/application.h"
#include "engine/objects/scene_manager.h"
#include "engine/physics/box_collider.h"

namespace engine::testing {

// Two rooms of 8 x 8 m side by side, A (x 0..8) and B (x 8.2..16.2), with a 1.2 m doorway in
// the wall between them (z 3.4..4.6) and a door leaf standing in it. Room B starts switched
// off, as the rooms ahead do in the hotel. A small floor island (x 20..23, z 2..6) lies 3.8 m
// beyond room B, out of reach. Floors are on the ground layer and their tops lie at y = 0.
struct NavTestScene {
    static constexpr int kGround = 8;
    static constexpr int kInteractable = 6;
    static constexpr float kWallX = 8.1f;  // the middle of the dividing wall
    static constexpr float kDoorLow = 3.4f;
    static constexpr float kDoorHigh = 4.6f;
    static constexpr const char* kName = "Two Rooms";

    static GameObject& Box(Application& app, Transform* parent, const std::string& name,
                           Vector3 min, Vector3 max, int layer = 0) {
        GameObject& go = app.CreateGameObject(name, parent);
        go.SetLayer(layer);
        go.transform().SetPosition((min + max) * 0.5f);
        go.AddComponent<BoxCollider>().SetSize(max - min);
        return go;
    }

    // `door` may change the door leaf before the scene is finished (untag it, make it a
    // trigger...); by default it is tagged "Interactable" and so left out of the mesh.
    static void Build(Application& app, const std::function<void(GameObject&)>& door = {}) {
        app.navigation().SetWalkableLayers(LayerMask::FromLayers({kGround}));
        app.navigation().SetLeftOutTag("Interactable");
        GameObject& roomA = app.CreateGameObject("Room A");
        Box(app, &roomA.transform(), "Floor", {0, -0.2f, 0}, {kWallX, 0, 8}, kGround);
        Box(app, &roomA.transform(), "Wall South", {8, 0, 0}, {8.2f, 3, kDoorLow});
        Box(app, &roomA.transform(), "Wall North", {8, 0, kDoorHigh}, {8.2f, 3, 8});
        Box(app, &roomA.transform(), "Lintel", {8, 2.1f, kDoorLow}, {8.2f, 3, kDoorHigh});
        GameObject& hinge = app.CreateGameObject("Door Hinge", &roomA.transform());
        GameObject& leaf = Box(app, &hinge.transform(), "Door", {8.05f, 0, kDoorLow},
                               {8.15f, 2.1f, kDoorHigh}, kInteractable);
        leaf.SetTag("Interactable");
        if (door) door(leaf);

        // A trigger over both rooms: it reports where the player is and must not block.
        GameObject& volume = Box(app, nullptr, "Volume", {0, 0, 0}, {16.2f, 3, 8});
        volume.GetComponent<BoxCollider>()->SetIsTrigger(true);

        GameObject& roomB = app.CreateGameObject("Room B");
        Box(app, &roomB.transform(), "Floor", {kWallX, -0.2f, 0}, {16.2f, 0, 8}, kGround);
        Box(app, &roomB.transform(), "Island", {20, -0.2f, 2}, {23, 0, 6}, kGround);
        roomB.SetActive(false);
    }

    static void Register(Application& app, const std::function<void(GameObject&)>& door = {}) {
        app.scenes().Register(kName, [door](Application& a) { Build(a, door); });
    }
};

}  // namespace engine::testing
