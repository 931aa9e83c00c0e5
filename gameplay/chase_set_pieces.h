#pragma once

#include "gameplay/eyes_monster_chase_refs.h"

namespace wendrimar {

// What the run manager forwards to the eyes-monster chases of rooms 36 to 43 and 86 to 93. The
// set pieces implement it; the scene hands them to the manager.
class ChaseSetPieces {
public:
    virtual void HideChaseObjectsAtStart() = 0;
    virtual void OnStartEyesMonsterChase(bool isRoom36) = 0;
    virtual void CheckPlayerFinishedEyeMonsterChase(bool isRoom36) = 0;
    virtual void PlayerFinishedEyesMonsterChase(bool isRoom36) = 0;
    virtual void SetRoom37Refs(const EyesMonsterChaseRefs& refs) = 0;
    virtual void SetRoom87Refs(const EyesMonsterChaseRefs& refs) = 0;
    virtual void StartFirstEyesMonsterChase() = 0;
    virtual void StartSecondEyesMonsterChase() = 0;

protected:
    ~ChaseSetPieces() = default;
};

}  // namespace wendrimar
