/*
 * Exercises the look-and-use loop: a ray goes out from the camera, and what it hits decides the
 * prompt, the USE button, the crosshair and the calls made on the object. Probes with settable
 * answers stand around a test rig and write the calls they get into one shared journal, so that
 * tests can check order and number. A test aims with Look(), advances with Frames() and uses with
 * Press(), then reads the display or the journal. A second fixture adds a simulated ad network,
 * where the use is held back until an interstitial has closed.
 */
#include "interaction/interact_controller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/objects/application.h"
#include "engine/physics/box_collider.h"
#include "engine/scene/camera.h"
#include "engine/widgets/input.h"
#include "engine/widgets/text.h"
#include "gameplay/gameplay_manager.h"
#include "interaction/rotating_door.h"
#include "interaction/simple_interactable.h"
#include "sdk/simulated_mediation_sdk.h"
#include "shared/layers.h"
#include "shared/mobile_rig_btns_refs.h"
#include "startup/mediation_ads_manager.h"
#include "support/frames.h"
#include "support/rooms_test_scene.h"

namespace wendrimar {
namespace {

using engine::Vector3;

constexpr double kFrame = 0.02;
const Vector3 kEye{0.0f, 1.5f, 0.0f};

// An interactable whose answers a test sets, and which writes what it is asked to do into a
// shared journal ("A.started", "A.ended", "A.execute", "A.stop", "A.use").
class Probe : public SimpleInteractable {
public:
    // Not owned; AddProbe() points it at the fixture's journal, which outlives a probe that a test
    // destroys. While it is null, Note() writes nothing.
    std::vector<std::string>* journal = nullptr;
    std::string label;
    bool canUse = true;
    bool hasMessage = false;
    bool hasBehaviour = false;
    bool hovers = false;
    int uses = 0;

    bool HasSpecialMsgWhenCannotInteract() const override { return hasMessage; }
    void ExecuteSpecialBehaviorWhenNotInteractable() override { Note("execute"); }
    std::string GetSpecialMsgWhenNotInteractable() const override { return label + " is busy"; }
    std::string GetHelpingDescription() const override { return "Use " + label; }
    void OnHoveringOverObjectEnded() override { Note("ended"); }
    bool HasSpecialBehaviorWhenNotInteractOtherThanMsg() const override { return hasBehaviour; }
    void OnHoveringOverObjectStarted() override { Note("started"); }
    bool CanBeInteractedWith() const override { return canUse; }
    bool HasSpecialEffectsOnHovering() const override { return hovers; }
    void InteractWithObject() override {
        ++uses;
        Note("use");
    }
    void StopExecutingSpecialBehavior() override { Note("stop"); }

private:
    void Note(const char* what) {
        if (journal != nullptr) journal->push_back(label + "." + what);
    }
};

// The rig at eye height looking along +Z, and probes placed around it.
class InteractControllerTest : public ::testing::Test {
protected:
    engine::Application app;
    RoomsTestScene::Rig rig = RoomsTestScene::BuildRig(app, kEye);
    std::vector<std::string> journal;

