#pragma once

#include <functional>

#include "engine/objects/component.h"
#include "engine/objects/ref.h"

namespace wendrimar {

class GameplayManager;
class MobileRigBtnsRefs;

// The locked-door offer: a rewarded video opens a door the player could not open. It stands
// beside the run manager, which forwards what the door lock asks; the panel and its button are
// the run's touch interface.
class LockedDoorOffer : public engine::Component {
public:
    engine::Ref<GameplayManager> run;

    // The offer's button gets its listener at the start of a scene life.
    void WireOfferButton();
    // An empty action keeps the one already stored.
    void OnShowOpenDoorNowPanelEvent(std::function<void()> doorAction);
    void OnOpenDoorNowBtnClicked();
    void OnOpenDoorNowRewardedVideoAdBtnClick();
    void OnOpenDoorAdFinished(bool rewarded);
    bool HasPendingOpenDoorAction() const { return static_cast<bool>(pendingOpenDoorAction); }

private:
    MobileRigBtnsRefs* Rig() const;

    std::function<void()> pendingOpenDoorAction;
    // The offer's rewarded video is under way: its button stays unusable until the answer, so
    // that a second tap cannot ask for a second video.
    bool openDoorVideoPending = false;
};

}  // namespace wendrimar
