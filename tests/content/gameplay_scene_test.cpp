// The hotel as the player meets it: the real "Gameplay" scene, driven only through the input,
// the interface and the physics.
#include "content/gameplay_scene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "content/hotel_layout.h"
#include "content/scene_catalog.h"
#include "engine/files/preferences.h"
#include "engine/maths/mathf.h"
#include "engine/maths/quaternion.h"
#include "engine/objects/application.h"
#include "engine/objects/game_object.h"
#include "engine/objects/scene_manager.h"
#include "engine/widgets/button.h"
#include "engine/widgets/input.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "engine/widgets/ui_driver.h"
#include "gameplay/gameplay_manager.h"
#include "gameplay/player_move_controller.h"
#include "gameplay/player_stats_controller.h"
#include "gameplay/room_manager.h"
#include "interaction/rotating_door.h"
#include "sdk/simulated_mediation_sdk.h"
#include "shared/mobile_rig_btns_refs.h"
#include "startup/mediation_ads_manager.h"
#include "support/frames.h"

namespace wendrimar {
namespace {

using engine::Vector3;

constexpr double kFrame = 1.0 / 60.0;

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
    void RunFor(double seconds) {
        wendrimar::testing::RunForRealTime(app, seconds, kFrame);
    }

    GameplayManager& manager() { return *GameplayManager::Instance(app); }
    RoomManager& room(int number) { return *manager()._allRoomsManagers.at(number - 1); }
    PlayerMoveController& player() { return *PlayerMoveController::Instance(app); }
    MobileRigBtnsRefs& hud() { return *MobileRigBtnsRefs::Instance(app); }
    RotatingDoor& exitDoor(int number) { return *room(number).RoomExitDoor().As<RotatingDoor>(); }

