// The hotel's tutorial aids, set-piece scares and per-room hand-overs, as the scene authors them.
#include "content/hotel_wiring.h"

#include <gtest/gtest.h>

#include <string>

#include "content/gameplay_scene.h"
#include "content/scene_catalog.h"
#include "engine/audio/audio_source.h"
#include "engine/objects/application.h"
#include "engine/objects/game_object.h"
#include "engine/objects/scene_manager.h"
#include "engine/physics/box_collider.h"
#include "engine/scene/animator.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/text.h"
#include "gameplay/ambush_tutorial_rooms.h"
#include "gameplay/big_library_set_pieces.h"
#include "gameplay/eyes_monster_chases.h"
#include "gameplay/gameplay_manager.h"
#include "gameplay/player_move_controller.h"
#include "gameplay/room_manager.h"
#include "interaction/infected_shelf.h"
#include "interaction/make_player_slide.h"
#include "interaction/rotating_door.h"
#include "interaction/translating_door.h"
#include "monsters/eyes_monster_ai_controller.h"
#include "monsters/face_monster_ai_controller.h"
#include "shared/mobile_rig_btns_refs.h"
#include "support/frames.h"
#include "ui/r16_refs_setter.h"
#include "ui/r37_refs_setter.h"
#include "ui/r51_refs_setter.h"
#include "ui/r7_refs_setter.h"
#include "ui/r87_refs_setter.h"
#include "ui/r9_refs_setter.h"
#include "ui/refill_flashlight_panel.h"
#include "ui/refill_lighter_panel.h"
#include "ui/tuto_tips_ui_manager.h"

namespace wendrimar {
namespace {

using engine::GameObject;
using engine::Vector3;

// One fixed step for all frames, also used below as the tolerance when a duration is measured.
constexpr double kFrame = 1.0 / 60.0;

// Loads the gameplay scene, runs two frames, and offers shortcuts to rooms by number and to
// placing the player in one of them.
struct Hotel {
    engine::Application app;

