/*
 * Checks calls scheduled by name on a component: when they fire, how they repeat, and what cancels
 * them. The fixture holds one application with one Caller, whose counters show how often each name
 * ran. Frames moves game time on in steps of 0.02 s, so five frames make up a delay of 0.1 s.
 */
#include <gtest/gtest.h>

#include "engine/time/invoke_table.h"
#include "engine_test_support.h"
#include "support/frames.h"

namespace engine {
namespace {

using testing::kFrame;

class Caller : public Component {
public:
    int pings = 0;
    int pongs = 0;
    void Ping() { ++pings; }
    void Pong() { ++pongs; }
    // The table is static, so all Callers share it; Bind ties the method found to this instance.
    std::function<void()> FindInvokable(std::string_view name) override {
        static const InvokeTable<Caller> table{{"Ping", &Caller::Ping}, {"Pong", &Caller::Pong}};
        return table.Bind(*this, name);
    }
};

struct DelayedCallTest : ::testing::Test {
    // The order of these members matters: go is made from app, and c from go.
    Application app;
    GameObject& go = app.CreateGameObject("caller");
    Caller& c = go.AddComponent<Caller>();
    void Frames(int n) {
        wendrimar::testing::RunFrames(app, n, kFrame);
    }
};

TEST_F(DelayedCallTest, SeveralPendingOfOneNameAllFire) {
    c.Invoke("Ping", 0.1f);
    c.Invoke("Ping", 0.2f);
    EXPECT_TRUE(c.IsInvoking("Ping"));
    Frames(5);
    EXPECT_EQ(c.pings, 1);
    Frames(5);
    EXPECT_EQ(c.pings, 2);
    EXPECT_FALSE(c.IsInvoking("Ping"));
}

TEST_F(DelayedCallTest, CancelByNameLeavesOtherNames) {
    c.Invoke("Ping", 0.1f);
    c.Invoke("Ping", 0.1f);
    c.Invoke("Pong", 0.1f);
    c.CancelInvoke("Ping");
    EXPECT_FALSE(c.IsInvoking("Ping"));
    EXPECT_TRUE(c.IsInvoking("Pong"));
    Frames(10);
    EXPECT_EQ(c.pings, 0);
    EXPECT_EQ(c.pongs, 1);
}

TEST_F(DelayedCallTest, GameTimeStandsStillWhilePausedAndInactiveObjectsStillGetThem) {
    c.Invoke("Ping", 0.1f);
    go.SetActive(false);
    app.SetTimeScale(0.0f);
    // Twenty frames at time scale 0 add no game time, so the full 0.1 s is still to run.
    Frames(20);
    EXPECT_EQ(c.pings, 0);
    app.SetTimeScale(1.0f);
    Frames(5);
    EXPECT_EQ(c.pings, 1);
}

TEST_F(DelayedCallTest, RepeatingUntilCancelled) {
    c.InvokeRepeating("Ping", 0.0f, 0.1f);
    // Eleven frames reach 0.22 s, so the calls fall at 0.02, 0.12 and 0.22.
    Frames(11);  // fires at 0.02 (first frame), then every 0.1 s
    EXPECT_EQ(c.pings, 3);
    c.CancelInvoke();
    Frames(20);
    EXPECT_EQ(c.pings, 3);
}

TEST_F(DelayedCallTest, DestructionCancels) {
    // Taken now because c dangles once the object is destroyed.
    ObjectId id = c.Id();
    c.Invoke("Ping", 0.1f);
    app.Destroy(go);
    Frames(10);  // a call that fired now would touch freed memory (ASan)
    EXPECT_EQ(app.registry().Find(id), nullptr);
}

TEST_F(DelayedCallTest, AnUnknownNameIsReportedAtTheCall) {
    c.Invoke("Nope", 0.0f);
    EXPECT_TRUE(app.log().Contains("Caller.Nope"));
    EXPECT_FALSE(c.IsInvoking("Nope"));
}

}  // namespace
}  // namespace engine