    // Puts the player in room `number` (switched on, as the streaming would have it) and lets
    // the room hear of it.
    void PutPlayerIn(int number) {
        room(number).gameObject().SetActive(true);
        Vector3 centre = room(number).transform().Find("Entry Point")->position();
        player().transform().SetPosition(centre + Vector3{0, 0.05f, 0});
        Frames(10);
    }
    // Stands the player `distance` in front of the room's closed exit door, facing it, and
    // keeps walking into it for a while.
    void LeanOnExitDoor(int number) {
        PutPlayerIn(number);
        RotatingDoor& door = exitDoor(number);
        const engine::Transform& hinge = *door._transformToRotate;
        Vector3 forward = hinge.forward();
        Vector3 leaf = door.transform().position();
        Vector3 start{leaf.x - forward.x * 0.8f, 0.05f, leaf.z - forward.z * 0.8f};
        player().transform().SetPosition(start);
        float yaw = std::atan2(forward.x, forward.z) * engine::Mathf::Rad2Deg;
        player().transform().SetRotation(engine::Quaternion::Euler(0, yaw, 0));
        app.input().SetAxis("Vertical", 1.0f);
        RunFor(1.5);
        app.input().SetAxis("Vertical", 0.0f);
        Frames(5);
    }
    // How far the player's axis stands from the plane of the door's leaf.
    float DistanceToDoorPlane(int number) {
        RotatingDoor& door = exitDoor(number);
        Vector3 forward = door._transformToRotate->forward();
        Vector3 d = door.transform().position() - player().transform().position();
        return std::fabs(d.x * forward.x + d.z * forward.z);
    }
};

// Each way a room's exit door stands: ahead in the first room, ahead further on, in a right
// wall, in a left wall, and the hotel's own way out.
struct DoorCase {
    int room;
    const char* kind;
};
const DoorCase kDoorCases[] = {
    {1, "ahead, first room"}, {3, "ahead"}, {12, "right wall"}, {8, "left wall"}, {100, "way out"},
};

TEST(GameplaySceneTest, APlayerLeaningOnAClosedExitDoorStaysInTheRoomAndCanUseTheDoor) {
    for (const DoorCase& c : kDoorCases) {
        SCOPED_TRACE(std::to_string(c.room) + " (" + c.kind + ")");
        Hotel hotel;
        hotel.LeanOnExitDoor(c.room);
        ASSERT_FALSE(hotel.exitDoor(c.room).DoorIsOpen());
        ASSERT_LT(hotel.DistanceToDoorPlane(c.room), 0.4f) << "the player presses on the door";

        // No room beyond a closed door is entered.
        EXPECT_EQ(hotel.manager().PlayerLastSavedInRoom(), c.room);
        EXPECT_EQ(hotel.app.prefs().GetInt("PlayerPrefLastRoom"), c.room);
        if (c.room < HotelLayout::kRoomCount) {
            EXPECT_FALSE(hotel.room(c.room + 1).IsPlayerInsideRoom());
        }
        EXPECT_EQ(hotel.app.scenes().GetActiveScene().name, kGameplaySceneName);

        // The look ray finds the door the player leans on, and the prompt is there to read.
        MobileRigBtnsRefs& hud = hotel.hud();
        EXPECT_TRUE(hud.InteractButton()->activeInHierarchy());
        EXPECT_TRUE(hud.HelpingDescription()->gameObject().activeInHierarchy());
        EXPECT_EQ(hud.HelpingDescription()->text(), RotatingDoor::kOpenPrompt);

        hotel.app.input().PressButton("Interact");
        // The first rooms' doors pause the game for a tip before they swing.
        const bool tip = hotel.exitDoor(c.room)._showTipUiOnDoorOpen;
        hotel.RunFor(1.5 + (tip ? RotatingDoor::kTipDuration : 0.0));
        EXPECT_TRUE(hotel.exitDoor(c.room).DoorIsOpen());
        // The trace says which room's door it was.
        bool named = false;
        for (const auto& e : hotel.app.trace().EventsOfKind("door"))
            named = named || e.text == "opened room " + std::to_string(c.room) + "'s ExitDoor";
        EXPECT_TRUE(named);
    }
}

TEST(GameplaySceneTest, ALockedExitDoorSaysSoAndStaysShut) {
    Hotel hotel;
    hotel.exitDoor(3).SetDoorIsLocked(true);
    hotel.LeanOnExitDoor(3);
    MobileRigBtnsRefs& hud = hotel.hud();
    EXPECT_FALSE(hud.InteractButton()->activeInHierarchy());
    EXPECT_TRUE(hud.HelpingDescription()->gameObject().activeInHierarchy());
    EXPECT_EQ(hud.HelpingDescription()->text(), RotatingDoor::kLockedMessage);
    hotel.app.input().PressButton("Interact");
    hotel.RunFor(1.5);
    EXPECT_FALSE(hotel.exitDoor(3).DoorIsOpen());
}

TEST(GameplaySceneTest, TheLockedDoorOfferIsOneButtonThatCannotBeTappedTwice) {
    Hotel hotel;
    hotel.RunFor(2.0);  // the ads have started and loaded
    ASSERT_TRUE(MediationAdsManager::Instance(hotel.app)->AreAdsInitialized());
    MobileRigBtnsRefs& hud = hotel.hud();
    EXPECT_EQ(hud._openDoorNowAdButton.Get(), hud._openLockedDoorAdBtn.Get());

    int opened = 0;
    hotel.manager().OnShowOpenDoorNowPanelEvent([&opened] { ++opened; });
    engine::UiDriver ui(hotel.app);
    const std::string button = "GameplayCanvas/DoorLockedPanel/OpenDoorNowBtn";
    ASSERT_EQ(ui.Click(button), engine::UiDriver::Result::Ok);
    hotel.Frames(30);  // the video is on
    EXPECT_EQ(ui.Click(button), engine::UiDriver::Result::NotInteractable);
    hotel.RunFor(10.0);
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(ui.IsShown("GameplayCanvas/DoorLockedPanel"));
    EXPECT_FLOAT_EQ(hotel.app.timeScale(), 1.0f);
}

TEST(GameplaySceneTest, TheServicesStartTheAdsWithTheDefaultSettings) {
    Hotel hotel;
    hotel.RunFor(2.0);
    MediationAdsManager* ads = MediationAdsManager::Instance(hotel.app);
    ASSERT_NE(ads, nullptr);
    EXPECT_TRUE(ads->AreAdsInitialized());
    EXPECT_FLOAT_EQ(ads->InterstitialsCooldown(), 90.0f);
    EXPECT_FALSE(ads->ShowMediationBanner());
    auto& sdk = sdk::SimulatedMediationSdk::Install(hotel.app);
    EXPECT_TRUE(sdk.IsInterstitialReady());
    EXPECT_TRUE(sdk.IsRewardedVideoAvailable());
}

TEST(GameplaySceneTest, TheRunPowerSliderShowsTheStaminaGoingDown) {
    Hotel hotel;
    PlayerStatsController* stats = hotel.player().gameObject().GetComponent<PlayerStatsController>();
    ASSERT_NE(stats, nullptr);
    engine::Slider* slider = stats->_runPowerSlider.Get();
    ASSERT_NE(slider, nullptr);
    EXPECT_TRUE(slider->gameObject().activeInHierarchy());
    EXPECT_EQ(slider->gameObject().Path(), "GameplayCanvas/MobileRig/RunPowerSlider");
    EXPECT_FLOAT_EQ(slider->value(), 1.0f);
    hotel.app.input().SetButton("Sprint", true);
    hotel.app.input().SetAxis("Vertical", 1.0f);
    hotel.RunFor(1.0);
    EXPECT_LT(slider->value(), 0.97f);
}

TEST(GameplaySceneTest, TheHotelsWayOutKeepsItsOwnPlate) {
    Hotel hotel;
    engine::UiDriver ui(hotel.app);
    hotel.PutPlayerIn(99);  // room 100 comes on with it
    EXPECT_EQ(ui.ReadText("Room 99/ExitDoorHinge/ExitDoor/Plate"), std::string("Room 100"));
    EXPECT_EQ(ui.ReadText("Room 100/ExitDoorHinge/ExitDoor/Plate"), std::string("Exit"));
}

}  // namespace
}  // namespace wendrimar
