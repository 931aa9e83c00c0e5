/*
 * Drives a closet the player can hide in and checks the order of the doors, the player's hidden
 * state, the lights and the one-time event. A use starts a timed sequence: the first one enters,
 * the next, made once that has ended, leaves. The tests run frames to just before or after a step,
 * then look at the closet, the player and the trace. Entering is complete at 0.75 s and leaving at
 * 1.00 s, so runs of 1.0 s and 1.25 s cover them.
 */
#include "interaction/hide_in_closet_controller.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iostream>
#include <string>
#include <vector>

#include "engine/physics/rigidbody.h"
#include "world_items_test_world.h"

namespace wendrimar::testing {
namespace {

struct Timed {
    double at;  // seconds since the use
    std::string text;
    // Compared exactly, which works because UseAndWatch() rounds times to hundredths: 0.25 comes
    // out as the same double as the literal in the expected list.
    bool operator==(const Timed&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Timed& t) {
    return os << t.at << " " << t.text;
}

struct ClosetTest : ::testing::Test {
    // Must stay the first member: the two references below are initialised from it, and members
    // are built in the order they are declared.
    WorldItemsWorld w;
    HideInClosetController& closet = w.closet();
    PlayerMoveController& player = *w.run()._playerMoveController;

    // Frames of 0.05 s, so that the closet's quarter-second waits end on a frame.
    ClosetTest() { w.frame = 0.05; }