    // A half-metre cube whose near face is `distance` from where the look ray starts, in the
    // direction the rig faces at `yaw` degrees.
    Probe& AddProbe(const std::string& label, float distance = 0.5f, float yaw = 0.0f) {
        app.BeginBuild();
        engine::GameObject& go = app.CreateGameObject(label);
        Vector3 along = engine::Quaternion::Euler(0.0f, yaw, 0.0f) * Vector3::forward();
        // The cube is 0.5 m deep, so its centre goes 0.25 m beyond the near face: for a distance
        // of 0.5 the centre is 0.75 m from the ray's start. Turning it by the same yaw keeps that
        // face square to the ray.
        go.transform().SetPosition(RayStart(yaw) + along * (distance + 0.25f));
        go.transform().SetEulerAngles({0.0f, yaw, 0.0f});
        go.SetLayer(layers::kInteractable);
        go.SetTag(tags::kInteractable);
        go.AddComponent<engine::BoxCollider>().SetSize({0.5f, 0.5f, 0.5f});
        Probe& probe = go.AddComponent<Probe>();
        probe.journal = &journal;
        probe.label = label;
        app.EndBuild();
        return probe;
    }
    Vector3 RayStart(float yaw) const {
        float nearPlane = rig.camera->nearClipPlane();
        // The look ray begins at the near plane, not at the eye, so distances are measured from
        // there.
        return kEye + engine::Quaternion::Euler(0.0f, yaw, 0.0f) * Vector3::forward() * nearPlane;
    }
    void Look(float yaw) { rig.root->transform().SetEulerAngles({0.0f, yaw, 0.0f}); }
    void Frames(int count = 1) {
        wendrimar::testing::RunFrames(app, count, kFrame);
    }
    // Runs the frame that reads the press, so on return the use has taken place or, with ads, has
    // been put on hold.
    void Press() {
        app.input().PressButton("Interact");
        Frames();
    }
    bool UseShown() const { return rig.useButton->activeSelf(); }
    bool CrosshairShown() const { return rig.crosshair->activeSelf(); }
    std::string Prompt() const { return rig.prompt->text(); }
    // How often the USE button was switched on since the trace began.
    int UseButtonShows() const {
        // Counting switch-ons in the trace also catches a button that shows for a single frame and
        // is hidden again before a test could look.
        int shows = 0;
        for (const auto& e : app.trace().EventsOfKind("show"))
            if (e.text == rig.useButton->Path()) ++shows;
        return shows;
    }
};

TEST_F(InteractControllerTest, StartsWithTheCrosshairAndNoPrompt) {
    Frames();
    EXPECT_FALSE(UseShown());
    EXPECT_TRUE(CrosshairShown());
    EXPECT_EQ(Prompt(), "");
    EXPECT_EQ(InteractController::Instance(app), rig.controller.Get());
    EXPECT_EQ(rig.controller->mainCamera.Get(), rig.camera.Get());
    EXPECT_FLOAT_EQ(rig.controller->screenCenter.x, rig.camera->pixelWidth() * 0.5f);
}

TEST_F(InteractControllerTest, WhatTheDisplayShowsForEachKindOfObject) {
    struct Case {
        const char* name;
        bool canUse, hasMessage, hasBehaviour;
        bool useShown, crosshairShown;
        std::string prompt;
    };
    // The order of the rows matters: all share one probe, and the third expects the text left by
    // the second.
    const Case cases[] = {
        {"usable", true, false, false, true, false, "Use P"},
        {"locked with a message", false, true, false, false, true, "P is busy"},
        // A special behaviour leaves the prompt as the last object set it.
        {"busy with a behaviour", false, false, true, false, true, "P is busy"},
        {"unusable and mute", false, false, false, false, true, ""},
    };
    Probe& probe = AddProbe("P");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        probe.canUse = c.canUse;
        probe.hasMessage = c.hasMessage;
        probe.hasBehaviour = c.hasBehaviour;
        Frames();
        EXPECT_EQ(UseShown(), c.useShown);
        EXPECT_EQ(CrosshairShown(), c.crosshairShown);
        EXPECT_EQ(Prompt(), c.prompt);
    }
}

TEST_F(InteractControllerTest, OnlyTaggedObjectsOnTheMaskedLayersAreFound) {
    Probe& probe = AddProbe("P");
    Frames();
    ASSERT_EQ(Prompt(), "Use P");

    // The probe stays where it is and canUse stays true, so the empty prompt shows that it is no
    // longer taken for a target.
    probe.MakeObjectUnInteractable();
    Frames();
    EXPECT_EQ(Prompt(), "");
    EXPECT_FALSE(UseShown());

    probe.MakeObjectInteractable();
    Frames();
    EXPECT_EQ(Prompt(), "Use P");
    // Still on the right layer, so that the next step changes the layer alone.
    EXPECT_EQ(probe.gameObject().layer(), layers::kInteractable);

    // Tagged but on a layer outside the mask.
    probe.gameObject().SetLayer(layers::kDefault);
    Frames();
    EXPECT_EQ(Prompt(), "");
}

TEST_F(InteractControllerTest, FindsObjectsUpToOneAndAHalfMetresAlongTheViewAxis) {
    struct Case {
        float distance;
        bool found;
    };
    // The limit is bracketed by 1.45 and 1.55 rather than hit at 1.5, where rounding of the cube's
    // position could decide.
    for (Case c : {Case{0.2f, true}, Case{1.45f, true}, Case{1.55f, false}, Case{3.0f, false}}) {
        SCOPED_TRACE(c.distance);
        Probe& probe = AddProbe("P", c.distance);
        Frames();
        EXPECT_EQ(UseShown(), c.found);
        EXPECT_EQ(Prompt(), c.found ? "Use P" : "");
        // Without this the cube at 0.2 m would stay in front of the later ones, and the 1.55 m
        // case would find it.
        app.Destroy(probe.gameObject());
        Frames();
    }
}

TEST_F(InteractControllerTest, HoverMovesFromOneOutlinedObjectToAnother) {
    Probe& a = AddProbe("A", 0.5f, 0.0f);
    Probe& b = AddProbe("B", 0.5f, 90.0f);
    a.hovers = b.hovers = true;
    Frames();
    EXPECT_EQ(journal, (std::vector<std::string>{"A.started"}));

    journal.clear();
    Look(90.0f);
    Frames();
    // The new outline goes on before the old one comes off.
    EXPECT_EQ(journal, (std::vector<std::string>{"B.started", "A.ended"}));

    journal.clear();
    Frames(2);
    // The start is reported again for each frame the look rests on the object, so an override has
    // to bear repeated calls.
    EXPECT_EQ(journal, (std::vector<std::string>{"B.started", "B.started"}));
}

TEST_F(InteractControllerTest, LookingFromAnOutlinedObjectToAPlainOneEndsTheOutlineEveryFrame) {
    Probe& a = AddProbe("A", 0.5f, 0.0f);
    AddProbe("B", 0.5f, 90.0f);
    a.hovers = true;
    Frames();
    journal.clear();
    Look(90.0f);
    Frames(3);
    // With a plain object in view the end is repeated each frame; with nothing in view, as in the
    // next test, it comes once.
    EXPECT_EQ(journal, (std::vector<std::string>{"A.ended", "A.ended", "A.ended"}));
}

TEST_F(InteractControllerTest, LookingFromAnOutlinedObjectToNothingEndsTheOutlineOnce) {
    Probe& a = AddProbe("A");
    a.hovers = true;
    Frames(2);
    journal.clear();
    Look(180.0f);
    Frames(3);
    EXPECT_EQ(journal, (std::vector<std::string>{"A.ended"}));
}

TEST_F(InteractControllerTest, ASpecialBehaviourIsRestartedEachFrameAndStoppedWhenTheLookMoves) {
    Probe& s = AddProbe("S");
    s.canUse = false;
    s.hasBehaviour = true;
    Frames(3);
    Look(180.0f);
    Frames(2);
    // The first frame only executes; the two after it stop and execute again, and looking away
    // adds the last stop. That makes six entries, and the fifth frame adds none.
    EXPECT_EQ(journal, (std::vector<std::string>{"S.execute", "S.stop", "S.execute", "S.stop",
                                                 "S.execute", "S.stop"}));
    EXPECT_FALSE(rig.controller->specialBehaviorRunning);
}

TEST_F(InteractControllerTest, ASpecialBehaviourStopsOnceTheObjectBecomesUsable) {
    Probe& s = AddProbe("S");
    s.canUse = false;
    s.hasBehaviour = true;
    Frames();
    s.canUse = true;
    // The first of these frames stops the behaviour; the second shows that the stop is not
    // repeated.
    Frames(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"S.execute", "S.stop"}));
    EXPECT_EQ(Prompt(), "Use S");
}

