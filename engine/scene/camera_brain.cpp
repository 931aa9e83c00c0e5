/*
 * Picks the view's driver afresh on each Refresh and traces only a change of driver, but copies
 * the pose every time because the same driver may have moved.
 */
#include "engine/scene/camera_brain.h"

#include "engine/objects/application.h"
#include "engine/objects/game_object.h"
#include "engine/objects/transform.h"
#include "engine/scene/virtual_camera.h"

namespace engine {

void CameraBrain::Start() { Refresh(); }

void CameraBrain::LateUpdate() { Refresh(); }

void CameraBrain::Refresh() {
    VirtualCamera* live = PickLive();
    // Without decided_, a first pass that finds no live camera would match the empty active_ and
    // go untraced.
    if (!decided_ || live != active_.Get()) {
        decided_ = true;
        active_ = Ref<VirtualCamera>(live);
        const std::string path = live != nullptr ? live->gameObject().Path() : gameObject().Path();
        App().trace().Record("camera", "view from " + path, {{"path", path}});
    }
    const Transform& from = live != nullptr ? live->transform() : transform();
    viewPosition_ = from.position();
    viewRotation_ = from.rotation();
}

VirtualCamera* CameraBrain::PickLive() const {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* camera : VirtualCamera::Live(App())) {
        // At equal priority the larger liveOrder wins: priority 10 with order 3 beats priority 10
        // with order 2.
        if (best == nullptr || camera->priority() > best->priority() ||
            (camera->priority() == best->priority() && camera->liveOrder() > best->liveOrder()))
            best = camera;
    }
    return best;
}

}  // namespace engine
