// The big library's pieces: the exit panel, the room's list of cubes and the help it offers, and
// the shelves' books.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "content/hotel_library.h"
#include "engine/objects/application.h"
#include "engine/objects/game_object.h"
#include "engine/objects/transform.h"
#include "engine/scene/particle_effect.h"
#include "gameplay/player_simple_inventory.h"
#include "interaction/big_library_room.h"
#include "interaction/book_shelves.h"
#include "interaction/door_openerl_panel.h"
#include "interaction/key_cube_color.h"
#include "interaction/key_cube_find_helper.h"
#include "interaction/pickable_key_cube.h"
#include "interaction/rotating_door.h"
#include "shared/item_data.h"
#include "shared/mobile_rig_btns_refs.h"
#include "startup/mediation_ads_manager.h"
#include "support/frames.h"
#include "support/rooms_test_scene.h"

namespace wendrimar {
namespace {

// Length of one simulated frame; the timed checks below rely on it when they stop just before and
// just after a delay.
constexpr double kFrame = 0.02;

// Holds what the panel and the room tests share: an app and the inventory that picked-up cubes go
// into. The inventory is created from the app, so the app must come first.
struct LibraryWorld {
    engine::Application app;
    PlayerSimpleInventory& inventory = app.CreateGameObject("Inventory").AddComponent<PlayerSimpleInventory>();

