/*
 * Loads the gameplay scene, hands the run manager stand-alone objects for the held lights, and
 * checks how they switch, drain and show on the HUD. Tests act through the manager's pick-up and
 * click calls, then read three places that must agree: the objects' active flags, the stored
 * preferences and the HUD widgets. Drain is observed from outside: one helper advances frames
 * until the power or stored count changes, and another counts such changes until a charge ends. A
 * flashlight has to be picked up before its button is pressed, because the pick-up supplies the
 * charge. The closing test covers the HUD frames around a closet visit and uses no light.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "gameplay/gameplay_manager_test_support.h"

namespace wendrimar {
namespace {

using testing::RunWorld;

// The run with the lights the player holds, as the hotel gives them to the run manager.
struct LightsWorld : RunWorld {
    // Plain pointers to objects created through the app; they stay null until the constructor body
    // has run.
    engine::GameObject* flashlight = nullptr;
    engine::GameObject* lighter = nullptr;
    engine::GameObject* pointLight = nullptr;

    // The scene has to load first, because the manager and its light component are dereferenced to
    // plug the lights in. The objects are made inactive beforehand, so an active flag seen later
    // was set by the code under test.
    LightsWorld() {
        LoadGameplay();
        flashlight = &app.CreateGameObject("Held Flashlight");
        lighter = &app.CreateGameObject("Held Lighter");
        pointLight = &app.CreateGameObject("Held Lighter Light");
        for (engine::GameObject* held : {flashlight, lighter, pointLight}) held->SetActive(false);
        LightPower& lights = *manager().lightPower;
        lights._playerFlashlight = engine::Ref<engine::GameObject>(*flashlight);
        lights._playerLighter = engine::Ref<engine::GameObject>(*lighter);
        lights._lighterRealPointLight = engine::Ref<engine::GameObject>(*pointLight);
    }

    // The default of -1 tells a key that was never written from a stored count of 0, which is a
    // real state once the last charge is gone.
    int FlashlightCount() { return prefs().GetInt(LightPower::kFlashlightCountKey, -1); }
    float FlashlightStored() {
        return prefs().GetFloat(LightPower::kFlashlightPowerKey, -1.0f);
    }
    // Red alone is read as the grey level: 1.0 with a charge in hand, 0.447 once the last one is
    // spent.
    float IconGrey() { return hud()._flashlightIconObj->GetComponent<engine::Image>()->color().r; }

    // Runs frames until the flashlight's power changes; the number of frames it took.
    int FramesToNextStep(int limit = 200) {
        // Held by reference so the loop sees the live power, while the two values below are copies
        // to compare with.
        const LightPower& lights = *manager().lightPower;
        const float before = lights._flashlightPower;
        const int countBefore = FlashlightCount();
        for (int i = 1; i <= limit; ++i) {
            Frames(1);
            // Exact float comparison is intended: between steps the power is not touched, so any
            // difference is a step. The count is watched too, so the end of a charge registers by
            // either sign.
            if (lights._flashlightPower != before || FlashlightCount() != countBefore) return i;
        }
        // Tells the caller that nothing changed within the limit, which keeps a stalled drain from
        // hanging the test.
        return -1;
    }
    // Drain steps until the charge in use ends (the count drops); how many it took.
    int StepsToEndOfCharge() {
        const int countBefore = FlashlightCount();
        for (int step = 1; step <= 40; ++step) {
            if (FramesToNextStep() < 0) return -1;
            // The step that changes the count is included in the result: 16 means fifteen steps
            // that left the count alone and a sixteenth that ended the charge.
            if (FlashlightCount() != countBefore) return step;
        }
        return -1;
    }
};

TEST(LightPowerTest, TheFirstPickUpGivesAFullChargeAndShowsIt) {
    LightsWorld world;
    world.manager().OnPlayerPickedUpFlashlight();
    MobileRigBtnsRefs& hud = world.hud();
    EXPECT_EQ(world.FlashlightCount(), 1);
    EXPECT_FLOAT_EQ(world.FlashlightStored(), 100.0f);
    EXPECT_TRUE(hud._flashlightIconObj->activeSelf());
    EXPECT_FLOAT_EQ(world.IconGrey(), 1.0f);
    EXPECT_EQ(hud._flashlightCountSpot->text(), "x1");
    EXPECT_TRUE(hud._flashlightFillObj->activeSelf());
    EXPECT_FALSE(hud._flashlightRefillBtnObj->activeSelf());
    // The fill image works on a 0 to 1 scale, so the stored 100 appears here as 1.0.
    EXPECT_FLOAT_EQ(hud._flashlightFillImg->fillAmount(), 1.0f);
    EXPECT_FALSE(world.manager().PlayerFlashlightIsOn());
}

TEST(LightPowerTest, TheButtonsAreWiredAndTheHeldLightsStartOff) {
    LightsWorld world;
    world.manager().OnPlayerPickedUpFlashlight();
    // Goes through the widget's click event instead of the manager's method, so it also fails if
    // the button is not connected. The second press must switch the same light off again.
    world.hud()._realFlashlightInteractBtn->onClick.Invoke();
    EXPECT_TRUE(world.manager().PlayerFlashlightIsOn());
    EXPECT_TRUE(world.flashlight->activeSelf());
    world.hud()._realFlashlightInteractBtn->onClick.Invoke();
    EXPECT_FALSE(world.manager().PlayerFlashlightIsOn());
    EXPECT_FALSE(world.flashlight->activeSelf());
}

TEST(LightPowerTest, OneLightAtATime) {
    struct Case {
        const char* name;
        bool flashlightFirst;
    };
    for (const Case& c : {Case{"lighter puts the flashlight out", true},
                          Case{"flashlight puts the lighter out", false}}) {
        LightsWorld world;
        GameplayManager& run = world.manager();
        run.OnPlayerPickedUpFlashlight();
        run.OnPlayerPickedUpLighter();
        if (c.flashlightFirst) {
            run.OnPlayerClickedOnFlashlightBtn();
            run.OnPlayerClickedOnLighterBtn();
        } else {
            run.OnPlayerClickedOnLighterBtn();
            run.OnPlayerClickedOnFlashlightBtn();
        }
        // The light pressed second wins. With flashlightFirst true, the lighter is pressed last,
        // so the flashlight must be off and the lighter on.
        EXPECT_EQ(run.PlayerFlashlightIsOn(), !c.flashlightFirst) << c.name;
        EXPECT_EQ(run.PlayerLigherIsOn(), c.flashlightFirst) << c.name;
        EXPECT_EQ(world.flashlight->activeSelf(), !c.flashlightFirst) << c.name;
        EXPECT_EQ(world.lighter->activeSelf(), c.flashlightFirst) << c.name;
        // The point light has to follow the lighter, not stay lit on its own.
        EXPECT_EQ(world.pointLight->activeSelf(), c.flashlightFirst) << c.name;
    }
}

TEST(LightPowerTest, WithTwoChargesTheFirstEndsOnItsSixteenthStepAndTheLightStaysOn) {
    LightsWorld world;
    world.manager().OnPlayerPickedUpFlashlight();
    world.manager().OnPlayerPickedUpFlashlight();
    world.manager().OnPlayerClickedOnFlashlightBtn();
    EXPECT_EQ(world.StepsToEndOfCharge(), 16);
    EXPECT_EQ(world.FlashlightCount(), 1);
    // The second charge starts full, so nothing carries over from the one that ended.
    EXPECT_FLOAT_EQ(world.FlashlightStored(), 100.0f);
    EXPECT_TRUE(world.manager().PlayerFlashlightIsOn());
    EXPECT_TRUE(world.flashlight->activeSelf());
}

TEST(LightPowerTest, TheLastChargeGoesOutAndTheNextPressOpensTheRefillPanel) {
    LightsWorld world;
    world.manager().OnPlayerPickedUpFlashlight();
    world.manager().OnPlayerClickedOnFlashlightBtn();
    EXPECT_EQ(world.StepsToEndOfCharge(), 16);
    MobileRigBtnsRefs& hud = world.hud();
    EXPECT_EQ(world.FlashlightCount(), 0);
    EXPECT_FLOAT_EQ(world.FlashlightStored(), 0.0f);
    EXPECT_FALSE(world.manager().PlayerFlashlightIsOn());
    EXPECT_FALSE(world.flashlight->activeSelf());
    EXPECT_FLOAT_EQ(world.IconGrey(), 0.447f);
    EXPECT_TRUE(hud._flashlightRefillBtnObj->activeSelf());
    EXPECT_FALSE(hud._flashlightFillObj->activeSelf());
    EXPECT_EQ(hud._flashlightCountSpot->text(), "x0");

    // Running out must not open the panel by itself; only the press that follows, with a count of
    // 0, may do so.
    EXPECT_FALSE(hud._refillFlashlightPanel->activeSelf());
    world.manager().OnPlayerClickedOnFlashlightBtn();
    EXPECT_TRUE(hud._refillFlashlightPanel->activeSelf());
    EXPECT_FALSE(world.manager().PlayerFlashlightIsOn());
}

TEST(LightPowerTest, APickUpWhileAChargeIsInUseKeepsItsPower) {
    LightsWorld world;
    GameplayManager& run = world.manager();
    run.OnPlayerPickedUpFlashlight();
    run.OnPlayerClickedOnFlashlightBtn();
    for (int i = 0; i < 3; ++i) ASSERT_GT(world.FramesToNextStep(), 0);
    const float spent = world.FlashlightStored();
    // Without a real loss of power the checks below could not tell a kept charge from one refilled
    // to 100.
    ASSERT_LT(spent, 100.0f);
    run.OnPlayerPickedUpFlashlight();
    EXPECT_EQ(world.FlashlightCount(), 2);
    EXPECT_FLOAT_EQ(world.FlashlightStored(), spent);
    // The live value and the stored one are compared separately, since a pick-up could reset
    // either.
    EXPECT_FLOAT_EQ(run.lightPower->_flashlightPower, spent);
}

TEST(LightPowerTest, AStepTakesMoreThanASecondOfGameTime) {
    LightsWorld world;
    world.manager().OnPlayerPickedUpFlashlight();
    world.manager().OnPlayerClickedOnFlashlightBtn();
    const double start = world.app.time().time;
    ASSERT_GT(world.FramesToNextStep(), 0);
    // The small margin rejects a step that lands on exactly one second; the upper bound leaves
    // room for the overshoot of whole frames.
    EXPECT_GT(world.app.time().time - start, 1.0 + 1e-6);
    EXPECT_LT(world.app.time().time - start, 1.1);
    // The power is written with the step, not every frame.
    const std::size_t writes = world.app.trace().EventsOfKind("pref").size();
    world.Frames(10);
    EXPECT_EQ(world.app.trace().EventsOfKind("pref").size(), writes);
}

TEST(LightPowerTest, NothingDrainsWhileTheGameIsPaused) {
    LightsWorld world;
    world.manager().OnPlayerPickedUpFlashlight();
    world.manager().OnPlayerClickedOnFlashlightBtn();
    world.app.SetTimeScale(0.0f);
    // More frames than the 200 within which a step must appear at normal speed, so a drain that
    // ignored the time scale would show.
    world.Frames(300);
    EXPECT_FLOAT_EQ(world.manager().lightPower->_flashlightPower, 100.0f);
    EXPECT_FLOAT_EQ(world.FlashlightStored(), 100.0f);
    world.app.SetTimeScale(1.0f);
    EXPECT_GT(world.FramesToNextStep(), 0);
}

TEST(LightPowerTest, TheClosetRemembersWhetherTheWandFrameWasShown) {
    for (bool wandShown : {true, false}) {
        LightsWorld world;
        MobileRigBtnsRefs& hud = world.hud();
        // Set before entering, since this is the state that must be remembered. Running both
        // values catches code that restores the wand frame as shown, or as hidden, regardless.
        hud._cadreThreeMagicWandObj->SetActive(wandShown);
        world.manager().DisableCadresBtnWhenGettingInsideCloset();
        EXPECT_FALSE(hud._cadreOneFlashlightObj->activeSelf());
        EXPECT_FALSE(hud._cadreTwoLighterObj->activeSelf());
        EXPECT_FALSE(hud._cadreThreeMagicWandObj->activeSelf());
        world.manager().RestablishCadresBtnsAfterGetOutCloset();
        EXPECT_TRUE(hud._cadreOneFlashlightObj->activeSelf());
        EXPECT_TRUE(hud._cadreTwoLighterObj->activeSelf());
        EXPECT_EQ(hud._cadreThreeMagicWandObj->activeSelf(), wandShown);
    }
}

}  // namespace
}  // namespace wendrimar
