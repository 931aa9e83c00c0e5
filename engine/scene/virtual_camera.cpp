#include "engine/scene/virtual_camera.h"

#include <algorithm>

#include "engine/objects/application.h"
#include "engine/objects/context.h"

namespace engine {

namespace {
// Kept by the application, so that the brain looks at a handful of cameras, not every object.
struct LiveVirtualCameras {
    std::vector<Ref<VirtualCamera>> cameras;
    std::uint64_t nextOrder = 1;
};
}  // namespace

std::vector<VirtualCamera*> VirtualCamera::Live(Application& app) {
    std::vector<VirtualCamera*> out;
    for (const Ref<VirtualCamera>& ref : app.context().Get<LiveVirtualCameras>().cameras)
        if (VirtualCamera* camera = ref.Get(); camera != nullptr && !camera->IsDestroying())
            out.push_back(camera);
    return out;
}

void VirtualCamera::OnEnable() {
    LiveVirtualCameras& live = App().context().Get<LiveVirtualCameras>();
    liveOrder_ = live.nextOrder++;
    live.cameras.emplace_back(this);
}

void VirtualCamera::OnDisable() {
    // Stale handles (destroyed cameras) go at the same time.
    auto& cameras = App().context().Get<LiveVirtualCameras>().cameras;
    const Ref<VirtualCamera> self(this);
    std::erase_if(cameras, [&self](const Ref<VirtualCamera>& r) { return r == self || !r; });
}

}  // namespace engine