    void Frames(int n) {
        wendrimar::testing::RunFrames(app, n, kFrame);
    }
    void RunFor(double seconds) {
        wendrimar::testing::RunForGameTime(app, seconds, kFrame);
    }
    void Hold(KeyCubeColor color) {
        // The unique ID is the one field filled in. It is what the panel goes by to find a
        // colour's cube, for example "KeyCubeGreenColor" for green.
        auto item = std::make_shared<ItemData>();
        item->itemUniqueID = KeyCubeItemId(color);
        inventory.AddItemToInventory(item);
    }
};

// --- The exit panel ------------------------------------------------------------------------------

struct PanelWorld : LibraryWorld {
    RotatingDoor& door = RoomsTestScene::BuildRotatingDoor(app, "Library Exit", nullptr, {});
    DoorOpenerlPanel& panel = HotelLibrary::BuildExitPanel(app, nullptr, {0, 1, 0}, 0, &door);
    PanelWorld() {
        // Locked here so that the tests can tell an unlock made by the panel from a door that was
        // open all along.
        door.SetDoorIsLocked(true);
        Frames(1);
    }
    // Which slot each set cube went to, by its local position's x.
    int SlotOf(KeyCubeColor color) const {
        // Gives -1 for a cube not set yet and -2 for one set somewhere that is no slot, so a
        // failure shows which of the two happened. The whole local position has to match, not just
        // its x.
        engine::GameObject* cube = panel.PlacedCube(color).Get();
        if (cube == nullptr) return -1;
        for (int slot = 0; slot < kKeyCubeColorCount; ++slot)
            if (cube->transform().localPosition() == panel._keyCubesLocalPositions[static_cast<std::size_t>(slot)])
                return slot;
        return -2;
    }
};

TEST(DoorOpenerlPanelTest, WithNoCubeHeldThePanelAsksForTheCubesAndAUseDoesNothing) {
    PanelWorld w;
    EXPECT_FALSE(w.panel.CanBeInteractedWith());
    EXPECT_TRUE(w.panel.HasSpecialMsgWhenCannotInteract());
    EXPECT_EQ(w.panel.GetSpecialMsgWhenNotInteractable(), "You Need To Find All Colored Key Cubes");
    EXPECT_EQ(w.panel.GetHelpingDescription(), "Set up Key Cube");
    // The use is called although the panel has just refused it, so the use itself must also cope
    // with an empty hand.
    w.panel.InteractWithObject();
    EXPECT_EQ(w.panel.PlacedKeyCubesCount(), 0);
}

TEST(DoorOpenerlPanelTest, HeldCubesGoToTheirColoursSlotsOnePerUseInColourOrder) {
    PanelWorld w;
    // Pink is picked up first on purpose. Green still goes in first, which shows that the colour
    // order decides and not the order of pick-up.
    w.Hold(KeyCubeColor::PinkColor);
    w.Hold(KeyCubeColor::GreenColor);
    ASSERT_TRUE(w.panel.CanBeInteractedWith());
    w.panel.InteractWithObject();
    EXPECT_EQ(w.SlotOf(KeyCubeColor::GreenColor), 3);
    EXPECT_EQ(w.SlotOf(KeyCubeColor::PinkColor), -1) << "one cube per use";
    EXPECT_FALSE(w.inventory.IsItemInInventory("KeyCubeGreenColor"));
    w.panel.InteractWithObject();
    EXPECT_EQ(w.SlotOf(KeyCubeColor::PinkColor), 4);
    engine::GameObject* pink = w.panel.PlacedCube(KeyCubeColor::PinkColor).Get();
    EXPECT_EQ(pink->transform().parent(), &w.panel.transform());
    // The cube becomes a child of the panel and takes the panel's scale for cubes, whatever size
    // it had in the room.
    EXPECT_FLOAT_EQ(pink->transform().localScale().x, w.panel._keyCubeLocalScale);
    EXPECT_FALSE(w.panel.CanBeInteractedWith()) << "nothing left in hand";
    // Two cubes are not enough; the lock holds until all eight are set.
    EXPECT_TRUE(w.door.DoorIsLocked());
}

TEST(DoorOpenerlPanelTest, TheEighthCubeUnlocksAndOpensTheDoorAndThePanelIsDoneForGood) {
    PanelWorld w;
    // Handed over in reverse colour order, from the last colour down to 0, which must not matter
    // for the result.
    for (int color = kKeyCubeColorCount - 1; color >= 0; --color) w.Hold(static_cast<KeyCubeColor>(color));
    for (int i = 0; i < kKeyCubeColorCount; ++i) w.panel.InteractWithObject();
    EXPECT_TRUE(w.panel.AllKeyCubesPlaced());
    // The lock goes with the last use itself, while the door needs time to swing, so its open
    // state is checked only after 2 s.
    EXPECT_FALSE(w.door.DoorIsLocked());
    w.RunFor(2.0);
    EXPECT_TRUE(w.door.DoorIsOpen());
    EXPECT_EQ(w.panel.GetSpecialMsgWhenNotInteractable(), "");
    EXPECT_FALSE(w.panel.HasSpecialEffectsOnHovering());
    // Even a cube that comes into the hand later does not bring the finished panel back to life.
    w.Hold(KeyCubeColor::RedColor);
    EXPECT_FALSE(w.panel.CanBeInteractedWith());
}

// --- The room's cubes and the help -------------------------------------------------------------

struct RoomWorld : LibraryWorld {
    MobileRigBtnsRefs& rig = app.CreateGameObject("Rig").AddComponent<MobileRigBtnsRefs>();
    // The help button and the arrow are children of this frame and vanish with it. The help panel
    // stands apart, so it can be open or closed on its own.
    engine::GameObject& frame = app.CreateGameObject("HelpFrame", &rig.transform());
    KeyCubeFindHelper& helper = app.CreateGameObject("HelpBtn", &frame.transform()).AddComponent<KeyCubeFindHelper>();
    engine::GameObject& panel = app.CreateGameObject("HelpPanel");
    engine::GameObject& arrow = app.CreateGameObject("Arrow", &frame.transform());
    engine::GameObject& roomObj = app.CreateGameObject("Library");
    // Keeps every cube as built, while the room's own list shrinks when one is picked up. An index
    // into this list therefore always means the same cube.
    std::vector<PickableKeyCube*> cubes;
    BigLibraryRoom* room = nullptr;

