#pragma once

#include <functional>
#include <string_view>

#include "engine/objects/component.h"
#include "engine/objects/ref.h"

namespace wendrimar {

class FaceMonsterAIController;

// Sits on the giant's animated model, where the walk and run clips' footfall events land, and
// passes each footfall on to the monster as a giant step. The clips call the four handlers by
// name, so their names are fixed by the clips.
class FootstepDetector : public engine::Component {
public:
    engine::Ref<FaceMonsterAIController> _faceMonsterAiController;

    std::function<void()> FindInvokable(std::string_view methodName) override;

    void OnWalkingLeftFootGiantStep();
    void OnWalkingRightFootGiantStep();
    void OnRunningLeftFootGiantStep();
    void OnRunningRightFootGiantStep();

private:
    void Step(bool isRightFoot);
};

}  // namespace wendrimar
