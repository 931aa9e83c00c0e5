/*
 * Pins down what the inventory promises: it holds shared item records in the order they came,
 * refuses a second record with a held id, and looks ids up by exact text. Removal has two forms,
 * one by id and one by record, and they treat a lookalike differently. The fixture tests share one
 * bare player object, while the slide sound and scene reload tests build their own application
 * because each needs a different setup.
 */
#include "gameplay/player_simple_inventory.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/objects/application.h"
#include "engine/objects/game_object.h"
#include "engine/objects/scene_manager.h"

namespace wendrimar {
namespace {

// Makes a new record on each call, so two items with the same id are still unequal: shared
// pointers compare by address. The tests use this to tell the first record from a lookalike.
ItemDataPtr Item(const char* id) {
    return std::make_shared<ItemData>(ItemData{id, true});
}

struct PlayerSimpleInventoryTest : ::testing::Test {
    engine::Application app;
    // Initialised from app, so app has to stay declared above it; members are built in declaration
    // order.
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
    // Same id as red but a different record, so only an id comparison refuses it. The next two
    // calls repeat the very same record and pass null; neither may add an entry.
    inventory.AddItemToInventory(redAgain);
    inventory.AddItemToInventory(red);
    inventory.AddItemToInventory(nullptr);
    EXPECT_EQ(Held(), (std::vector<ItemDataPtr>{red, key}));
    EXPECT_EQ(inventory.CheckIfItemInInventory("KeyCubeRedColor"), red);  // the first stays
}

TEST_F(PlayerSimpleInventoryTest, IdsAreComparedExactly) {
    inventory.AddItemToInventory(Item("KeyCubeRedColor"));
    // A near miss for each looser comparison: ignoring case, trimming spaces, matching a prefix,
    // and the empty id.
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
    // The lookalike shares its id with the held key, so a removal that compared ids would wrongly
    // empty the inventory here.
    inventory.removeItemFromInventory(lookalike);
    inventory.removeItemFromInventory(Item("Key_Room99"));
    // The type is spelled out so that the overload taking a record is chosen, not the one taking
    // an id.
    inventory.removeItemFromInventory(ItemDataPtr{});
    EXPECT_EQ(Held(), (std::vector<ItemDataPtr>{key}));

    inventory.removeItemFromInventory(key);
    EXPECT_TRUE(Held().empty());
}

TEST(PlayerSimpleInventorySlideTest, SlidingPlaysTheSlideSoundOnlyWhenOneIsThere) {
    enum class Sound { Set, Unset, Destroyed };
    struct Case {
        Sound sound;
        bool plays;
    };
    for (const Case& c : {Case{Sound::Set, true}, Case{Sound::Unset, false},
                          Case{Sound::Destroyed, false}}) {
        SCOPED_TRACE(static_cast<int>(c.sound));
        engine::Application app;
        app.trace().SetKeepEvents(true);
        engine::GameObject& player = app.CreateGameObject("Player");
        auto& inventory = player.AddComponent<PlayerSimpleInventory>();
        engine::GameObject& sfx = app.CreateGameObject("Slide Sfx", &player.transform());
        auto& source = sfx.AddComponent<engine::AudioSource>();
        // A sound started on awake would add to the event count checked below and hide whether the
        // slide itself played.
        source.SetPlayOnAwake(false);
        source.SetClip(engine::AudioClip("Slide", 1.0f));
        if (c.sound != Sound::Unset)
            inventory._playerSlideSfxPlayer = engine::Ref<engine::AudioSource>(source);
        if (c.sound == Sound::Destroyed) app.Destroy(sfx);
        inventory.AddItemToInventory(Item("goldKey1"));
        app.RunFrame(1.0 / 60);

        inventory.PlayerSlidingSFX();
        EXPECT_EQ(app.trace().EventsOfKind("sound").size(), c.plays ? 1u : 0u);
        // After the destroy, source is a plain reference to a component that is gone, so it may be
        // read only in the other two cases.
        if (c.sound != Sound::Destroyed) {
            EXPECT_EQ(source.isPlaying(), c.plays);
        }
        EXPECT_TRUE(inventory.IsItemInInventory("goldKey1"));  // the pockets are untouched
    }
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

    // The raw pointer cannot tell whether its object still lives, but the Ref turns false once the
    // component is destroyed. Comparing the addresses of first and second would prove nothing,
    // since memory can be reused.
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
