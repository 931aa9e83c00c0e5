// The one loop that plays a script frame by frame, for the program and the benchmarks alike.
#include <vector>

#include "app/script_runner.h"
#include "engine/navigation/navigation_system.h"
#include "engine/objects/application.h"

namespace wendrimar {

void ScriptRunner::FollowNavigationMesh() {
    // Walking follows the navigation mesh baked from the scene's floors; where there is none
    // (a scene with no floor), the runner walks straight at its target.
    engine::Application& app = app_;
    pathFinder = [&app](engine::Vector3 from, engine::Vector3 to) {
        if (app.navigation().mesh() == nullptr) return std::vector<engine::Vector3>{to};
        return app.navigation().FindPath(from, to);
    };
}

std::string ScriptRunner::Play(const std::function<void()>& runFrame,
                               std::optional<std::int64_t> frameLimit) {
    for (std::int64_t frame = 0; !frameLimit || frame < *frameLimit; ++frame) {
        const Status status = BeforeFrame();
        if (status == Status::Failed) return failure_;
        if (status == Status::Done) break;
        runFrame();
    }
    return {};
}

}  // namespace wendrimar