    explicit RoomWorld(int cubeCount = 4) {
        app.BeginBuild();
        // All references are wired between BeginBuild and EndBuild, before the first frame runs,
        // so the room and the helper never run a frame half connected.
        rig._cadreFourKeyCubeHelpObj = engine::Ref<engine::GameObject>(frame);
        helper._getHelpPanel = engine::Ref<engine::GameObject>(panel);
        helper._tutoArrowImgObj = engine::Ref<engine::GameObject>(arrow);
        arrow.SetActive(false);
        for (int c = 0; c < cubeCount; ++c)
            cubes.push_back(&HotelLibrary::BuildKeyCube(app, &roomObj.transform(), c, {float(c), 1, 0}));
        room = &roomObj.AddComponent<BigLibraryRoom>();
        room->_mobileRigBtnsRefs = engine::Ref<MobileRigBtnsRefs>(rig);
        room->_findHelperUiPanelController = engine::Ref<KeyCubeFindHelper>(helper);
        // The order of this list matters: rewards light the cubes in it from front to back.
        for (PickableKeyCube* cube : cubes) room->_allRoomKeyCubes.emplace_back(cube->gameObject());
        app.EndBuild();
        // Hidden at first, so a test that later finds it active knows that the challenge switched
        // it on.
        frame.SetActive(false);
        Frames(1);
    }
    bool Sparkles(int i) const { return cubes[static_cast<std::size_t>(i)]->IsFairiesVFXOn(); }
};

TEST(BigLibraryRoomTest, APickedCubeLeavesTheListAtOneSeventyFiveSecondsNotBefore) {
    RoomWorld w;
    w.room->OnPlayerStartedBigLibraryChallenge();
    w.cubes[1]->InteractWithObject();  // picks it up and reports to the room
    // 1.7 s is short of the 1.75 s delay and 1.76 s is past it. The list of objects and the list
    // of scripts must then shrink together.
    w.RunFor(1.7);
    EXPECT_EQ(w.room->_allRoomKeyCubes.size(), 4u);
    w.RunFor(0.06);
    EXPECT_EQ(w.room->_allRoomKeyCubes.size(), 3u);
    EXPECT_EQ(w.room->_pickabeKeyCubesScripts.size(), 3u);
    EXPECT_TRUE(w.frame.activeSelf()) << "three cubes still without help";
}

TEST(BigLibraryRoomTest, RewardsLightTheRemainingCubesInListOrderSkippingOneAlreadyPickedUp) {
    RoomWorld w;
    w.room->OnPlayerStartedBigLibraryChallenge();
    ASSERT_TRUE(w.frame.activeSelf());
    w.cubes[0]->InteractWithObject();  // its entry stays until the refresh
    // No frame has run since the pick-up, so cube 0 is still listed. The three rewards go to cubes
    // 1, 2 and 3, and the last one leaves nothing to help with.
    w.room->RewardPlayerForWatchingVideoAdForHelp();
    EXPECT_FALSE(w.Sparkles(0)) << "no reward spent on an empty spot";
    EXPECT_TRUE(w.Sparkles(1));
    w.room->RewardPlayerForWatchingVideoAdForHelp();
    w.room->RewardPlayerForWatchingVideoAdForHelp();
    EXPECT_TRUE(w.Sparkles(2));
    EXPECT_TRUE(w.Sparkles(3));
    EXPECT_FALSE(w.frame.activeSelf()) << "every cube still lying about sparkles: no more help";
}

TEST(BigLibraryRoomTest, TheChallengeStartsOnceAndThePulseRunsOnRealTimeWhilePaused) {
    RoomWorld w;
    w.room->OnPlayerStartedBigLibraryChallenge();
    // From here on game time stands still. The test therefore counts frames instead of calling
    // RunFor, which measures game time.
    w.app.SetTimeScale(0.0f);
    EXPECT_TRUE(w.arrow.activeSelf());
    w.Frames(20);  // 0.4 s of real time
    EXPECT_GT(w.helper.transform().localScale().x, 1.0f) << "the first pulse grows while paused";
    // With the 20 frames before, this makes 3.6 s, beyond the 3.3 s that three pulses take. The
    // scale has to be back at exactly its starting size.
    w.Frames(160);  // past three pulses of 1.1 s
    EXPECT_FALSE(w.arrow.activeSelf());
    EXPECT_FLOAT_EQ(w.helper.transform().localScale().x, 1.0f);
    // The second start must be ignored: neither the arrow nor the pulse comes back, although both
    // have ended.
    w.room->OnPlayerStartedBigLibraryChallenge();
    w.Frames(10);
    EXPECT_FALSE(w.arrow.activeSelf()) << "the arrow shows the first time only";
    EXPECT_FLOAT_EQ(w.helper.transform().localScale().x, 1.0f) << "no second pulse";
}

TEST(KeyCubeFindHelperTest, WithoutAdsTheHelpIsGrantedAtOnceAndTheGameResumes) {
    RoomWorld w;
    w.room->OnPlayerStartedBigLibraryChallenge();
    w.helper.OnGetHelpBtnClicked();
    // Opening the panel stops game time, and granting the help has to start it again.
    EXPECT_EQ(w.app.timeScale(), 0.0f);
    EXPECT_TRUE(w.panel.activeSelf());
    w.helper.OnShowVideoAdToGetHelpBtnClick();
    EXPECT_TRUE(w.Sparkles(0));
    EXPECT_FALSE(w.panel.activeSelf());
    EXPECT_EQ(w.app.timeScale(), 1.0f);
}

TEST(KeyCubeFindHelperTest, EachRewardOutcomeLeavesThePanelAsThePlayerExpects) {
    const struct {
        RewardedOutcome outcome;
        bool lit;
        bool panelOpen;
    } cases[] = {{RewardedOutcome::Earned, true, false},
                 {RewardedOutcome::NotEarned, false, false},
                 {RewardedOutcome::ClosedEarly, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.outcome));
        // Each case needs a world of its own, since a lit cube and a started challenge would carry
        // over into the next.
        RoomWorld w;
        w.room->OnPlayerStartedBigLibraryChallenge();
        w.helper.OnGetHelpBtnClicked();
        // Through the operation the ads manager answers, as it would after a video.
        w.helper.SetBigLibraryRoomScript(engine::Ref<BigLibraryRoom>(w.room));
        if (c.outcome == RewardedOutcome::ClosedEarly) {
            // Nothing answers the bool form: the panel stays, paused, until it is closed.
        } else {
            // A refused reward still closes the panel and resumes the game; it differs from an
            // earned one only in leaving cube 0 dark.
            w.helper.OnHelpRewardResult(c.outcome == RewardedOutcome::Earned);
        }
        EXPECT_EQ(w.Sparkles(0), c.lit);
        EXPECT_EQ(w.panel.activeSelf(), c.panelOpen);
        // Time stands still exactly as long as the panel is open, in all three cases.
        EXPECT_EQ(w.app.timeScale(), c.panelOpen ? 0.0f : 1.0f);
        w.helper.OnCloseHelpPanelBtnClicked();  // no ads manager: closes at once
        EXPECT_FALSE(w.panel.activeSelf());
        EXPECT_EQ(w.app.timeScale(), 1.0f);
    }
}

// --- The shelves ---------------------------------------------------------------------------------

TEST(BookShelvesTest, TwentyBooksKeepEightToThirteenAndFourteenOrFewerKeepThemAll) {
    // 20 lies above the limit, 14 exactly on it and 10 below. With 14 no book is hidden, although
    // a larger shelf keeps at most 13.
    for (int books : {20, 14, 10}) {
        SCOPED_TRACE(books);
        engine::Application app;
        auto& shelf = app.CreateGameObject("Shelf").AddComponent<BookShelves>();
        for (int b = 0; b < books; ++b)
            shelf._booksObjects.emplace_back(app.CreateGameObject("Book", &shelf.transform()));
        std::set<int> kept;
        // Many draws are needed to see all six possible counts at least once; if they are equally
        // likely, missing one in 200 draws is next to impossible.
        for (int draw = 0; draw < 200; ++draw) {
            shelf.RandomlyActivateBooks();
            int shown = 0;
            for (const auto& book : shelf._booksObjects) shown += book->activeSelf() ? 1 : 0;
            // Holds after each draw on the same shelf, so a draw must also bring back books that
            // an earlier one hid. With 20 books, hiding 7 leaves 13 and hiding 12 leaves 8.
            EXPECT_EQ(shown, books - shelf._reducedBooksCount);
            kept.insert(shown);
        }
        // The comparison is exact, so it fails on a count outside the range and also on one that
        // never turned up.
        if (books == 20)
            EXPECT_EQ(kept, (std::set<int>{8, 9, 10, 11, 12, 13}));
        else
            EXPECT_EQ(kept, (std::set<int>{books}));
    }
}

}  // namespace
}  // namespace wendrimar
