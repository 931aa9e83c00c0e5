/*
 * Builds a playable scene of pick-ups and a closet, and gives tests short ways to run it and look
 * into it. The constructor registers the scenes and loads the gameplay one; that load calls Build,
 * which extends the run manager's test scene. The accessors search the current scene on each call,
 * so they still work after a reload, while references a test took before the reload belong to the
 * old scene.
 */
#pragma once

#include <string>
#include <vector>

#include "content/game_mixer.h"
#include "content/world_item_templates.h"
#include "engine/files/file_store.h"
#include "engine/files/preferences.h"
#include "engine/objects/application.h"
#include "engine/objects/game_object.h"
#include "engine/objects/scene_manager.h"
#include "engine/physics/capsule_collider.h"
#include "gameplay/gameplay_manager.h"
#include "gameplay/player_move_controller.h"
#include "gameplay/player_simple_inventory.h"
#include "gameplay/progress_save_data.h"
#include "interaction/hide_in_closet_controller.h"
#include "interaction/pickable_flashlight.h"
#include "interaction/pickable_key.h"
#include "interaction/pickable_key_cube.h"
#include "interaction/pickable_lighter.h"
#include "shared/mobile_rig_btns_refs.h"
#include "support/frames.h"
#include "support/run_test_scene.h"

namespace wendrimar::testing {

// The small run of the run manager's tests with the player's inventory and body, and one of each
// pick-up and a closet laid out in a row in front of the player, built from the hotel's
// templates. Loaded as "Gameplay", so reloads rebuild it as a death or a restart would.
struct WorldItemsWorld {
    // Seconds per frame; a test of timings may take a frame that divides them.
    double frame = 0.02;
    // Constant ids, so the flashlight and the lighter come back under the same ids each time the
    // scene is rebuilt.
    static constexpr const char* kFlashlightId = "FlashlightTest1";
    static constexpr const char* kLighterId = "LighterTest1";
    engine::Application app;

    WorldItemsWorld() {
        GameMixer::Setup(app);
        // Registered with an empty builder: the run can go to the main menu, and nothing is placed
        // there.
        app.scenes().Register(RunTestScene::kMainMenuScene, [](engine::Application&) {});
        // Build is static and works on the application it is handed, so this callback keeps no
        // pointer to the world object.
        app.scenes().Register(RunTestScene::kGameplayScene,
                              [](engine::Application& a) { Build(a); });
        // Has to follow both registrations, since loading looks the scene up by its name.
        Load();
    }

    static void Build(engine::Application& a) {
        // Comes first because the run manager and the player used below are made here.
        RunTestScene::Build(a, 6);
        GameplayManager& run = *a.FindObjectOfType<GameplayManager>(true);
        engine::GameObject& player = run._playerMoveController->gameObject();
        player.AddComponent<PlayerSimpleInventory>();
        auto& capsule = player.AddComponent<engine::CapsuleCollider>();
        // The controller is pointed at the capsule just added, so the two agree on which collider
        // is the player's body.
        run._playerMoveController->_characterCollider = engine::Ref<engine::Collider>(capsule);

        engine::GameObject& items = a.CreateGameObject("Items");
        // Parent of all that follows; Item builds its paths from the name "Items", so an object
        // placed elsewhere would not be found by it.
        engine::Transform* t = &items.transform();
        auto& flashlight = WorldItemTemplates::Flashlight(a, t, {0, 1, 2}, kFlashlightId);
        auto& lighter = WorldItemTemplates::Lighter(a, t, {1, 1, 2}, kLighterId);
        run._allGameFlashlights.emplace_back(flashlight);
        run._allGameLighters.emplace_back(lighter);
        WorldItemTemplates::GoldCoin(a, t, {2, 1, 2});
        WorldItemTemplates::Key(a, t, {3, 1, 2}, "goldKey1", true);
        engine::GameObject& kept =
            WorldItemTemplates::Key(a, t, {4, 1, 2}, "goldKey2", false).gameObject();
        // The new name gives this key a path of its own, "Items/Kept Key", so a test can tell it
        // from the first one. The second cube is renamed for the same reason.
        kept.SetName("Kept Key");
        WorldItemTemplates::KeyCube(a, t, {5, 1, 2}, KeyCubeColor::PurpleColor);
        engine::GameObject& second =
            WorldItemTemplates::KeyCube(a, t, {6, 1, 2}, KeyCubeColor::PurpleColor).gameObject();
        second.SetName("Second Key Cube");
        WorldItemTemplates::Closet(a, t, "Closet", {0, 0, 4}, {0, 0, -1});
    }

    void Load() {
        app.scenes().LoadScene(RunTestScene::kGameplayScene);
        // Lets two frames pass, so tests begin on a scene that has already been running.
        Frames(2);
    }
    void Frames(int count) {
        RunFrames(app, count, frame);
    }
    void RunFor(double seconds) {
        RunForGameTime(app, seconds, frame);
    }

    GameplayManager& run() { return *GameplayManager::Instance(app); }
    PlayerSimpleInventory& inventory() { return *PlayerSimpleInventory::Instance(app); }
    MobileRigBtnsRefs& hud() { return *run()._mobileRigBtnsRefs; }
    engine::Transform& player() { return run()._playerMoveController->transform(); }
    engine::GameObject* Item(const std::string& name) { return app.Find("Items/" + name); }
    template <class T>
    T& Get(const std::string& name) {
        // Neither the object nor the component is checked, so the name must belong to an item
        // still in the scene that carries a T. Use Item where the object may be gone.
        return *Item(name)->GetComponent<T>();
    }
    HideInClosetController& closet() { return Get<HideInClosetController>("Closet"); }
    // Returns copies of the texts, which stay valid when the trace is cleared or grows.
    std::vector<std::string> Traced(const std::string& kind) const {
        std::vector<std::string> texts;
        for (const auto& e : app.trace().EventsOfKind(kind)) texts.push_back(e.text);
        return texts;
    }
};

}  // namespace wendrimar::testing