    Hotel() {
        SceneCatalog::RegisterAll(app);
        app.scenes().LoadScene(kGameplaySceneName);
        Frames(2);
    }
    void Frames(int count) {
        wendrimar::testing::RunFrames(app, count, kFrame);
    }
    GameplayManager& manager() { return *GameplayManager::Instance(app); }
    // Room numbers start at 1 and the list at 0, so room(7) is entry 6. A number outside the list
    // throws here instead of reading past its end.
    RoomManager& room(int number) { return *manager()._allRoomsManagers.at(number - 1); }
    GameObject& roomObj(int number) { return room(number).gameObject(); }
    // The order matters: the room is active before the player arrives, and the ten frames
    // afterwards give it time to notice the player and start its sequence. The small lift keeps
    // the player from starting inside the floor.
    void PutPlayerIn(int number) {
        roomObj(number).SetActive(true);
        Vector3 entry = room(number).transform().Find("Entry Point")->position();
        PlayerMoveController::Instance(app)->transform().SetPosition(entry + Vector3{0, 0.05f, 0});
        Frames(10);
    }
    // An unset reference counts as not shown. Only the object's own flag is read, so an active
    // object under an inactive parent still counts as shown.
    static bool Shown(const engine::Ref<GameObject>& object) {
        return object && object->activeSelf();
    }
};

TEST(HotelWiringTest, TheTipPopUpWaitsHiddenAndTheFirstDoorsCallIt) {
    Hotel hotel;
    TutoTipsUIManager* tips = TutoTipsUIManager::Instance(hotel.app);
    ASSERT_NE(tips, nullptr);
    EXPECT_GE(tips->_tipsList.size(), 2u);
    EXPECT_FALSE(Hotel::Shown(tips->_contentPanelObj));
    EXPECT_EQ(tips->_tipsUiCanvas->sortingOrder(), TutoTipsUIManager::kHiddenSortingOrder);
    engine::Animator& bar = *tips->_fillingImgAnimator;
    EXPECT_TRUE(bar.HasParameter("AnimSpeed"));
    EXPECT_TRUE(bar.HasParameter("StartFillingUp"));
    for (int number = 1; number <= 5; ++number) {
        SCOPED_TRACE(number);
        // Only the first three doors ask for the tip: door 3 expects true, door 4 false.
        EXPECT_EQ(hotel.room(number).RoomExitDoor().As<RotatingDoor>()->_showTipUiOnDoorOpen, number <= 3);
    }

    // Using the first door pauses the game for the tip, then the rating request comes.
    hotel.room(1).RoomExitDoor().As<RotatingDoor>()->InteractWithObject();
    // No frame runs between the use of the door and this check, so the pause must happen within
    // the call itself.
    EXPECT_EQ(hotel.app.timeScale(), 0.0f);
    EXPECT_TRUE(Hotel::Shown(tips->_contentPanelObj));
    EXPECT_EQ(tips->_tipsUiCanvas->sortingOrder(), TutoTipsUIManager::kShownSortingOrder);
    EXPECT_FALSE(tips->_tipContentTextSpot->text().empty());
    // Game time stands still while the scale is 0, so the wait has to be measured in unscaled
    // time.
    const double from = hotel.app.time().unscaledTime;
    // The limit of five seconds ends the loop if the game never resumes. The time check below then
    // reports the failure instead of the test hanging.
    while (hotel.app.timeScale() == 0.0f && hotel.app.time().unscaledTime - from < 5)
        hotel.Frames(1);
    // The end is only noticed on a frame boundary, so the measured time may be off by up to one
    // frame, about 0.017 seconds.
    EXPECT_NEAR(hotel.app.time().unscaledTime - from, RotatingDoor::kTipDuration, kFrame + 1e-6);
    EXPECT_FALSE(Hotel::Shown(tips->_contentPanelObj));
    // The request leaves no mark on the scene, so it is looked for among the recorded service
    // events.
    bool asked = false;
    for (const auto& e : hotel.app.trace().EventsOfKind("services"))
        asked = asked || e.text == "RequestGameRating";
    EXPECT_TRUE(asked);
}

// Compares two sets of references: those the rooms own from the start, and those the manager
// receives only when a sequence begins.
TEST(HotelWiringTest, TheScriptedRoomsHandTheirObjectsOverAsTheirSequenceStarts) {
    Hotel hotel;
    GameplayManager& m = hotel.manager();
    auto* seven = hotel.roomObj(7).GetComponent<R7RefsSetter>();
    auto* nine = hotel.roomObj(9).GetComponent<R9RefsSetter>();
    auto* sixteen = hotel.roomObj(16).GetComponent<R16RefsSetter>();
    auto* chaseOne = hotel.roomObj(37).GetComponent<R37RefsSetter>();
    auto* chaseTwo = hotel.roomObj(87).GetComponent<R87RefsSetter>();
    // All five are read without further checks below, so one that is absent must end the test
    // here.
    ASSERT_TRUE(seven && nine && sixteen && chaseOne && chaseTwo);

    // Nothing is handed over at start, and what the rooms name waits hidden; only the hiding
    // sign of room 7 is up from the start.
    EXPECT_FALSE(m.ambushRooms->_roomSevenAmbushMonsterObj);
    EXPECT_FALSE(m.chases->_eyesMonsterAiController);
    EXPECT_TRUE(Hotel::Shown(seven->_roomSevenTutoCanvasObj));
    // The list holds pointers to the references, so each is first proved to be set. Shown would
    // not do here, because it also answers false for an unset one.
    for (const auto* hidden :
         {&seven->_roomSevenAmbushMonsterObj, &nine->_magicWandTutoCanvasObj,
          &nine->_roomNineAmbushMonsterObj, &sixteen->_roomSixteenAmbushMonsterObj,
          &sixteen->_tutoInstructionsUIObj, &chaseOne->_monsterIntoVCamObj,
          &chaseOne->_r43ColliderObj, &chaseOne->_tempRtLightObj, &chaseTwo->_monsterTwoIntoVCamObj,
          &chaseTwo->_r93ColliderObj, &chaseTwo->_tempR87RtLightObj}) {
        ASSERT_TRUE(*hidden);
        EXPECT_FALSE((*hidden)->activeSelf()) << (*hidden)->Path();
    }
    // Room 51 keeps its setter on a child named Library, not on the room object as the other five
    // do.
    engine::Transform* libraryObj = hotel.room(51).transform().Find("Library");
    ASSERT_NE(libraryObj, nullptr);
    auto* library = libraryObj->gameObject().GetComponent<R51RefsSetter>();
    ASSERT_NE(library, nullptr);
    EXPECT_FALSE(m.library->_faceMonsterAiController);
    for (const auto* hidden : {&library->_faceMonsterViewVCamObj, &library->_keyCubeVCamObj,
                               &library->_cubesPanelVCamObj, &library->_keyCubesPanelTutoObj}) {
        ASSERT_TRUE(*hidden);
        EXPECT_FALSE((*hidden)->activeSelf()) << (*hidden)->Path();
    }
    // The monsters are referenced through their controllers, not as plain objects, so they cannot
    // join the lists above.
    EXPECT_FALSE(library->_faceMonsterAiController->gameObject().activeSelf());
    EXPECT_EQ(library->_cubePrefabsToRandomize.size(), 8u);
    EXPECT_FALSE(chaseOne->_eyesMonsterAiController->gameObject().activeSelf());
    EXPECT_FALSE(chaseTwo->_eyesMonsterAiTwoController->gameObject().activeSelf());

    // Entering the room is what triggers the hand-over. The same manager fields that were empty
    // above must now hold the room's own objects.
    hotel.PutPlayerIn(7);
    EXPECT_EQ(m.ambushRooms->_roomSevenAmbushMonsterObj.Get(), seven->_roomSevenAmbushMonsterObj.Get());
    EXPECT_EQ(m.ambushRooms->_roomSevenExitDoor.Get(), hotel.room(7).RoomExitDoor().As<RotatingDoor>());
    EXPECT_TRUE(Hotel::Shown(m.ambushRooms->_roomSevenAmbushMonsterObj));  // the lesson's first step shows it
}

TEST(HotelWiringTest, TheSlideRoomsCarryTheirVolumeMarksAndFurniture) {
    Hotel hotel;
    for (int number : HotelWiring::kSlideRooms) {
        SCOPED_TRACE(number);
        // The volume is found by its name directly under the room, so renaming or nesting it
        // breaks this test.
        engine::Transform* volume = hotel.room(number).transform().Find("Slide Trigger");
        ASSERT_NE(volume, nullptr);
        auto* slide = volume->gameObject().GetComponent<MakePlayerSlide>();
        auto* box = volume->gameObject().GetComponent<engine::BoxCollider>();
        ASSERT_TRUE(slide && box);
        EXPECT_TRUE(box->isTrigger());
        // Position and facing are separate references, and both must be set for the slide to know
        // where to put the player and which way to turn.
        EXPECT_TRUE(slide->_playerPosOne && slide->_playerOrientateOne);
        EXPECT_TRUE(slide->_furnituresAnimator && slide->_furnituresSlideSfxPlayer);
        EXPECT_TRUE(slide->_furnituresAnimator->HasParameter("Animate"));
        // Exactly one listener: with none the start of the slide would set nothing off, and with
        // two it would do so twice.
        EXPECT_EQ(slide->_onPlayerStartSlideEvent.ListenerCount(), 1u);
        EXPECT_EQ(slide->_distanceToSlideForward, 2.5f);
    }
}

TEST(HotelWiringTest, InfectedShelvesStandBesideCleanOnesAndTheRefillPanelsWaitClosed) {
    Hotel hotel;
    GameObject* screech = nullptr;
    // The canvas belongs to no room, so it is searched for by name among the scene's root objects.
    for (GameObject* root : hotel.app.RootObjects())
        if (root->name() == "ScreechCanvas") screech = root;
    ASSERT_NE(screech, nullptr);
    EXPECT_FALSE(screech->activeSelf());
    for (int number : HotelWiring::kInfectedShelfRooms) {
        SCOPED_TRACE(number);
        engine::Transform* infected = hotel.room(number).transform().Find("Infected Shelf");
        engine::Transform* clean = hotel.room(number).transform().Find("Clean Shelf");
        ASSERT_TRUE(infected && clean);
        auto* shelf = infected->gameObject().GetComponent<InfectedShelf>();
        ASSERT_NE(shelf, nullptr);
        EXPECT_TRUE(shelf->_shelfIsInfected);
        // Every infected shelf points to the same canvas, so a copy made for one room would fail
        // here.
        EXPECT_EQ(shelf->_horrorScreechCanvasObj.Get(), screech);
        // The sound must be longer than this constant, so that taking the constant off its length
        // still leaves a positive time.
        EXPECT_GT(shelf->_horrorSfxPlayer->clip().length(), InfectedShelf::kBackgroundEarlyHide);
        auto* drawer = infected->Find("Drawer")->gameObject().GetComponent<TranslatingDoor>();
        EXPECT_EQ(drawer->_onOpenStartedEventCallback.ListenerCount(), 1u);
        EXPECT_FALSE(drawer->_triggerOpenEventOnlyOne);
        auto* cleanShelf = clean->gameObject().GetComponent<InfectedShelf>();
        // A clean shelf may lack the component altogether or carry it with the infection off. Both
        // count as clean.
        EXPECT_TRUE(cleanShelf == nullptr || !cleanShelf->_shelfIsInfected);
    }

    MobileRigBtnsRefs& rig = *MobileRigBtnsRefs::Instance(hotel.app);
    for (const auto* panelObj : {&rig._refillFlashlightPanel, &rig._refillLighterPanel}) {
        ASSERT_TRUE(*panelObj);
        SCOPED_TRACE((*panelObj)->Path());
        EXPECT_FALSE((*panelObj)->activeSelf());
        // The lookup uses the type both panels share, so one loop can check the buttons of each.
        auto* panel = (*panelObj)->GetComponent<RefillLightPanel>();
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(panel->_noThanksBtn && panel->_refillWithCoinsBtn &&
                    panel->_refillWithCoinsMask);
        EXPECT_EQ(panel->_noThanksBtn->onClick.ListenerCount(), 1u);
        EXPECT_EQ(panel->_refillWithCoinsBtn->onClick.ListenerCount(), 1u);
        // This button is reached by child name instead of through a field of the panel, so its
        // name must stay as it is.
        engine::Transform* video = (*panelObj)->transform().Find("WatchVideoBtn");
        ASSERT_NE(video, nullptr);
        EXPECT_EQ(video->gameObject().GetComponent<engine::Button>()->onClick.ListenerCount(), 1u);
    }
    // The loop above would still pass if the two panels were swapped. These checks tie each
    // reference to its own kind of panel.
    EXPECT_NE(rig._refillFlashlightPanel->GetComponent<RefillFlashlightPanel>(), nullptr);
    EXPECT_NE(rig._refillLighterPanel->GetComponent<RefillLighterPanel>(), nullptr);
}

}  // namespace
}  // namespace wendrimar
