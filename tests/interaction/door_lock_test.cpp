// The door lock and the lever, seen through the interaction controller the way the player meets
// them.
#include "interaction/door_lock.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/objects/transform.h"
#include "engine/scene/renderer.h"
#include "engine/widgets/button.h"
#include "engine/widgets/input.h"
#include "engine/widgets/text.h"
#include "interaction/door_opener_shifter.h"
#include "interaction/interact_controller.h"
#include "interaction/rotating_door.h"
#include "interaction/translating_door.h"
#include "support/rooms_test_scene.h"
#include "world_items_test_world.h"

namespace wendrimar::testing {
namespace {

const engine::Vector3 kEye{10.0f, 1.5f, 0.0f};

struct LockTest : ::testing::Test {
    // Comes first because the door, the lock and the rig are all built into its app.
    WorldItemsWorld w;
    RotatingDoor* door = nullptr;
    DoorLock* lock = nullptr;
    RoomsTestScene::Rig rig;
    int unlockedEvents = 0;

    LockTest() {
        w.app.BeginBuild();
        door = &RoomsTestScene::BuildRotatingDoor(w.app, "Door", nullptr, {9.5f, 0.0f, 1.0f});
        lock = &WorldItemTemplates::Lock(w.app, door->transform(), {0.5f, 1.5f, -0.1f}, "goldKey1",
                                         false);
        lock->_onUnlockCallback.AddListener(*lock, [this] { ++unlockedEvents; });
        w.app.EndBuild();
        rig = RoomsTestScene::BuildRig(w.app, kEye);
        // Lets the controller find the lock in view, so the test bodies begin with the player
        // already looking at it.
        w.Frames(2);
    }

