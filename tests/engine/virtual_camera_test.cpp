/*
 * Checks which virtual camera the brain picks to drive the view as cameras are shown, hidden,
 * disabled, destroyed or given a new priority. The rig holds an application with one brain and
 * adds cameras on request. A test changes a camera and then asks for the driver, which runs a
 * frame so that the brain can act on the change.
 */
#include "engine/scene/virtual_camera.h"

#include <gtest/gtest.h>

#include "engine/objects/application.h"
#include "engine/scene/camera_brain.h"
#include "engine_test_support.h"

namespace engine {
namespace {

struct Rig {
    Application app;
    // Points at a component that lives in the application above, so it must not be used after that
    // application ends.
    CameraBrain* brain = nullptr;

    Rig() { brain = &app.CreateGameObject("Player Camera").AddComponent<CameraBrain>(); }
    VirtualCamera& Add(const char* name, int priority, bool active) {
        GameObject& go = app.CreateGameObject(name);
        // The x coordinate repeats the priority, so a view position of 20 can only come from the
        // camera of priority 20.
        go.transform().SetPosition({static_cast<float>(priority), 0, 0});
        auto& camera = go.AddComponent<VirtualCamera>();
        camera.SetPriority(priority);
        go.SetActive(active);
        return camera;
    }
    // Asking is not free of effects: each call runs a frame and may add a "camera" trace line.
    // With no live virtual camera the reference is null and the answer is "player".
    std::string Driver() {
        app.RunFrame(testing::kFrame);
        VirtualCamera* live = brain->activeVirtualCamera().Get();
        return live != nullptr ? live->gameObject().name() : "player";
    }
    std::vector<std::string> CameraTrace() const {
        std::vector<std::string> out;
        for (const auto& e : app.trace().EventsOfKind("camera")) out.push_back(e.text);
        return out;
    }
};

TEST(VirtualCameraTest, TheLiveCameraOfHighestPriorityDrivesTheViewElseThePlayersCamera) {
    Rig rig;
    VirtualCamera& low = rig.Add("Low", 5, false);
    VirtualCamera& high = rig.Add("High", 20, false);
    // This first frame already traces a line, which is why the list at the end opens with the
    // player's camera.
    EXPECT_EQ(rig.Driver(), "player");

    low.gameObject().SetActive(true);
    EXPECT_EQ(rig.Driver(), "Low");
    high.gameObject().SetActive(true);
    EXPECT_EQ(rig.Driver(), "High");
    EXPECT_FLOAT_EQ(rig.brain->viewPosition().x, 20.0f);
    // A disabled component is no longer live, though its object stays shown.
    high.SetEnabled(false);
    EXPECT_EQ(rig.Driver(), "Low");
    // A camera being destroyed gives the view up at once, not when it is gone.
    rig.app.Destroy(low.gameObject());
    EXPECT_EQ(rig.Driver(), "player");

    // One line for each change of driver, none for the frames in between.
    EXPECT_EQ(rig.CameraTrace(),
              (std::vector<std::string>{"view from Player Camera", "view from Low", "view from High",
                                        "view from Low", "view from Player Camera"}));
}

TEST(VirtualCameraTest, OfEqualPrioritiesTheOneMadeLiveLastWins) {
    Rig rig;
    VirtualCamera& a = rig.Add("A", 10, true);
    VirtualCamera& b = rig.Add("B", 10, true);
    EXPECT_EQ(rig.Driver(), "B");
    // Hiding and showing A again makes it the one most recently live, ahead of B.
    a.gameObject().SetActive(false);
    a.gameObject().SetActive(true);
    EXPECT_EQ(rig.Driver(), "A");
    // Priority is weighed before recency: 11 beats 10 although A went live later.
    b.SetPriority(11);
    EXPECT_EQ(rig.Driver(), "B");
}

}  // namespace
}  // namespace engine
