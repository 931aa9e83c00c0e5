#pragma once

#include <cstdint>
#include <vector>

#include "engine/objects/component.h"
#include "engine/objects/ref.h"

namespace engine {

class Application;

// A camera placement the view can cut to: while its object is active and it is enabled, the
// live virtual camera of highest priority drives the view of the scene's CameraBrain (ties go to
// the one that became live last). With none live the brain's own camera has the view again.
class VirtualCamera : public Component {
public:
    int priority() const { return priority_; }
    void SetPriority(int priority) { priority_ = priority; }
    // Grows each time a virtual camera of this application becomes live.
    std::uint64_t liveOrder() const { return liveOrder_; }

    // The live ones of an application, in no particular order.
    static std::vector<VirtualCamera*> Live(Application& app);

    void OnEnable() override;
    void OnDisable() override;

private:
    int priority_ = 10;
    std::uint64_t liveOrder_ = 0;
};

}  // namespace engine