    void GiveKey(const std::string& id) {
        auto key = std::make_shared<ItemData>();
        key->itemUniqueID = id;
        w.inventory().AddItemToInventory(key);
    }
    bool PanelShown() { return w.hud()._doorLockedPanel->activeSelf(); }
    std::string Prompt() { return rig.prompt->text(); }
    bool UseShown() { return rig.useButton->activeSelf(); }
    bool CrosshairShown() { return rig.crosshair->activeSelf(); }
    int Activations(const char* kind) {
        int count = 0;
        // Each matching trace entry adds 1, so this counts how often the locked-door panel was
        // really shown or hidden, not how often that was asked for.
        for (const std::string& text : w.Traced(kind))
            count += text == "GameplayCanvas/DoorLockedPanel";
        return count;
    }
};

TEST_F(LockTest, WithoutTheKeyTheLockedDoorPanelStaysUpWhileTheLockIsLookedAt) {
    EXPECT_TRUE(door->DoorIsLocked()) << "a lock locks the door it sits on";
    w.Frames(10);
    EXPECT_TRUE(PanelShown());
    EXPECT_TRUE(CrosshairShown());
    EXPECT_FALSE(UseShown());
    EXPECT_EQ(Prompt(), "");
    // The controller takes the panel down and up again every frame: once up, then nothing.
    EXPECT_EQ(Activations("show"), 1);
    EXPECT_EQ(Activations("hide"), 0) << "built hidden, as the hotel builds it, and never taken down while looked at";

    // A quarter turn takes the view from z to x and off the lock; the panel may then go, and is
    // traced as hidden once.
    rig.root->transform().SetEulerAngles({0.0f, 90.0f, 0.0f});
    w.Frames(2);
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(Activations("hide"), 1);
}

TEST_F(LockTest, WithTheKeyItUnlocksVanishesAndGoes) {
    GiveKey("goldKey1");
    w.Frames(2);
    EXPECT_TRUE(UseShown());
    EXPECT_EQ(Prompt(), DoorLock::kPrompt);
    EXPECT_FALSE(PanelShown());

    w.app.input().PressButton("Interact");
    w.Frames(1);
    EXPECT_TRUE(lock->_unlockedSfxPlayer->isPlaying());
    // Hovering effects end with the use itself, while the lock can still be seen for another 0.1
    // s.
    EXPECT_FALSE(lock->HasSpecialEffectsOnHovering());
    EXPECT_EQ(unlockedEvents, 0);
    // Stops on both sides of 0.1 s: the lock is visible after this step and gone after the next,
    // when about 0.12 s have passed. The unlock event comes together with the disappearance.
    w.RunFor(0.06);
    EXPECT_TRUE(lock->_itemRenderer->enabled());
    w.RunFor(0.06);
    EXPECT_FALSE(lock->_itemRenderer->enabled()) << "gone from sight 0.1 s after the use";
    EXPECT_FALSE(lock->_itemCollider->enabled());
    EXPECT_EQ(unlockedEvents, 1);
    EXPECT_TRUE(w.inventory().IsItemInInventory("goldKey1")) << "the key is kept";
    // Brings the total to about 1.56 s, just before the lock object is destroyed at 1.6 s; the
    // last 0.06 s crosses that point.
    w.RunFor(1.44);
    EXPECT_NE(w.app.Find("Door/Lock"), nullptr);
    w.RunFor(0.06);
    EXPECT_EQ(w.app.Find("Door/Lock"), nullptr) << "destroyed 1.6 s after the use";
    EXPECT_EQ(unlockedEvents, 1);
}

TEST_F(LockTest, ALeverOnlyLockNeverOffersUnlockEvenWithTheKey) {
    // Set on a lock that is already running, so it has to be read when the lock is looked at and
    // not just at the start.
    lock->_unlockableByLevierOnly = true;
    GiveKey("goldKey1");
    w.Frames(2);
    EXPECT_FALSE(UseShown());
    EXPECT_NE(Prompt(), DoorLock::kPrompt);
    EXPECT_TRUE(PanelShown());
}

TEST_F(LockTest, TheRewardedVideoRunsTheSameUnlock) {
    w.Frames(2);
    ASSERT_TRUE(PanelShown());
    // No ads in this run: the offer grants its reward at once.
    ASSERT_TRUE(w.hud()._openLockedDoorAdBtn->Click());
    // No key was handed over: the reward alone starts the unlock, and its event follows after the
    // same 0.1 s as with a key.
    EXPECT_TRUE(lock->IsUnlocking());
    w.RunFor(0.12);
    EXPECT_EQ(unlockedEvents, 1);
    EXPECT_FALSE(lock->_itemRenderer->enabled());
}

TEST_F(LockTest, AnOfferTakenAfterTheLockIsGoneTouchesNothing) {
    w.Frames(2);
    // Looking at the lock left an action waiting for the offer. It outlives the lock, so taking
    // the offer must notice that its target is gone and still clear the action.
    ASSERT_TRUE(w.run().HasPendingOpenDoorAction());
    w.app.Destroy(lock->gameObject());
    w.Frames(1);
    w.run().OnOpenDoorNowRewardedVideoAdBtnClick();
    w.Frames(1);
    EXPECT_TRUE(w.Traced("lock").empty());
    EXPECT_FALSE(w.run().HasPendingOpenDoorAction());
}

TEST(LockPlacementTest, OnlyAHingedDoorAboveTheLockIsLocked) {
    WorldItemsWorld w;
    w.app.BeginBuild();
    engine::GameObject& wall = w.app.CreateGameObject("Wall");
    RotatingDoor& nearby =
        RoomsTestScene::BuildRotatingDoor(w.app, "Nearby Door", nullptr, {0, 0, 5});
    TranslatingDoor& shelf = RoomsTestScene::BuildShelf(w.app, "Shelf", nullptr, {2, 0, 5});
    // Three mounts are compared: a plain wall with a door elsewhere in the scene, a sliding shelf,
    // and an object between the lock and its hinged door. Only the last finds a door to lock.
    WorldItemTemplates::Lock(w.app, wall.transform(), {0, 1, 0}, "goldKey1", false);
    WorldItemTemplates::Lock(w.app, shelf.transform(), {0, 1, 0}, "goldKey1", false);
    RotatingDoor& above =
        RoomsTestScene::BuildRotatingDoor(w.app, "Door Above", nullptr, {4, 0, 5});
    engine::GameObject& mount = w.app.CreateGameObject("Mount", &above.transform());
    WorldItemTemplates::Lock(w.app, mount.transform(), {0, 1, 0}, "goldKey1", false);
    w.app.EndBuild();
    w.Frames(1);
    EXPECT_FALSE(nearby.DoorIsLocked());
    EXPECT_FALSE(shelf.DoorIsLocked());
    EXPECT_TRUE(above.DoorIsLocked()) << "found on an ancestor, not only the parent";
}

struct LeverCase {
    const char* name;
    bool onlyOnce;
    // The second pull is made only if the lever still carries its tag, so a one-shot lever stays
    // at 1 and a repeatable one reaches 2.
    int eventsAfterTwoPulls;
};

TEST(LeverTest, ALeverTurnsItsHandleThenFires) {
    for (const LeverCase& c : {LeverCase{"one-shot", true, 1}, LeverCase{"repeatable", false, 2}}) {
        SCOPED_TRACE(c.name);
        WorldItemsWorld w;
        w.app.BeginBuild();
        // Built anew for each case, since a pulled lever has already turned its handle and may
        // have lost its tag.
        DoorOpenerShifter& lever =
            WorldItemTemplates::Lever(w.app, nullptr, {0, 1.2f, 6}, {0, 0, -1}, c.onlyOnce);
        w.app.EndBuild();
        int fired = 0;
        lever._afterShiftingCallback.AddListener(lever, [&fired] { ++fired; });
        EXPECT_EQ(lever.GetHelpingDescription(), DoorOpenerShifter::kPrompt);

        lever.InteractWithObject();
        // The handle is still turning after 1.2 s and has arrived by 1.35 s, at 40 degrees about
        // x. The event must fall between these two checks.
        w.RunFor(1.2);
        EXPECT_EQ(fired, 0) << "not before the handle is there";
        EXPECT_TRUE(lever._sfxPlayer->isPlaying());
        w.RunFor(0.15);
        EXPECT_EQ(fired, 1);
        EXPECT_NEAR(lever._transformToRotate->localEulerAngles().x, 40.0f, 1e-3f);
        EXPECT_EQ(lever.gameObject().CompareTag(tags::kInteractable), !c.onlyOnce);

        // Stands in for the player, who can use only what is tagged as interactable; calling the
        // lever directly would get past that.
        if (lever.gameObject().CompareTag(tags::kInteractable)) lever.InteractWithObject();
        // Longer than the 1.35 s by which the first pull had fired, so a second event has time to
        // arrive and a one-shot lever has time to show that none does.
        w.RunFor(1.5);
        EXPECT_EQ(fired, c.eventsAfterTwoPulls);
    }
}

}  // namespace
}  // namespace wendrimar::testing
