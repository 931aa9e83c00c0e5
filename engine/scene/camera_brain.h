#pragma once

#include "engine/maths/quaternion.h"
#include "engine/maths/vector3.h"
#include "engine/objects/component.h"
#include "engine/objects/ref.h"

namespace engine {

class VirtualCamera;

// Sits on the camera that shows the scene and decides, once a frame after the game's updates,
// who drives the view: the live virtual camera of highest priority, else this camera itself.
// Nothing is drawn headless, so the brain moves no transform; it keeps the pose the view is
// seen from and traces each change of who drives it.
class CameraBrain : public Component {
public:
    // The virtual camera driving the view now; none while this camera has it.
    Ref<VirtualCamera> activeVirtualCamera() const { return active_; }
    Vector3 viewPosition() const { return viewPosition_; }
    Quaternion viewRotation() const { return viewRotation_; }

    void Start() override;
    void LateUpdate() override;
    // Decides again now (LateUpdate does it every frame).
    void Refresh();

private:
    VirtualCamera* PickLive() const;

    Ref<VirtualCamera> active_;
    bool decided_ = false;
    Vector3 viewPosition_;
    Quaternion viewRotation_;
};

}  // namespace engine
