#include "gameplay/player_simple_inventory.h"

#include <gtest/gtest.h>

#include "engine/objects/application.h"

namespace wendrimar {
namespace {

ItemDataPtr Item(const char* id) {
    return std::make_shared<ItemData>(ItemData{id, true});
}

struct PlayerSimpleInventoryTest : ::testing::Test {
    engine::Application app;
    PlayerSimpleInventory& inventory =
        app.CreateGameObject("Player").AddComponent<PlayerSimpleInventory>();

    std::vector<ItemDataPtr> Held() const { return inventory.inventoryItems(); }
};

TEST_F(PlayerSimpleInventoryTest, RefusesASecondItemWithAHeldId) {
    ItemDataPtr red = Item("KeyCubeRedColor");
    ItemDataPtr key = Item("Key_Room12");
    ItemDataPtr redAgain = Item("KeyCubeRedColor");
    inventory.AddItemToInventory(red);
    inventory.AddItemToInventory(key);
    inventory.AddItemToInventory(redAgain);
    inventory.AddItemToInventory(red);
    inventory.AddItemToInventory(nullptr);
    EXPECT_EQ(Held(), (std::vector<ItemDataPtr>{red, key}));
    EXPECT_EQ(inventory.CheckIfItemInInventory("KeyCubeRedColor"), red);  // the first stays
}

TEST_F(PlayerSimpleInventoryTest, IdsAreComparedExactly) {
    inventory.AddItemToInventory(Item("KeyCubeRedColor"));
    for (const char* other : {"keycuberedcolor", "KeyCubeRedColor ", "KeyCubeRed", ""}) {
        EXPECT_FALSE(inventory.IsItemInInventory(other)) << '"' << other << '"';
        EXPECT_EQ(inventory.CheckIfItemInInventory(other), nullptr);
    }
    EXPECT_TRUE(inventory.IsItemInInventory("KeyCubeRedColor"));
}

TEST_F(PlayerSimpleInventoryTest, RemovesByIdTheHeldRecord) {
    ItemDataPtr blue = Item("KeyCubeBlueColor");
    ItemDataPtr green = Item("KeyCubeGreenColor");
    inventory.AddItemToInventory(blue);
    inventory.AddItemToInventory(green);
    inventory.removeItemFromInventory("KeyCubePinkColor");  // not held: nothing changes
    EXPECT_EQ(Held(), (std::vector<ItemDataPtr>{blue, green}));
    inventory.removeItemFromInventory("KeyCubeBlueColor");
    EXPECT_EQ(Held(), (std::vector<ItemDataPtr>{green}));
}

TEST_F(PlayerSimpleInventoryTest, RemovesByRecordOnlyTheVeryRecordHeld) {
    ItemDataPtr key = Item("Key_Room12");
    inventory.AddItemToInventory(key);

    ItemDataPtr lookalike = Item("Key_Room12");
    inventory.removeItemFromInventory(lookalike);
    inventory.removeItemFromInventory(Item("Key_Room99"));
    inventory.removeItemFromInventory(ItemDataPtr{});
    EXPECT_EQ(Held(), (std::vector<ItemDataPtr>{key}));

    inventory.removeItemFromInventory(key);
    EXPECT_TRUE(Held().empty());
}

TEST_F(PlayerSimpleInventoryTest, SlidingWithoutASoundSetIsHarmless) {
    inventory.PlayerSlidingSFX();
    SUCCEED();
}

TEST(PlayerSimpleInventorySceneTest, AReloadStartsWithEmptyPocketsAndANewInstance) {
    engine::Application app;
    app.scenes().Register("Gameplay", [](engine::Application& a) {
        a.CreateGameObject("Player").AddComponent<PlayerSimpleInventory>();
    });
    EXPECT_EQ(PlayerSimpleInventory::Instance(app), nullptr);
    app.scenes().LoadScene("Gameplay");
    app.RunFrame(1.0 / 60);
    PlayerSimpleInventory* first = PlayerSimpleInventory::Instance(app);
    ASSERT_NE(first, nullptr);
    first->AddItemToInventory(Item("KeyCubeCyanColor"));

    // A second inventory in the same scene leaves the first in charge.
    app.CreateGameObject("Stray").AddComponent<PlayerSimpleInventory>();
    EXPECT_EQ(PlayerSimpleInventory::Instance(app), first);

    engine::Ref<PlayerSimpleInventory> firstRef(first);
    app.scenes().ReloadActiveScene();
    app.RunFrame(1.0 / 60);
    EXPECT_FALSE(firstRef);
    PlayerSimpleInventory* second = PlayerSimpleInventory::Instance(app);
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(second->IsItemInInventory("KeyCubeCyanColor"));
}

}  // namespace
}  // namespace wendrimar
