#include "engine/scene/camera.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/maths/mathf.h"
#include "engine/objects/application.h"
#include "engine/objects/context.h"
#include "engine/objects/ref.h"
#include "engine/widgets/screen.h"

namespace engine {

namespace {

constexpr const char* kMainCameraTag = "MainCamera";

// The enabled cameras of one application, in the order they were enabled, so finding the main
// one never searches the scene.
struct EnabledCameras {
    std::vector<Ref<Camera>> cameras;
};

}  // namespace

Camera* Camera::main(Application& app) {
    for (const Ref<Camera>& ref : app.context().Get<EnabledCameras>().cameras) {
        Camera* camera = ref.Get();
        if (camera == nullptr || camera->IsDestroying()) continue;
        if (camera->isActiveAndEnabled() && camera->gameObject().CompareTag(kMainCameraTag))
            return camera;
    }
    return nullptr;
}

void Camera::SetFieldOfView(float degrees) {
    if (!std::isfinite(degrees)) return;
    fieldOfView_ = Mathf::Clamp(degrees, 1.0f, 179.0f);
}

void Camera::SetNearClipPlane(float distance) {
    if (!std::isfinite(distance)) return;
    nearClipPlane_ = std::max(distance, 0.01f);
}

void Camera::SetPixelSize(int width, int height) {
    pixelWidth_ = std::max(width, 1);
    pixelHeight_ = std::max(height, 1);
}

Ray Camera::ScreenPointToRay(Vector3 screenPoint) const {
    return ViewportPointToRay(ScreenToViewportPoint(screenPoint));
}

Ray Camera::ViewportPointToRay(Vector3 viewportPoint) const {
    // The point on a plane one unit ahead, in the camera's own axes; the screen's height spans
    // the vertical field of view and its width the same angle times the aspect.
    float tanHalf = std::tan(fieldOfView_ * 0.5f * Mathf::Deg2Rad);
    Vector3 local{(viewportPoint.x * 2.0f - 1.0f) * tanHalf * aspect(),
                  (viewportPoint.y * 2.0f - 1.0f) * tanHalf, 1.0f};
    // The view ignores the object's scale: only its position and rotation place the camera.
    const Transform& t = transform();
    Quaternion rotation = t.rotation();
    Vector3 origin = t.position() + rotation * (local * nearClipPlane_);
    return Ray(origin, rotation * local);
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screenPoint) const {
    return {screenPoint.x / pixelWidth_, screenPoint.y / pixelHeight_, screenPoint.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewportPoint) const {
    return {viewportPoint.x * pixelWidth_, viewportPoint.y * pixelHeight_, viewportPoint.z};
}

void Camera::Awake() {
    Screen screen(App());
    SetPixelSize(screen.width(), screen.height());
}

void Camera::OnEnable() {
    auto& cameras = App().context().Get<EnabledCameras>().cameras;
    cameras.push_back(Ref<Camera>(*this));
}

void Camera::OnDisable() {
    auto& cameras = App().context().Get<EnabledCameras>().cameras;
    Ref<Camera> self(*this);
    // Stale handles of cameras destroyed meanwhile go out with it.
    std::erase_if(cameras, [&](const Ref<Camera>& ref) { return ref == self || !ref; });
}

}  // namespace engine
