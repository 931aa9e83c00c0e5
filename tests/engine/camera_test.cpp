/*
 * Checks which camera Camera::main picks, the rays a camera makes from viewport and screen points,
 * and the limits on its settings. Each test creates its own Application and adds cameras through
 * AddCamera. Expected rays come from plain trigonometry on the position, rotation, field of view
 * and pixel size given.
 */
#include "engine/scene/camera.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/maths/mathf.h"
#include "engine/objects/application.h"

namespace engine {
namespace {

constexpr float kTolerance = 1e-4f;

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, kTolerance);
    EXPECT_NEAR(actual.y, expected.y, kTolerance);
    EXPECT_NEAR(actual.z, expected.z, kTolerance);
}

Camera& AddCamera(Application& app, const char* name, const char* tag = "MainCamera") {
    GameObject& go = app.CreateGameObject(name);
    go.SetTag(tag);
    return go.AddComponent<Camera>();
}

TEST(CameraTest, MainIsTheFirstEnabledCameraOnAnActiveObjectTaggedMainCamera) {
    Application app;
    // Created first, so it would win if the tag were not looked at.
    Camera& untagged = AddCamera(app, "Minimap", "Untagged");
    Camera& first = AddCamera(app, "First");
    Camera& second = AddCamera(app, "Second");
    (void)untagged;
    EXPECT_EQ(Camera::main(app), &first);

    first.SetEnabled(false);
    EXPECT_EQ(Camera::main(app), &second);
    // Switching off the object takes its camera out just as disabling the component does, and with
    // no candidate left main returns null.
    second.gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(app), nullptr);

    // Coming back puts a camera behind the ones already enabled.
    second.gameObject().SetActive(true);
    first.SetEnabled(true);
    EXPECT_EQ(Camera::main(app), &second);

    app.Destroy(second.gameObject());
    // A frame is run so that the destruction has been carried out before main is asked again.
    app.RunFrame(0.02);
    EXPECT_EQ(Camera::main(app), &first);
}

TEST(CameraTest, TheCentreRayStartsOnTheNearPlaneAndFollowsTheViewAxis) {
    Application app;
    Camera& camera = AddCamera(app, "Camera");
    camera.transform().SetPosition({1.0f, 2.0f, 3.0f});
    // A yaw of 90 degrees turns the forward axis from +z to +x.
    camera.transform().SetEulerAngles({0.0f, 90.0f, 0.0f});
    // Scale does not stretch the view.
    camera.transform().SetLocalScale({3.0f, 3.0f, 3.0f});

    Ray ray = camera.ViewportPointToRay({0.5f, 0.5f, 0.0f});
    ExpectNear(ray.direction, {1.0f, 0.0f, 0.0f});
    // 1.3 is the position 1 plus a near distance of 0.3; if the scale of 3 were applied, it would
    // be 1.9.
    ExpectNear(ray.origin, {1.3f, 2.0f, 3.0f});

    Ray screen =
        camera.ScreenPointToRay({camera.pixelWidth() * 0.5f, camera.pixelHeight() * 0.5f, 0});
    ExpectNear(screen.origin, ray.origin);
    ExpectNear(screen.direction, ray.direction);
}

TEST(CameraTest, EdgesOfTheScreenLieOnTheFieldOfView) {
    Application app;
    Camera& camera = AddCamera(app, "Camera");
    camera.SetFieldOfView(60.0f);
    camera.SetPixelSize(1000, 500);

    struct Case {
        Vector3 screenPoint;
        float yawDegrees;    // left/right of the axis
        float pitchDegrees;  // above/below it
    };
    const float halfVertical = 30.0f;
    // The field of view is vertical. At 1000 by 500 the tangent, not the angle, doubles sideways:
    // atan(2 * tan 30°) is about 49.1 degrees, not 60.
    const float halfHorizontal =
        std::atan(std::tan(halfVertical * Mathf::Deg2Rad) * 2.0f) * Mathf::Rad2Deg;
    const Case cases[] = {
        {{500, 500, 0}, 0.0f, halfVertical},
        {{500, 0, 0}, 0.0f, -halfVertical},
        {{1000, 250, 0}, halfHorizontal, 0.0f},
        {{0, 250, 0}, -halfHorizontal, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screenPoint.x << "," << c.screenPoint.y);
        // The camera is unrotated and looks along +z, so the angles can be read straight from the
        // direction's components. Screen y grows upwards: 500 is the top edge.
        Vector3 d = camera.ScreenPointToRay(c.screenPoint).direction;
        EXPECT_NEAR(std::atan2(d.x, d.z) * Mathf::Rad2Deg, c.yawDegrees, 1e-3f);
        EXPECT_NEAR(std::atan2(d.y, d.z) * Mathf::Rad2Deg, c.pitchDegrees, 1e-3f);
        EXPECT_NEAR(d.magnitude(), 1.0f, kTolerance);
    }
}

TEST(CameraTest, SettingsStayInRange) {
    Application app;
    Camera& camera = AddCamera(app, "Camera");
    // Sizes below one pixel are raised to 1.
    camera.SetPixelSize(0, -5);
    EXPECT_EQ(camera.pixelWidth(), 1);
    EXPECT_EQ(camera.pixelHeight(), 1);
    camera.SetFieldOfView(500.0f);
    EXPECT_FLOAT_EQ(camera.fieldOfView(), 179.0f);
    // NaN is ignored, so the earlier clamped value of 179 stays.
    camera.SetFieldOfView(std::nanf(""));
    EXPECT_FLOAT_EQ(camera.fieldOfView(), 179.0f);
    // Converting to the viewport and back must return the same point, z included.
    ExpectNear(camera.ViewportToScreenPoint(camera.ScreenToViewportPoint({1, 1, 2})), {1, 1, 2});
}

}  // namespace
}  // namespace engine