    // Uses the closet and runs until its sequence is over; what the doors did and when.
    std::vector<Timed> UseAndWatch(double seconds) {
        // An index stays good while the run appends more events, and it skips whatever was traced
        // earlier.
        const std::size_t from = w.app.trace().Events().size();
        const double start = w.app.time().time;
        closet.InteractWithObject();
        w.RunFor(seconds);
        std::vector<Timed> out;
        const auto& events = w.app.trace().Events();
        for (std::size_t i = from; i < events.size(); ++i) {
            if (events[i].kind != "animator" && events[i].kind != "closet") continue;
            const double at = std::round((events[i].time - start) * 100.0) / 100.0;
            std::string text =
                events[i].kind == "closet" ? events[i].fields.at("state") : events[i].text;
            // Animator texts carry an object path; cutting through "Closet/" (7 characters) leaves
            // the door and its change, as in "Left Door OpenDoor = true". The text must contain
            // that part.
            if (events[i].kind == "animator") text.erase(0, text.find("Closet/") + 7);
            out.push_back({at, text});
        }
        return out;
    }
};

TEST_F(ClosetTest, EnteringAndLeavingRunTheDoorsInOrderLeftDoorFirst) {
    // The first hide finds "CloseDoor" already false, so the full order shows from the second.
    UseAndWatch(1.0);
    UseAndWatch(1.25);
    // Uses alternate between entering and leaving, so dropping one of the two calls above would
    // swap these lists.
    const std::vector<Timed> entering = UseAndWatch(1.0);
    const std::vector<Timed> leaving = UseAndWatch(1.25);
    const std::vector<Timed> wantEntering{
        {0.00, "entering"},
        {0.00, "Left Door CloseDoor = false"},
        {0.00, "Right Door CloseDoor = false"},
        {0.00, "Left Door OpenDoor = true"},
        {0.00, "Right Door OpenDoor = true"},
        {0.25, "Left Door OpenDoor = false"},
        {0.25, "Right Door OpenDoor = false"},
        {0.50, "Left Door CloseDoor = true"},
        {0.50, "Right Door CloseDoor = true"},
        {0.75, "inside"},
    };
    // On the way out the open flag stays up for 0.75 s instead of 0.25 s, and clearing it and
    // setting the close flag fall in the same frame.
    const std::vector<Timed> wantLeaving{
        {0.00, "leaving"},
        {0.00, "Left Door CloseDoor = false"},
        {0.00, "Right Door CloseDoor = false"},
        {0.00, "Left Door OpenDoor = true"},
        {0.00, "Right Door OpenDoor = true"},
        {0.75, "Left Door OpenDoor = false"},
        {0.75, "Right Door OpenDoor = false"},
        {0.75, "Left Door CloseDoor = true"},
        {0.75, "Right Door CloseDoor = true"},
        {1.00, "outside"},
    };
    EXPECT_EQ(entering, wantEntering);
    EXPECT_EQ(leaving, wantLeaving);
}

TEST_F(ClosetTest, ThePlayerCountsAsHiddenOnlyOnceInsideAndNoUseIsTakenMeanwhile) {
    // No frame has run when the next checks are made, so the freeze and the changed tag come from
    // the call itself.
    closet.InteractWithObject();
    EXPECT_FALSE(closet.CanBeInteractedWith());
    EXPECT_EQ(closet.gameObject().tag(), tags::kUntagged);
    EXPECT_TRUE(player.PlayerMovesBlocked());
    EXPECT_TRUE(player.PlayerRigidBody()->isKinematic());
    EXPECT_FALSE(player.PlayerCollider()->enabled());
    closet.InteractWithObject();  // ignored: a sequence is under way
    // 0.70 s stops short of the 0.75 s at which the hide completes; the next 0.1 s crosses it.
    w.RunFor(0.7);
    EXPECT_FALSE(closet.IsPlayerInsideCloset()) << "frozen but not yet hidden";
    w.RunFor(0.1);
    EXPECT_TRUE(closet.IsPlayerInsideCloset());
    EXPECT_TRUE(closet.CanBeInteractedWith());
    EXPECT_EQ(closet.gameObject().tag(), tags::kInteractable);
    EXPECT_EQ(closet.GetHelpingDescription(), HideInClosetController::kGetOutPrompt);

    closet.InteractWithObject();
    // The same bracket for leaving: 0.95 s lies before the end at 1.00 s, and 1.05 s after it.
    w.RunFor(0.95);
    EXPECT_TRUE(closet.IsPlayerInsideCloset()) << "still hidden while the doors open";
    w.RunFor(0.1);
    EXPECT_FALSE(closet.IsPlayerInsideCloset());
    EXPECT_EQ(closet.GetHelpingDescription(), HideInClosetController::kHidePrompt);
    EXPECT_FALSE(player.PlayerMovesBlocked());
    EXPECT_FALSE(player.PlayerRigidBody()->isKinematic());
    EXPECT_TRUE(player.PlayerCollider()->enabled());
    std::size_t hides = 0;
    // rfind() from position 0 is a prefix test. A count of one means that the ignored use traced
    // no sequence of its own.
    for (const std::string& text : w.Traced("closet")) hides += text.rfind("entering", 0) == 0;
    EXPECT_EQ(hides, 1u);
}

TEST_F(ClosetTest, LeavingPutsThePlayerBackExactlyWhereAndHowHeStood) {
    w.player().SetPosition({0.3f, 0.0f, 2.9f});
    w.player().SetEulerAngles({0.0f, 37.0f, 0.0f});
    const engine::Vector3 position = w.player().position();
    const engine::Quaternion rotation = w.player().rotation();
    closet.InteractWithObject();
    w.RunFor(1.0);
    EXPECT_NEAR((w.player().position() - engine::Vector3{0.0f, 0.05f, 4.4f}).magnitude(), 0.0f,
                1e-4f)
        << "inside, behind the doors";
    EXPECT_NEAR(w.player().eulerAngles().y, 180.0f, 1e-3f) << "facing the doors";
    closet.InteractWithObject();
    w.RunFor(1.25);
    EXPECT_EQ(w.player().parent(), nullptr);
    EXPECT_NEAR((w.player().position() - position).magnitude(), 0.0f, 1e-4f);
    EXPECT_NEAR(engine::Quaternion::Angle(w.player().rotation(), rotation), 0.0f, 1e-2f);
}

TEST_F(ClosetTest, TheLightsGoOutInsideAndStayOutAfterwards) {
    struct Case {
        const char* name;
        bool flashlight;
    };
    // Both rounds share one world, so the second relies on the first having run its exit to the
    // end.
    for (const Case& c : {Case{"flashlight", true}, Case{"lighter", false}}) {
        SCOPED_TRACE(c.name);
        GameplayManager& run = w.run();
        run.OnPlayerPickedUpFlashlight();
        run.OnPlayerPickedUpLighter();
        if (c.flashlight)
            run.OnPlayerClickedOnFlashlightBtn();
        else
            run.OnPlayerClickedOnLighterBtn();
        closet.InteractWithObject();
        EXPECT_FALSE(run.PlayerFlashlightIsOn());
        EXPECT_FALSE(run.PlayerLigherIsOn());
        EXPECT_FALSE(w.hud()._cadreOneFlashlightObj->activeSelf());
        EXPECT_FALSE(w.hud()._cadreTwoLighterObj->activeSelf());
        w.RunFor(1.0);
        closet.InteractWithObject();
        w.RunFor(1.25);
        // The HUD objects return with the player, but the light that was burning does not come
        // back by itself.
        EXPECT_FALSE(run.PlayerFlashlightIsOn());
        EXPECT_FALSE(run.PlayerLigherIsOn());
        EXPECT_TRUE(w.hud()._cadreOneFlashlightObj->activeSelf());
        EXPECT_TRUE(w.hud()._cadreTwoLighterObj->activeSelf());
    }
}

TEST_F(ClosetTest, TheAfterEnteringEventFiresOnTheFirstHideOnly) {
    int fired = 0;
    closet._afterPlayerInCallback.AddListener(closet, [&fired] { ++fired; });
    for (int round = 0; round < 2; ++round) {
        closet.InteractWithObject();
        w.RunFor(0.7);
        // At 0.70 s the count is still that of the rounds before: 0 in the first, 1 in the second,
        // where it has to stay 1 to the end.
        EXPECT_EQ(fired, 0 + round) << "not before the player is inside";
        w.RunFor(0.3);
        EXPECT_EQ(fired, 1) << "round " << round;
        closet.InteractWithObject();
        w.RunFor(1.25);
    }
    EXPECT_TRUE(closet.callbackDone);
}

}  // namespace
}  // namespace wendrimar::testing