TEST_F(InteractControllerTest, APressUsesTheObjectAndPlaysTheClick) {
    Probe& probe = AddProbe("P");
    Frames();
    Press();
    EXPECT_EQ(probe.uses, 1);
    EXPECT_TRUE(rig.click->isPlaying());
    Frames(3);
    EXPECT_EQ(probe.uses, 1);
}

TEST_F(InteractControllerTest, APressOnNothingOrWithTheRayOffDoesNothing) {
    Probe& probe = AddProbe("P", 0.5f, 90.0f);
    Press();
    EXPECT_EQ(probe.uses, 0);

    Look(90.0f);
    // No frame runs between the turn and this switch, so the probe is not picked up as a target in
    // between.
    rig.controller->SetCanRayCastCheck(false);
    Press();
    EXPECT_EQ(probe.uses, 0);
    EXPECT_EQ(Prompt(), "");
    EXPECT_FALSE(UseShown());
    EXPECT_FALSE(rig.click->isPlaying());
}

TEST_F(InteractControllerTest, WhileTheTouchControlsAreHiddenNothingCanBeUsed) {
    Probe& probe = AddProbe("P");
    Frames();
    // Ten seconds far outlast the frames run here, so the controls come back only through the
    // explicit call below.
    rig.hud->DeactivateMobileRigUIForAWhile(10.0f);
    Frames();
    Press();
    EXPECT_EQ(probe.uses, 0);
    EXPECT_FALSE(UseShown());
    EXPECT_FALSE(CrosshairShown());
    EXPECT_EQ(Prompt(), "");

    rig.hud->ReactivateMobileRigUIImmediately();
    Frames();
    EXPECT_TRUE(UseShown());
    EXPECT_EQ(Prompt(), "Use P");
}

