/*
 * Exercises the life of objects and components inside an Application: lookup through the
 * hierarchy, handles, parenting, activation and destruction. Most changes are made directly and
 * then checked, while destruction needs RunFrame to complete. The lifecycle tests attach a
 * Recorder that writes its callbacks into a journal owned by the test, and compare that text in
 * order. The handle tests focus on slot reuse, since an equal Id does not mean the same target.
 */
#include <gtest/gtest.h>

#include "engine_test_support.h"

namespace engine {
namespace {

using testing::kFrame;
using testing::Recorder;

// Base and Derived are empty on purpose: the lookups ask for Base while only a Derived was added,
// so a match on the exact type would fail.
class Base : public Component {};
class Derived : public Base {};

TEST(ObjectTest, LookupByTypeFindsDerivedClassesOnSelfParentsAndChildren) {
    Application app;
    auto& root = app.CreateGameObject("root");
    auto& mid = app.CreateGameObject("mid", &root.transform());
    auto& leaf = app.CreateGameObject("leaf", &mid.transform());
    auto& d = mid.AddComponent<Derived>();
    EXPECT_EQ(mid.GetComponent<Base>(), &d);
    EXPECT_EQ(leaf.GetComponentInParent<Base>(), &d);
    EXPECT_EQ(root.GetComponentInChildren<Base>(), &d);
    // The plain lookup stays on its own object; root holds no component of this type even though
    // its child does.
    EXPECT_EQ(root.GetComponent<Base>(), nullptr);
    // With mid off, the downward search skips its component unless true is passed. The leaf stays
    // on itself, but its path lookup fails because a parent is inactive.
    mid.SetActive(false);
    EXPECT_EQ(root.GetComponentInChildren<Base>(), nullptr);
    EXPECT_EQ(root.GetComponentInChildren<Base>(true), &d);
    EXPECT_EQ(app.Find("root/mid/leaf"), nullptr) << "inactive objects are not found by path";
    mid.SetActive(true);
    EXPECT_EQ(app.Find("root/mid/leaf"), &leaf);
    EXPECT_EQ(leaf.Path(), "root/mid/leaf");
}

TEST(ObjectTest, HandlesReadAsNoneOnceTheTargetIsDestroyed) {
    Application app;
    auto& go = app.CreateGameObject("x");
    auto& d = go.AddComponent<Derived>();
    Ref<GameObject> goRef(go);
    Ref<Base> compRef(d);
    // A handle to a derived type converts to one of a base type and goes stale together with it.
    Ref<Component> widened = compRef;
    // Destroy only schedules the removal, so the handle still resolves here and turns empty after
    // the next RunFrame.
    app.Destroy(go);
    EXPECT_TRUE(goRef) << "still there until the frame ends";
    app.RunFrame(kFrame);
    EXPECT_FALSE(goRef);
    EXPECT_FALSE(compRef);
    EXPECT_FALSE(widened);
    // A new object in the recycled slot is not the old one.
    auto& other = app.CreateGameObject("y");
    EXPECT_NE(Ref<GameObject>(other), goRef);
    EXPECT_FALSE(goRef);
}

TEST(ObjectTest, AHandleThatOutlivesItsApplicationReadsAsNone) {
    // Declared outside the inner block so that both handles are still there after the application
    // has been torn down.
    Ref<GameObject> kept;
    Ref<Component> keptComponent;
    {
        Application app;
        GameObject& go = app.CreateGameObject("Kept");
        kept = Ref<GameObject>(go);
        keptComponent = Ref<Component>(go.AddComponent<Recorder>());
        ASSERT_TRUE(kept);
    }
    EXPECT_FALSE(kept);
    EXPECT_EQ(kept.Get(), nullptr);
    // Narrowing a stale handle has to be harmless: As gives another handle, and its Get returns
    // null.
    EXPECT_EQ(keptComponent.As<Recorder>().Get(), nullptr);

    // The next application takes the same place and its first objects the same slots: the old
    // handles still find nothing in it, and name other targets than its own handles do.
    Application next;
    GameObject& go = next.CreateGameObject("Next");
    const Ref<GameObject> fresh(go);
    const Ref<Component> freshComponent(go.AddComponent<Recorder>());
    // Both Ids are equal here, so the inequality checks below hold only if handles also compare
    // something that differs between the two applications.
    ASSERT_EQ(fresh.Id(), kept.Id()) << "the test wants the old handle's object slot reused";
    EXPECT_FALSE(kept);
    EXPECT_FALSE(keptComponent);
    EXPECT_NE(fresh, kept);
    EXPECT_NE(freshComponent, keptComponent);
    EXPECT_EQ(fresh.Get(), &go);
}

TEST(ObjectTest, HandlesOfTwoLiveApplicationsFindEachTheirOwnTarget) {
    Application first;
    Application second;
    GameObject& a = first.CreateGameObject("A");
    GameObject& b = second.CreateGameObject("B");
    const Ref<GameObject> refA(a);
    const Ref<GameObject> refB(b);
    ASSERT_EQ(refA.Id(), refB.Id()) << "the same object slot in each application";
    EXPECT_NE(refA, refB);
    EXPECT_EQ(refA.Get(), &a);
    EXPECT_EQ(refB.Get(), &b);
    // The copy is taken while the target is alive, then compared after both have gone stale:
    // equality must not depend on the target still existing.
    const Ref<GameObject> copy = refA;
    first.Destroy(a);
    first.RunFrame(kFrame);
    EXPECT_FALSE(refA);
    EXPECT_EQ(copy, refA) << "a stale handle still equals the handle it was copied from";
    EXPECT_EQ(refB.Get(), &b);
}

TEST(ObjectTest, ReparentingKeepsTheWorldPose) {
    Application app;
    auto& a = app.CreateGameObject("a");
    a.transform().SetPosition({10, 0, 0});
    a.transform().SetRotation(Quaternion::Euler(0, 90, 0));
    auto& b = app.CreateGameObject("b");
    b.transform().SetPosition({10, 0, 5});
    // SetParent keeps the world pose and recomputes the local one. The world offset from a is (0,
    // 0, 5), which becomes (-5, 0, 0) in a's turned frame.
    b.transform().SetParent(&a.transform());
    Vector3 p = b.transform().position();
    EXPECT_NEAR(p.x, 10, 1e-4);
    EXPECT_NEAR(p.z, 5, 1e-4);
    Vector3 local = b.transform().localPosition();
    EXPECT_NEAR(local.x, -5, 1e-4) << "a faces +x, so world +z is its local -x";
    // From here the child follows its parent: a moves by -10 along x, so b goes from (10, 0, 5) to
    // (0, 0, 5).
    a.transform().SetPosition({0, 0, 0});
    EXPECT_NEAR(b.transform().position().z, 5, 1e-4);
    EXPECT_NEAR(b.transform().position().x, 0, 1e-4);
}

TEST(ObjectTest, ActivationFollowsTheHierarchy) {
    std::vector<std::string> journal;  // outlives the app, whose teardown still reports
    Application app;
    auto& parent = app.CreateGameObject("p");
    auto& child = app.CreateGameObject("c", &parent.transform());
    auto& r = child.AddComponent<Recorder>();
    r.journal = &journal;
    r.label = "c";
    app.RunFrame(kFrame);
    // Drops what the first frame reported, so the comparisons below see only the two switches.
    journal.clear();
    parent.SetActive(false);
    // The child's own flag is untouched by the parent's switch; only the state derived from the
    // hierarchy changes, and that is what triggers the callbacks.
    EXPECT_TRUE(child.activeSelf());
    EXPECT_FALSE(child.activeInHierarchy());
    EXPECT_EQ(journal, (std::vector<std::string>{"c.OnDisable"}));
    parent.SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"c.OnDisable", "c.OnEnable"}));
}

