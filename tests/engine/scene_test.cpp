/*
 * Checks how scenes are registered, loaded and reloaded, and what outlives a load. SetUp registers
 * two builder functions, and their order gives the build indices: Menu is 0 and Game is 1. A load
 * request only takes effect when RunFrame reaches the end of the frame, so the tests run a frame
 * before they look at the result. Ref handles taken before a load show afterwards whether the
 * object survived it.
 */
#include <gtest/gtest.h>

#include "engine/objects/scene_manager.h"
#include "engine/objects/single_instance.h"
#include "engine_test_support.h"

namespace engine {
namespace {

using testing::kFrame;

// A persistent single instance: the first one is kept across loads; a later duplicate
// destroys itself when it is created and never starts.
class KeptManager : public Component {
public:
    // Shared by all instances and Applications in the process, so a second manager that started
    // would show up here even after it was destroyed.
    static inline int starts = 0;  // test-only counter, reset by each test
    void Awake() override { RegisterInstance(*this, InstancePolicy::kPersistentFirst); }
    void Start() override { ++starts; }
};

// Plain data kept in the application's context; a context that has not stored one yet hands out a
// default with reloads at 0.
struct Counter {
    int reloads = 0;
};

struct SceneTest : ::testing::Test {
    Application app;
    void SetUp() override {
        KeptManager::starts = 0;
        app.scenes().Register("Menu", [](Application& a) {
            a.CreateGameObject("Manager").AddComponent<KeptManager>();
            a.CreateGameObject("MenuCamera");
        });
        app.scenes().Register("Game", [](Application& a) { a.CreateGameObject("Hotel"); });
    }
};

TEST_F(SceneTest, LoadsByNameOrIndexAtTheEndOfTheFrameAndTheFirstRequestWins) {
    app.scenes().LoadScene("Menu");
    app.scenes().LoadScene("Game");
    EXPECT_FALSE(app.scenes().GetActiveScene().IsValid());
    app.RunFrame(kFrame);
    EXPECT_EQ(app.scenes().GetActiveScene().name, "Menu");
    EXPECT_EQ(app.scenes().GetActiveScene().buildIndex, 0);
    app.scenes().LoadScene(1);
    app.RunFrame(kFrame);
    EXPECT_EQ(app.scenes().GetActiveScene().name, "Game");
    EXPECT_NE(app.Find("Hotel"), nullptr);
    EXPECT_EQ(app.Find("MenuCamera"), nullptr);
}

TEST_F(SceneTest, UnknownScenesAreLoggedAndIgnored) {
    app.scenes().LoadScene("Nowhere");
    // Only 0 and 1 are registered, so 7 is out of range.
    app.scenes().LoadScene(7);
    app.RunFrame(kFrame);
    EXPECT_FALSE(app.scenes().GetActiveScene().IsValid());
    EXPECT_TRUE(app.log().Contains("Nowhere"));
}

TEST_F(SceneTest, PersistentManagerSurvivesAndItsDuplicateNeverStarts) {
    app.scenes().LoadScene("Menu");
    app.RunFrame(kFrame);
    // The scene is built at the end of the first frame, so the manager's Start needs a second one.
    app.RunFrame(kFrame);
    EXPECT_EQ(KeptManager::starts, 1);
    Ref<KeptManager> first(LiveInstance<KeptManager>(app));
    app.scenes().LoadScene("Game");
    app.RunFrame(kFrame);
    EXPECT_TRUE(first);
    app.scenes().LoadScene("Menu");  // builds a second manager
    // The first frame builds the duplicate; the next two give it time to start, if it wrongly
    // could, and to be destroyed.
    app.RunFrame(kFrame);
    app.RunFrame(kFrame);
    app.RunFrame(kFrame);
    EXPECT_EQ(KeptManager::starts, 1);
    EXPECT_EQ(app.FindObjectsOfType<KeptManager>().size(), 1u);
    EXPECT_EQ(Ref<KeptManager>(LiveInstance<KeptManager>(app)), first);
}

TEST_F(SceneTest, ReloadKeepsPersistentObjectsAndTheContextButMakesANewSceneLife) {
    app.scenes().LoadScene("Menu");
    app.RunFrame(kFrame);
    int firstHandle = app.scenes().GetActiveScene().handle;
    // The Ref tells the old camera from the rebuilt one, which has the same name and would be
    // found by Find.
    Ref<GameObject> camera(app.Find("MenuCamera"));
    app.context().Get<Counter>().reloads = 3;
    app.scenes().ReloadActiveScene();
    app.RunFrame(kFrame);
    EXPECT_NE(app.scenes().GetActiveScene().handle, firstHandle);
    EXPECT_FALSE(camera) << "scene objects are rebuilt";
    EXPECT_NE(app.Find("MenuCamera"), nullptr);
    EXPECT_NE(app.Find("Manager"), nullptr);
    EXPECT_EQ(app.context().Get<Counter>().reloads, 3);
}

TEST(ApplicationTest, EachApplicationStartsFresh) {
    Application a;
    a.context().Get<Counter>().reloads = 5;
    Application b;
    EXPECT_EQ(b.context().Get<Counter>().reloads, 0);
}

}  // namespace
}  // namespace engine