// The USE button is hidden over an object that cannot be used, but the press itself still
// arrives: the object is asked once more before it is used.
TEST_F(InteractControllerTest, APressOnAnObjectThatCannotBeUsedIsIgnored) {
    Probe& probe = AddProbe("P");
    for (bool hasMessage : {false, true}) {
        probe.canUse = false;
        probe.hasMessage = hasMessage;
        Press();
        EXPECT_EQ(probe.uses, 0);
        EXPECT_FALSE(rig.click->isPlaying());
    }
}

TEST_F(InteractControllerTest, ALockedDoorSaysSoAndNeverOffersTheUseButton) {
    RotatingDoor& door =
        RoomsTestScene::BuildRotatingDoor(app, "Door", nullptr, {-0.5f, 0.0f, 1.5f});
    door._doorIsLocked = true;
    // Clearing the trace makes UseButtonShows() count from here.
    app.trace().Clear();
    Frames(5);
    EXPECT_EQ(Prompt(), "Door Is Locked!");
    EXPECT_TRUE(CrosshairShown());
    Press();
    // Two seconds of frames, which give a door set in motion by the press time to show as open.
    Frames(100);
    EXPECT_FALSE(door.DoorIsOpen());
    EXPECT_EQ(UseButtonShows(), 0);

    door.UnlockTheDoor();
    Frames();
    EXPECT_EQ(Prompt(), "Open The Door");
    EXPECT_TRUE(UseShown());
    EXPECT_FALSE(CrosshairShown());
}

TEST_F(InteractControllerTest, ASecondControllerLeavesTheFirstInCharge) {
    engine::GameObject& other = app.CreateGameObject("Spare Rig");
    auto& second = other.AddComponent<InteractController>();
    EXPECT_NE(InteractController::Instance(app), &second);
    EXPECT_EQ(InteractController::Instance(app), rig.controller.Get());
}

// With the run allowing ads, the use waits for the interstitial: the simulated SDK is started
// with instant loads and ads that play for two seconds of real time.
class InteractControllerAdsTest : public InteractControllerTest {
protected:
    static constexpr double kAdSeconds = 2.0;