TEST(ObjectTest, InactiveObjectsAwakeWhenFirstActivated) {
    std::vector<std::string> journal;  // outlives the app, whose teardown still reports
    Application app;
    app.BeginBuild();
    auto& go = app.CreateGameObject("late");
    // Switched off before EndBuild, so neither the end of the build nor a full frame may wake the
    // recorder. Its Awake waits for the first SetActive(true), which runs Awake and OnEnable at
    // once, without another frame.
    go.SetActive(false);
    auto& r = go.AddComponent<Recorder>();
    r.journal = &journal;
    r.label = "late";
    app.EndBuild();
    app.RunFrame(kFrame);
    EXPECT_TRUE(journal.empty());
    go.SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"late.Awake", "late.OnEnable"}));
}

TEST(ObjectTest, TemplatesGetTheirValuesBeforeAwake) {
    std::vector<std::string> journal;  // outlives the app, whose teardown still reports
    Application app;
    auto& parent = app.CreateGameObject("parent");
    // Instantiate runs the builder with the parent it was given and holds Awake back until the
    // builder has returned. That is why the journal and label set inside are already in place when
    // Awake reports "made.Awake".
    auto& made = app.Instantiate(
        [&](Application& a, Transform* under) -> GameObject& {
            auto& go = a.CreateGameObject("made", under);
            auto& r = go.AddComponent<Recorder>();
            EXPECT_TRUE(journal.empty()) << "no Awake while the template is being built";
            r.journal = &journal;
            r.label = "made";
            return go;
        },
        &parent.transform());
    EXPECT_EQ(made.transform().parent(), &parent.transform());
    EXPECT_EQ(journal, (std::vector<std::string>{"made.Awake", "made.OnEnable"}));
}

TEST(ObjectTest, DestroyIsDeferredAndRunsDisableThenDestroy) {
    std::vector<std::string> journal;  // outlives the app, whose teardown still reports
    Application app;
    auto& go = app.CreateGameObject("x");
    auto& r = go.AddComponent<Recorder>();
    r.journal = &journal;
    r.label = "x";
    app.RunFrame(kFrame);
    journal.clear();
    // The delay is longer than one frame, so the object gets its normal Update first, and it runs
    // out within the four further frames below.
    app.Destroy(go, 0.1f);
    app.RunFrame(kFrame);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "x.Update"), 1) << "timed: lives on";
    for (int i = 0; i < 4; ++i) app.RunFrame(kFrame);
    // Guards the index below: with fewer than two entries, size() - 2 would wrap around to a huge
    // unsigned number.
    ASSERT_GE(journal.size(), 2u);
    EXPECT_EQ(journal[journal.size() - 2], "x.OnDisable");
    EXPECT_EQ(journal.back(), "x.OnDestroy");
}

}  // namespace
}  // namespace engine
