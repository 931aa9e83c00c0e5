/*
 * Binds the handler names carried by the walk and run clips to this object's methods, then reduces
 * all four to one left-or-right step sent to the monster. Walking and running footfalls of the
 * same foot therefore reach it as identical calls.
 */
#include "monsters/footstep_detector.h"

#include "engine/time/invoke_table.h"
#include "monsters/face_monster_ai_controller.h"

namespace wendrimar {

std::function<void()> FootstepDetector::FindInvokable(std::string_view methodName) {
    // Built once, on the first lookup, and shared by all detectors; the instance only comes in at
    // Bind.
    static const engine::InvokeTable<FootstepDetector> table{
        {"OnWalkingLeftFootGiantStep", &FootstepDetector::OnWalkingLeftFootGiantStep},
        {"OnWalkingRightFootGiantStep", &FootstepDetector::OnWalkingRightFootGiantStep},
        {"OnRunningLeftFootGiantStep", &FootstepDetector::OnRunningLeftFootGiantStep},
        {"OnRunningRightFootGiantStep", &FootstepDetector::OnRunningRightFootGiantStep},
    };
    return table.Bind(*this, methodName);
}

void FootstepDetector::OnWalkingLeftFootGiantStep() { Step(false); }
void FootstepDetector::OnWalkingRightFootGiantStep() { Step(true); }
void FootstepDetector::OnRunningLeftFootGiantStep() { Step(false); }
void FootstepDetector::OnRunningRightFootGiantStep() { Step(true); }

void FootstepDetector::Step(bool isRightFoot) {
    if (FaceMonsterAIController* monster = _faceMonsterAiController.Get())
        monster->OnFaceMonsterGiantFootStep(isRightFoot);
}

}  // namespace wendrimar