    // Installed before the ads manager is created, since members are built in the order they are
    // declared.
    sdk::SimulatedMediationSdk& sdk = sdk::SimulatedMediationSdk::Install(app);
    MediationAdsManager& ads =
        app.CreateGameObject("MediationAdsManager").AddComponent<MediationAdsManager>();
    GameplayManager& run = app.CreateGameObject("GameplayManager").AddComponent<GameplayManager>();

    void SetUp() override {
        sdk.SetInitDelay(0.0);
        sdk.SetLoadDelay(0.0);
        sdk.SetAdDuration(kAdSeconds);
        ads.SetInterstitialsCooldown(0.0f);
        ads.InitMediationAds();
        // Gives the start and the load, both without delay, frames to run in. If no ad is ready
        // after them, the fatal assertion keeps the test body from running.
        Frames(3);
        ASSERT_TRUE(ads.IsInterstitialAdAvailable());
    }
    // Frames until the interstitial closes (and a frame more for its report).
    void WatchTheAd() {
        // Counts unscaled time, like the ad, so the loop ends whatever the game's time scale is.
        // With 2.0 s plus 0.1 s it runs past the close even when called right after the press.
        double end = app.time().unscaledTime + kAdSeconds + 0.1;
        while (app.time().unscaledTime < end) Frames();
    }
};

TEST_F(InteractControllerAdsTest, TheClickAndTheUseWaitForTheInterstitialToClose) {
    Probe& probe = AddProbe("P");
    Frames();
    Press();
    EXPECT_TRUE(sdk.IsShowing());
    EXPECT_TRUE(rig.controller->IsUsePending());
    // These frames cover only 0.2 s of the 2 s ad, so neither the click nor the use may have
    // happened yet.
    Frames(10);
    EXPECT_EQ(probe.uses, 0);
    EXPECT_FALSE(rig.click->isPlaying());

    WatchTheAd();
    EXPECT_EQ(probe.uses, 1);
    EXPECT_FALSE(rig.controller->IsUsePending());
    EXPECT_EQ(sdk.CountCalls("ShowInterstitial"), 1u);
}

TEST_F(InteractControllerAdsTest, WithAdsNotAllowedTheUseRunsAtOnce) {
    run.SetCurrentlyAdsAreAllowed(false);
    Probe& probe = AddProbe("P");
    Frames();
    Press();
    EXPECT_EQ(probe.uses, 1);
    EXPECT_TRUE(rig.click->isPlaying());
    EXPECT_EQ(sdk.CountCalls("ShowInterstitial"), 0u);
}

TEST_F(InteractControllerAdsTest, PressesDuringTheInterstitialAreIgnored) {
    Probe& probe = AddProbe("P");
    Frames();
    Press();
    Frames(5);
    Press();
    Press();
    WatchTheAd();
    // Further frames would bring out a press that had been stored and used late.
    Frames(5);
    EXPECT_EQ(probe.uses, 1);
    EXPECT_EQ(sdk.CountCalls("ShowInterstitial"), 1u);
}

TEST_F(InteractControllerAdsTest, AnObjectLockedOrGoneWhileTheAdPlaysIsNotUsed) {
    Probe& locked = AddProbe("P");
    Frames();
    Press();
    // Locked after the press was accepted: the answer counts again when the ad closes, and the use
    // is dropped without a click.
    locked.canUse = false;
    WatchTheAd();
    EXPECT_EQ(locked.uses, 0);
    EXPECT_FALSE(rig.click->isPlaying());
    EXPECT_FALSE(rig.controller->IsUsePending());

    locked.canUse = true;
    Frames();
    Press();
    // The zero cooldown lets a second ad show this soon.
    ASSERT_TRUE(sdk.IsShowing());
    app.Destroy(locked.gameObject());
    WatchTheAd();
    EXPECT_FALSE(rig.controller->IsUsePending());
    // The probe is gone, so its use count can no longer be read; the journal belongs to the
    // fixture, and a late use would show up there.
    EXPECT_TRUE(journal.empty());
}

}  // namespace
}  // namespace wendrimar
