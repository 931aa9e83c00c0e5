#pragma once

#include <functional>
#include <string_view>

#include "engine/objects/component.h"
#include "engine/objects/ref.h"
#include "engine/time/routine.h"
#include "startup/rewarded_outcome.h"

namespace engine {
class GameObject;
}

namespace wendrimar {

class BigLibraryRoom;

// The key-cube help button of the touch interface and its offer panel: the panel pauses the
// game, and a rewarded video makes one of the library's remaining cubes sparkle. Every way out
// of the panel resumes the game, except a video the player leaves before its reward: the panel
// then stays open and paused until the player closes it.
class KeyCubeFindHelper : public engine::Component {
public:
    static constexpr int kPulses = 3;
    static constexpr float kPulseScale = 1.1f;
    static constexpr float kPulseHalfSeconds = 0.5f;
    static constexpr float kPulsePauseSeconds = 1.1f;

    // Scene values.
    engine::Ref<engine::GameObject> _getHelpPanel;
    engine::Ref<engine::GameObject> _tutoArrowImgObj;

    // State.
    engine::Ref<BigLibraryRoom> bigLibraryRoomScript;
    bool showArrowFirstTime = true;

    void SetBigLibraryRoomScript(engine::Ref<BigLibraryRoom> room) { bigLibraryRoomScript = room; }
    engine::Ref<BigLibraryRoom> BigLibraryRoomScript() const { return bigLibraryRoomScript; }

    // The panel starts hidden as the button first shows, so that a tap in that very frame keeps
    // the offer it opened (a hide at Start, a frame later, left the game paused behind no panel).
    void Awake() override;
    std::function<void()> FindInvokable(std::string_view methodName) override;

    // Buttons of the help interface.
    void OnGetHelpBtnClicked();
    void OnShowVideoAdToGetHelpBtnClick();
    void OnCloseHelpPanelBtnClicked();
    void AnimateBtnAfterShow();

    void OnHelpRewardResult(bool rewarded);
    void CloseHelpPanel();

private:
    void OnHelpRewardOutcome(RewardedOutcome outcome);
    engine::Routine PulseButtonRoutine();
    void Pulse();
    void SetPanelShown(bool shown);
};

}  // namespace wendrimar
