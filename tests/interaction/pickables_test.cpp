// The five pick-ups, the coin shelf's spawner and the key-cube sparkles.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/scene/particle_effect.h"
#include "engine/widgets/text.h"
#include "gameplay/gameplay_manager_test_support.h"
#include "interaction/pickable_gold_coin.h"
#include "interaction/pickable_item.h"
#include "interaction/pickable_key.h"
#include "interaction/pickable_key_cube.h"
#include "interaction/shelf_coin_spawner.h"
#include "world_items_test_world.h"

namespace wendrimar::testing {
namespace {

// One row of the pick-up table: the scene object to use, the prompt it must show, a check that its
// effect reached prefs, HUD or inventory, and whether the object is removed afterwards.
struct PickUpCase {
    const char* item;
    const char* prompt;
    std::function<bool(WorldItemsWorld&)> effect;
    // False for an item that is hidden when taken but stays in the scene.
    bool destroyed;
};

TEST(PickablesTest, EachPickUpVanishesAtOncePassesItsEffectOnAndGoesAway) {
    const PickUpCase cases[] = {
        {"Flashlight", "Pick The Flashlight",
         [](WorldItemsWorld& w) {
             // Taking a light leaves two traces: the count goes up to 1, and a key for this
             // particular light is stored. The reload test below relies on the second one.
             return w.app.prefs().GetInt(LightPower::kFlashlightCountKey) == 1 &&
                    w.app.prefs().HasKey(WorldItemsWorld::kFlashlightId);
         },
         true},
        {"Lighter", "Pick The Lighter",
         [](WorldItemsWorld& w) {
             return w.app.prefs().GetInt(LightPower::kLighterCountKey) == 1 &&
                    w.app.prefs().HasKey(WorldItemsWorld::kLighterId);
         },
         true},
        {"Gold Coin", "Pick The Coin",
         [](WorldItemsWorld& w) {
             // Checks the stored count and the HUD text together, so a coin that is saved but not
             // displayed fails too.
             return w.app.prefs().GetInt(GameplayManager::kCoinsKey) == 1 &&
                    w.hud()._coinsCounterTxtSpot->text() == "1";
         },
         true},
        {"Key", "Pick The Key",
         [](WorldItemsWorld& w) { return w.inventory().IsItemInInventory("goldKey1"); }, true},
        {"Kept Key", "Pick The Key",
         [](WorldItemsWorld& w) { return w.inventory().IsItemInInventory("goldKey2"); }, false},
        {"Key Cube", "Pick The Key Cube",
         [](WorldItemsWorld& w) { return w.inventory().IsItemInInventory("KeyCubePurpleColor"); },
         true},
    };
    for (const PickUpCase& c : cases) {
        SCOPED_TRACE(c.item);
        // A new world for each row keeps counts and inventory from carrying over; the coin row,
        // for one, expects a total of exactly 1.
        WorldItemsWorld w;
        PickableItem& item = w.Get<PickableItem>(c.item);
        EXPECT_EQ(item.GetHelpingDescription(), c.prompt);
        EXPECT_TRUE(item.ItemIsShown());
        EXPECT_TRUE(item.HasSpecialEffectsOnHovering());

        item.InteractWithObject();
        // No frame has run since the use, so hiding, untagging and the effect must all happen
        // inside InteractWithObject itself.
        EXPECT_FALSE(item.ItemIsShown());
        EXPECT_EQ(item.gameObject().tag(), tags::kUntagged);
        EXPECT_TRUE(c.effect(w));

        // The two runs bracket the removal delay: 1.46 s is just short of 1.5 s, and 1.46 + 0.06 =
        // 1.52 s is just past it.
        w.RunFor(1.46);
        EXPECT_NE(w.Item(c.item), nullptr) << "still there just before 1.5 s";
        w.RunFor(0.06);
        // Compares two booleans, so one line serves both outcomes: a destroyed item must look up
        // as null, and the kept key must still be found.
        EXPECT_EQ(w.Item(c.item) == nullptr, c.destroyed);
        // Looks again three seconds later, so a kept item that was merely removed late would be
        // caught.
        w.RunFor(3.0);
        EXPECT_EQ(w.Item(c.item) == nullptr, c.destroyed);
    }
}

TEST(PickablesTest, TakenLightsStayGoneAfterACheckpointReloadAndComeBackAfterAFreshStart) {
    WorldItemsWorld w;
    w.Get<PickableItem>("Flashlight").InteractWithObject();
    w.Get<PickableItem>("Lighter").InteractWithObject();
    // Runs past the 1.5 s removal, so the lights are really gone from the old scene before it is
    // loaded again.
    w.RunFor(2.0);

    // A death after a checkpoint: the scene comes back, the taken lights do not.
    w.app.files().WriteText(kProgressFile, SaveUpTo(5, 5).ToText());
    w.Load();
    EXPECT_TRUE(w.app.prefs().HasKey(WorldItemsWorld::kFlashlightId));
    for (const char* name : {"Flashlight", "Lighter"}) {
        SCOPED_TRACE(name);
        // The loaded scene contains the object again. What keeps the light taken is that it is not
        // shown, so the two conditions are checked separately.
        ASSERT_NE(w.Item(name), nullptr);
        EXPECT_FALSE(w.Get<PickableItem>(name).ItemIsShown());
    }

    // No checkpoint: the run starts from scratch and lays them out again.
    w.app.files().Delete(kProgressFile);
    // With no progress file, the same load must also drop the stored light keys. If they stayed,
    // the lights would be hidden in the new run as well.
    w.Load();
    for (const char* name : {"Flashlight", "Lighter"}) {
        SCOPED_TRACE(name);
        // Items are looked up by name again after each load, since the objects found earlier
        // belonged to the previous scene.
        EXPECT_TRUE(w.Get<PickableItem>(name).ItemIsShown());
    }
    EXPECT_FALSE(w.app.prefs().HasKey(WorldItemsWorld::kFlashlightId));
    EXPECT_FALSE(w.app.prefs().HasKey(WorldItemsWorld::kLighterId));
}

TEST(PickablesTest, ASecondCubeOfAHeldColourAddsNothingButStillVanishes) {
    WorldItemsWorld w;
    w.Get<PickableItem>("Key Cube").InteractWithObject();
    auto& second = w.Get<PickableItem>("Second Key Cube");
    second.InteractWithObject();
    EXPECT_FALSE(second.ItemIsShown());
    // The inventory holds one entry per colour: the second purple cube is traced as already held
    // and leaves the size at 1.
    EXPECT_EQ(w.inventory().inventoryItems().size(), 1u);
    EXPECT_EQ(w.Traced("item"), (std::vector<std::string>{"added KeyCubePurpleColor",
                                                          "already held KeyCubePurpleColor"}));
}

TEST(PickablesTest, TheSparklesPlayOnceAndGoWithTheCube) {
    WorldItemsWorld w;
    auto& cube = w.Get<PickableKeyCube>("Key Cube");
    cube.ActivateFairiesVfxSystem();
    // The repeated call must do nothing: the trace below holds one particles event, not two.
    cube.ActivateFairiesVfxSystem();
    EXPECT_TRUE(cube.IsFairiesVFXOn());
    EXPECT_TRUE(cube._fairiesVfxSystem->isPlaying());
    EXPECT_EQ(w.Traced("particles").size(), 1u);

    cube.InteractWithObject();
    // One frame is far less than the cube's own 1.5 s delay, so the cube is still alive here and
    // its reference can be used to look at the sparkles.
    w.Frames(1);
    EXPECT_FALSE(cube._fairiesVfxSystem) << "the sparkles go at once, not with the cube";
}

TEST(PickablesTest, EachSpawnPlacesAnotherCoinAtTheSameSpot) {
    WorldItemsWorld w;
    engine::GameObject& spot = w.app.CreateGameObject("Spot");
    spot.transform().SetPosition({0, 1, 3});
    // The spot is scaled on purpose. A coin parented under it multiplies its local scale by this
    // one, and the product has to come out as 1.
    spot.transform().SetLocalScale(engine::Vector3::one() * WorldItemTemplates::kCoinSpotScale);
    auto& spawner = spot.AddComponent<ShelfCoinSpawner>();
    EXPECT_EQ(spawner.SpawnCoin(), nullptr) << "no template: nothing placed";
    // The return type is spelled out because a deduced one would drop the reference and return the
    // game object by value.
    spawner._coinPrefab = [](engine::Application& a, engine::Transform* p) -> engine::GameObject& {
        return WorldItemTemplates::GoldCoin(a, p);
    };
    engine::GameObject* first = spawner.SpawnCoin();
    engine::GameObject* second = spawner.SpawnCoin();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // Two separate objects at one position: a second spawn neither reuses nor shifts the first
    // coin.
    EXPECT_NE(first, second);
    const engine::Vector3 a = first->transform().position();
    const engine::Vector3 b = second->transform().position();
    EXPECT_LT((a - b).magnitude(), 1e-5f);
    // The spawner's tiny local values come out at the coin's real size and close to the spot.
    EXPECT_NEAR(first->transform().lossyScale().x, 1.0f, 1e-4f);
    EXPECT_LT((a - spot.transform().position()).magnitude(), 0.1f);
    EXPECT_NE(first->GetComponent<PickableGoldCoin>(), nullptr);
}

}  // namespace
}  // namespace wendrimar::testing
