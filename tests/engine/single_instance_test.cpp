/*
 * Checks the per-application, per-class slot that RegisterInstance fills and LiveInstance reads.
 * Components register themselves in Awake under one of three policies, which decide whether a
 * second instance takes the slot, stays beside the first or is destroyed. The tests then run
 * frames, because Start, destruction and scene loads happen there, and compare LiveInstance with
 * the object they expect. Second instances are held through Ref, which turns false when its object
 * is gone.
 */
#include "engine/objects/scene_manager.h"
#include "engine/objects/single_instance.h"

#include <gtest/gtest.h>

#include <string>

#include "engine_test_support.h"

namespace engine {
namespace {

using testing::kFrame;

// Registers under the policy it is given; counts its Starts so a test can see a duplicate that
// never started.
class Single : public Component {
public:
    InstancePolicy policy = InstancePolicy::kFirstStays;
    bool registered = false;
    int starts = 0;
    bool awakeFinished = false;

    void Awake() override {
        registered = RegisterInstance(*this, policy);
        // A refused duplicate leaves here, so awakeFinished stays false and shows that the rest of
        // Awake was skipped.
        if (!registered) return;
        awakeFinished = true;
    }
    void Start() override { ++starts; }
};

// A second class with its own slot, to show that slots are kept per class.
class OtherSingle : public Component {
public:
    void Awake() override { RegisterInstance(*this, InstancePolicy::kFirstStays); }
};

// Awake reads policy, so the field must be set before Awake runs. BeginBuild holds Awake back
// until EndBuild; without the pair, AddComponent would register the component under the default
// policy.
Single& MakeSingle(Application& app, const std::string& name, InstancePolicy policy) {
    app.BeginBuild();
    Single& single = app.CreateGameObject(name).AddComponent<Single>();
    single.policy = policy;
    app.EndBuild();
    return single;
}

TEST(SingleInstanceTest, NoneRegisteredReadsAsNull) {
    Application app;
    EXPECT_EQ(LiveInstance<Single>(app), nullptr);
}

struct SecondInstanceCase {
    const char* name;
    InstancePolicy policy;
    bool secondIsInstance;
    bool secondRegistered;  // what RegisterInstance answered the second
    bool secondSurvives;
    int secondStarts;
};

class SecondInstanceTest : public ::testing::TestWithParam<SecondInstanceCase> {};

TEST_P(SecondInstanceTest, ASecondInstanceInTheSameSceneIsTreatedByThePolicy) {
    const SecondInstanceCase& c = GetParam();
    Application app;
    Single& first = MakeSingle(app, "First", c.policy);
    app.RunFrame(kFrame);
    ASSERT_EQ(LiveInstance<Single>(app), &first);

    // Under kPersistentFirst this object is destroyed in a later frame, so it is held by Ref. It
    // is still alive on the next two lines, where its answers from Awake are read.
    Ref<Single> second(MakeSingle(app, "Second", c.policy));
    EXPECT_EQ(second->registered, c.secondRegistered);
    EXPECT_EQ(second->awakeFinished, c.secondRegistered);
    app.RunFrame(kFrame);
    app.RunFrame(kFrame);

    EXPECT_EQ(static_cast<bool>(second), c.secondSurvives);
    EXPECT_EQ(LiveInstance<Single>(app), c.secondIsInstance ? second.Get() : &first);
    // Starts can only be read from a live object; a destroyed duplicate is covered by the survival
    // check above.
    if (second) {
        EXPECT_EQ(second->starts, c.secondStarts);
    }
    // The first instance stays alive under each policy, even when the newest one takes the slot,
    // so the plain reference is still valid.
    EXPECT_EQ(first.starts, 1);
}

// One row per policy. The lambda turns the name into the test's suffix, so names may hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Policies, SecondInstanceTest,
    ::testing::Values(
        SecondInstanceCase{"FirstStays", InstancePolicy::kFirstStays, false, true, true, 1},
        SecondInstanceCase{"NewestWins", InstancePolicy::kNewestWins, true, true, true, 1},
        SecondInstanceCase{"PersistentFirst", InstancePolicy::kPersistentFirst, false, false, false,
                           0}),
    [](const ::testing::TestParamInfo<SecondInstanceCase>& info) { return info.param.name; });

TEST(SingleInstanceTest, ADestroyedInstanceReadsAsNullAndTheNextOneTakesTheSlot) {
    Application app;
    Single& first = MakeSingle(app, "First", InstancePolicy::kFirstStays);
    app.Destroy(first.gameObject());
    // Destroy is deferred, so the slot is read after a frame has run.
    app.RunFrame(kFrame);
    EXPECT_EQ(LiveInstance<Single>(app), nullptr);

    Single& next = MakeSingle(app, "Next", InstancePolicy::kFirstStays);
    EXPECT_EQ(LiveInstance<Single>(app), &next);
}

TEST(SingleInstanceTest, SlotsAreKeptPerClass) {
    Application app;
    Single& single = MakeSingle(app, "Single", InstancePolicy::kFirstStays);
    EXPECT_EQ(LiveInstance<OtherSingle>(app), nullptr);
    app.CreateGameObject("Other").AddComponent<OtherSingle>();
    EXPECT_EQ(LiveInstance<Single>(app), &single);
    EXPECT_NE(LiveInstance<OtherSingle>(app), nullptr);
}

TEST(SingleInstanceTest, FirstStaysIsReplacedAfterASceneLoadRemovesTheFirst) {
    Application app;
    // The builder leaves policy at its default, kFirstStays, so the manager belongs to the scene
    // and goes with it on the next load.
    app.scenes().Register(
        "Gameplay", [](Application& a) { a.CreateGameObject("Manager").AddComponent<Single>(); });
    app.scenes().LoadScene("Gameplay");
    app.RunFrame(kFrame);
    Ref<Single> first(LiveInstance<Single>(app));
    ASSERT_TRUE(first);
    app.scenes().LoadScene("Gameplay");
    app.RunFrame(kFrame);
    EXPECT_FALSE(first);
    Single* second = LiveInstance<Single>(app);
    ASSERT_NE(second, nullptr);
    // Refs are compared rather than addresses, since the new object could be allocated where the
    // old one was.
    EXPECT_NE(Ref<Single>(second), first);
}

}  // namespace
}  // namespace engine
