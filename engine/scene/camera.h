#pragma once

#include "engine/maths/vector3.h"
#include "engine/objects/component.h"
#include "engine/physics/ray.h"

namespace engine {

class Application;

// A perspective camera looking along its object's forward axis. Nothing is drawn headless; what
// the game needs of a camera is its field of view, the size of the screen it fills, and the rays
// through points of that screen. Screen points are in pixels from the bottom-left corner,
// viewport points from (0, 0) at the bottom left to (1, 1) at the top right; the rays start on
// the near clipping plane, so nothing closer than the plane (the player's own body) is hit.
class Camera : public Component {
public:
    static constexpr int kDefaultPixelWidth = 1920;
    static constexpr int kDefaultPixelHeight = 1080;

    // The first enabled camera on an active object tagged "MainCamera", or null.
    static Camera* main(Application& app);

    // Vertical field of view in degrees, kept between 1 and 179.
    float fieldOfView() const { return fieldOfView_; }
    void SetFieldOfView(float degrees);
    float nearClipPlane() const { return nearClipPlane_; }
    void SetNearClipPlane(float distance);
    float farClipPlane() const { return farClipPlane_; }
    void SetFarClipPlane(float distance) { farClipPlane_ = distance; }

    // The screen the camera fills, in pixels (at least 1 each way). A camera starts with the
    // application's current resolution and the main camera follows each change of it.
    int pixelWidth() const { return pixelWidth_; }
    int pixelHeight() const { return pixelHeight_; }
    void SetPixelSize(int width, int height);
    float aspect() const { return static_cast<float>(pixelWidth_) / pixelHeight_; }

    Ray ScreenPointToRay(Vector3 screenPoint) const;
    Ray ViewportPointToRay(Vector3 viewportPoint) const;
    Vector3 ScreenToViewportPoint(Vector3 screenPoint) const;
    Vector3 ViewportToScreenPoint(Vector3 viewportPoint) const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    float fieldOfView_ = 60.0f;
    float nearClipPlane_ = 0.3f;
    float farClipPlane_ = 1000.0f;
    int pixelWidth_ = kDefaultPixelWidth;
    int pixelHeight_ = kDefaultPixelHeight;
};

}  // namespace engine
