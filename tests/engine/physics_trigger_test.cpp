/*
 * Checks trigger events end to end: who hears Enter, Stay and Exit, on which physics step, and for
 * which pairs of colliders. A test moves objects by setting their positions, runs physics steps,
 * and then reads the lines that journal components on both sides have written, such as
 * "Enter:Ball". The fixture supplies one static trigger and one kinematic ball, which start apart.
 * Since events come only from running steps, a position set without a following step shows nothing
 * in a journal. The last test builds its own small worlds from a table of pairs.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "physics_test_support.h"

namespace engine {
namespace {

using testing::MakeBox;
using testing::MakeSphere;
using testing::PhysicsJournal;
using testing::RunSteps;

// A static trigger box, 2 m across at the origin, and a kinematic ball a script walks through it.
class PhysicsTriggerTest : public ::testing::Test {
protected:
    // The ball starts at x = -3, well clear of the zone, whose near face is at x = -1, so a test
    // begins with empty journals. Being kinematic, the ball stays where a test puts it instead of
    // falling, while its body still lets it raise trigger events.
    void SetUp() override {
        zone = &MakeBox(app, "Zone", {0, 0, 0}, {2, 2, 2});
        zone->GetComponent<Collider>()->SetIsTrigger(true);
        zoneJournal = &zone->AddComponent<PhysicsJournal>();
        ball = &MakeSphere(app, "Ball", {-3, 0, 0}, 0.5f);
        ball->AddComponent<Rigidbody>().SetIsKinematic(true);
        ballJournal = &ball->AddComponent<PhysicsJournal>();
    }

    // One move is exactly one physics step, so a test can count events by counting calls. Moving
    // two objects in the same step needs SetPosition on both and a single RunSteps instead.
    void MoveBallTo(Vector3 p) {
        ball->transform().SetPosition(p);
        RunSteps(app, 1);
    }

    // The application owns the objects; the pointers below only borrow them and are valid once
    // SetUp has run.
    Application app;
    GameObject* zone = nullptr;
    GameObject* ball = nullptr;
    PhysicsJournal* zoneJournal = nullptr;
    PhysicsJournal* ballJournal = nullptr;
};

TEST_F(PhysicsTriggerTest, EnterStayAndExitAsAKinematicBodyPassesThrough) {
    std::vector<std::string> perStep;
    // Quarter steps are exact in binary floating point, so x reaches -1.5, 1.5 and 3.0 without
    // rounding and the comparisons at the edges are reliable. A step such as 0.1 would make them
    // drift.
    for (float x = -3.0f; x <= 3.0f; x += 0.25f) {
        std::size_t before = zoneJournal->lines.size();
        MoveBallTo({x, 0, 0});
        std::string step;
        // Lines written within one step are joined into one string, so a step with two events
        // cannot match a single expected one, and a step without events gives "".
        for (std::size_t i = before; i < zoneJournal->lines.size(); ++i)
            step += zoneJournal->lines[i];
        perStep.push_back(step);
    }
    // Overlapping while the ball's centre is within 1.5 of the zone's: x from -1.5 to 1.5.
    std::vector<std::string> expected;
    for (float x = -3.0f; x <= 3.0f; x += 0.25f) {
        bool inside = x >= -1.5f && x <= 1.5f;
        // The previous position is x - 0.25. At x = -1.5 it is -1.75, outside, which gives Enter;
        // at x = 1.75 it is 1.5, still inside, which gives Exit. Touching exactly counts as
        // overlap.
        bool wasInside = x - 0.25f >= -1.5f && x - 0.25f <= 1.5f;
        expected.push_back(inside && !wasInside ? "Enter:Ball"
                           : inside             ? "Stay:Ball"
                           : wasInside          ? "Exit:Ball"
                                                : "");
    }
    EXPECT_EQ(perStep, expected);
    // The ball's side hears the same, naming the zone.
    EXPECT_EQ(ballJournal->Count("Enter:Zone"), 1);
    // From -1.5 to 1.5 there are 13 positions: the first is the Enter and the other 12 are Stays.
    EXPECT_EQ(ballJournal->Count("Stay:Zone"), 12);
    EXPECT_EQ(ballJournal->Count("Exit:Zone"), 1);
}

TEST_F(PhysicsTriggerTest, OverlapIsExactNotByBoundingBoxes) {
    // Off the zone's corner (1, 1, 1): the bounding boxes overlap, the shapes are 0.02 apart.
    float d = 1.0f + 0.52f / std::sqrt(3.0f);
    // Here d is about 1.30, so the ball's bounding box starts near 0.80 and reaches into the zone,
    // which ends at 1. The centre is 0.52 from the corner, more than the radius of 0.5.
    MoveBallTo({d, d, d});
    RunSteps(app, 3);
    EXPECT_TRUE(zoneJournal->lines.empty());
    MoveBallTo({1.2f, 1.2f, 1.2f});  // 0.35 from the corner: inside the ball
    EXPECT_EQ(zoneJournal->lines, std::vector<std::string>{"Enter:Ball"});
}

TEST_F(PhysicsTriggerTest, StaticCollidersAloneMakeNoTriggerEvents) {
    // With its Rigidbody disabled the ball counts as a static collider, and two static colliders
    // raise no events even when one is moved into the other.
    ball->GetComponent<Rigidbody>()->SetEnabled(false);
    MoveBallTo({0, 0, 0});
    RunSteps(app, 3);
    EXPECT_TRUE(zoneJournal->lines.empty());
    EXPECT_TRUE(ballJournal->lines.empty());
    // Given back its body, the ball counts again.
    ball->GetComponent<Rigidbody>()->SetEnabled(true);
    // The ball has not moved since, so this Enter comes from the body being enabled while the
    // shapes already overlap.
    RunSteps(app, 1);
    EXPECT_EQ(zoneJournal->lines, std::vector<std::string>{"Enter:Ball"});
}

TEST_F(PhysicsTriggerTest, SwitchingOffSendsNoExitAndSwitchingOnEntersAgain) {
    MoveBallTo({0, 0, 0});
    ASSERT_EQ(zoneJournal->Count("Enter:Ball"), 1);

    // Disabling a collider drops the overlap silently. The pair is then forgotten, so enabling it
    // again in the same place gives a second Enter rather than a Stay.
    zone->GetComponent<Collider>()->SetEnabled(false);
    RunSteps(app, 2);
    zone->GetComponent<Collider>()->SetEnabled(true);
    RunSteps(app, 1);
    EXPECT_EQ(zoneJournal->Count("Exit:Ball"), 0);
    EXPECT_EQ(zoneJournal->Count("Enter:Ball"), 2);

    // Deactivating the whole object follows the same rule from the other side of the pair: no
    // Exit, then a third Enter.
    ball->SetActive(false);
    RunSteps(app, 2);
    EXPECT_EQ(zoneJournal->Count("Exit:Ball"), 0);
    ball->SetActive(true);
    RunSteps(app, 1);
    EXPECT_EQ(zoneJournal->Count("Enter:Ball"), 3);
    EXPECT_EQ(zoneJournal->Count("Exit:Ball"), 0);
}

TEST_F(PhysicsTriggerTest, TheBodyOfAChildTriggerHearsItsEventsToo) {
    GameObject& sensor = MakeSphere(app, "Sensor", {-3, 0, -3}, 0.25f);
    sensor.GetComponent<Collider>()->SetIsTrigger(true);
    // Parenting comes after placing, so the sensor keeps its offset of (0, 0, -3) from the ball
    // and is carried along by the ball's body.
    sensor.transform().SetParent(&ball->transform());
    auto& sensorJournal = sensor.AddComponent<PhysicsJournal>();
    GameObject& post = MakeBox(app, "Post", {0, 0, -3}, {0.5f, 2, 0.5f});
    auto& postJournal = post.AddComponent<PhysicsJournal>();

    MoveBallTo({0, 0, 0});  // the sensor, 3 m behind the ball, lands in the post
    EXPECT_EQ(sensorJournal.lines, std::vector<std::string>{"Enter:Post"});
    // The ball also enters the zone in this step, so its journal holds more than the post's line;
    // hence a count instead of comparing the whole list.
    EXPECT_EQ(ballJournal->Count("Enter:Post"), 1);
    // The post is told of the sensor, the object with the collider, and not of the ball that
    // carries the body.
    EXPECT_EQ(postJournal.lines, std::vector<std::string>{"Enter:Sensor"});
}

TEST_F(PhysicsTriggerTest, AnObjectDestroyedByAnEarlierHandlerHearsNothingMore) {
    GameObject& second = MakeSphere(app, "Second", {3, 0, 0}, 0.5f);
    second.AddComponent<Rigidbody>().SetIsKinematic(true);
    std::vector<std::string> heardBySecond;  // the journal itself goes with its object
    second.AddComponent<PhysicsJournal>().onEvent = [&](const std::string& line) {
        heardBySecond.push_back(line);
    };
    zoneJournal->onEvent = [&](const std::string& line) {
        if (line == "Enter:Ball") app.Destroy(second);
    };
    // Both positions are set before the one step, so both objects enter the zone in the same step
    // and the second one's events are still due when the ball's handler destroys it. MoveBallTo
    // would run a step in between.
    ball->transform().SetPosition({0, 0, 0});
    second.transform().SetPosition({0.5f, 0, 0});
    RunSteps(app, 1);
    EXPECT_EQ(zoneJournal->lines, std::vector<std::string>{"Enter:Ball"});
    EXPECT_TRUE(heardBySecond.empty());
}

// Fails on each trigger entry, to stand between two journals on the same object.
class Thrower : public Component {
public:
    void OnTriggerEnter(Collider&) override { throw std::runtime_error("handler failed"); }
};

TEST_F(PhysicsTriggerTest, AFailingHandlerEndsOnlyItsOwnCall) {
    zone->AddComponent<Thrower>();
    // Added after the Thrower, so it shows that the exception does not cut off the components
    // behind it. The ball's journal shows the same for the other side of the pair.
    auto& later = zone->AddComponent<PhysicsJournal>();
    MoveBallTo({0, 0, 0});
    EXPECT_TRUE(app.log().Contains("handler failed"));
    EXPECT_EQ(later.lines, std::vector<std::string>{"Enter:Ball"});
    EXPECT_EQ(ballJournal->lines, std::vector<std::string>{"Enter:Zone"});
}

TEST_F(PhysicsTriggerTest, DisabledComponentsStillHearTriggers) {
    // Disabling the journal component does not silence it, unlike disabling a collider, which ends
    // the overlap itself.
    zoneJournal->SetEnabled(false);
    MoveBallTo({0, 0, 0});
    EXPECT_EQ(zoneJournal->lines, std::vector<std::string>{"Enter:Ball"});
}

TEST_F(PhysicsTriggerTest, ADynamicBodyFallingIntoATriggerEntersIt) {
    GameObject& crate = MakeBox(app, "Crate", {5, 3, 0}, {0.5f, 0.5f, 0.5f});
    crate.AddComponent<Rigidbody>();
    GameObject& pit = MakeBox(app, "Pit", {5, 0, 0}, {2, 1, 2});
    pit.GetComponent<Collider>()->SetIsTrigger(true);
    auto& pitJournal = pit.AddComponent<PhysicsJournal>();
    // The crate's underside starts at y = 2.75 and the pit's top is at 0.5, so it enters after
    // falling 2.25 m. The steps must be enough for a fall of more than 3 m, or the height check
    // below fails.
    RunSteps(app, 50);
    EXPECT_EQ(pitJournal.Count("Enter:Crate"), 1);
    EXPECT_LT(crate.transform().position().y, 0.0f);  // a trigger holds nothing up
}

TEST_F(PhysicsTriggerTest, ATriggerResizedWhileOverlappingDoesNotEnterAgain) {
    MoveBallTo({0, 0, 0});
    // The ball stays inside the larger box, so the overlap goes on and the next step reports a
    // Stay. A resize must not be treated as a new collider.
    zone->GetComponent<BoxCollider>()->SetSize({3, 3, 3});
    RunSteps(app, 1);
    EXPECT_EQ(zoneJournal->Count("Enter:Ball"), 1);
    EXPECT_EQ(zoneJournal->Count("Stay:Ball"), 1);
}

// Which pairs make trigger events, each side jumping straight onto the other from far away in
// one step: at least one side a trigger, at least one moving with a body, never one body's two
// colliders.
TEST(PhysicsTriggerPairsTest, WhoMeetsWhom) {
    // Solid or trigger says what the collider is; Static or Body says whether it has a Rigidbody.
    enum class Side { StaticSolid, StaticTrigger, BodySolid, BodyTrigger };
    const struct {
        const char* name;
        Side first, second;
        bool sameBody;
        bool meets;
    } cases[] = {
        {"trigger and static solid", Side::StaticTrigger, Side::StaticSolid, false, false},
        {"two static triggers", Side::StaticTrigger, Side::StaticTrigger, false, false},
        {"static trigger and a body", Side::StaticTrigger, Side::BodySolid, false, true},
        {"carried trigger and static solid", Side::BodyTrigger, Side::StaticSolid, false, true},
        {"carried trigger and static trigger", Side::BodyTrigger, Side::StaticTrigger, false, true},
        {"two bodies' triggers", Side::BodyTrigger, Side::BodyTrigger, false, true},
        {"carried trigger and another body", Side::BodyTrigger, Side::BodySolid, false, true},
        {"two solid bodies", Side::BodySolid, Side::BodySolid, false, false},
        {"one body's trigger and solid", Side::BodyTrigger, Side::BodySolid, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh application for each case keeps overlaps and objects of one case out of the
        // next.
        Application app;
        auto make = [&app](const std::string& name, Side side, Vector3 at,
                           Transform* parent) -> GameObject& {
            GameObject& go = app.CreateGameObject(name, parent);
            go.transform().SetPosition(at);
            go.AddComponent<SphereCollider>().SetRadius(0.5f);
            if (side == Side::StaticTrigger || side == Side::BodyTrigger)
                go.GetComponent<Collider>()->SetIsTrigger(true);
            // A child gets no Rigidbody of its own, so its collider belongs to the parent's body.
            // That is what makes the sameBody case one body with two colliders.
            if ((side == Side::BodySolid || side == Side::BodyTrigger) && parent == nullptr)
                go.AddComponent<Rigidbody>().SetIsKinematic(true);
            return go;
        };
        GameObject& first = make("First", c.first, {0, 0, 0}, nullptr);
        auto& journal = first.AddComponent<PhysicsJournal>();
        GameObject& second = make("Second", c.second, {50, 0, 0},
                                  c.sameBody ? &first.transform() : nullptr);
        // This step runs while the two are 50 m apart, so the next one sees a jump and not a first
        // placement.
        RunSteps(app, 1);
        // Two radii of 0.5 at a distance of 0.6 overlap. It is the second object that moves in
        // every case, even when it is static: what decides is that one side has a body, not which
        // side moved.
        second.transform().SetPosition({0.6f, 0, 0});
        RunSteps(app, 1);
        EXPECT_EQ(journal.Count("Enter:Second"), c.meets ? 1 : 0);
    }
}

}  // namespace
}  // namespace engine
