#pragma once

#include "engine/objects/component.h"
#include "engine/objects/ref.h"
#include "engine/time/routine.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace wendrimar {

class GameplayManager;
enum class RewardedOutcome;

// The pop-up that gives one more charge of a light whose power and charges ran out: a rewarded
// video, 10 gold coins, or a decline that shows after 5 seconds of real time. It pauses and mutes
// the game while open; every way out restores both. The two panels differ only in their grant.
class RefillLightPanel : public engine::Component {
public:
    static constexpr const char* kCoinsKey = "PlayerPrefsCoins";
    static constexpr int kRefillPrice = 10;
    static constexpr float kNoThanksDelaySeconds = 5.0f;

    // Scene values.
    engine::Ref<engine::Button> _noThanksBtn;
    engine::Ref<engine::Button> _refillWithCoinsBtn;
    engine::Ref<engine::GameObject>
        _refillWithCoinsMask;  // over the coin button when it cannot pay

    // True from a tap until its answer: a second tap meanwhile does nothing.
    bool AwaitingAnswer() const { return awaitingAnswer; }

    void OnEnable() override;
    void OnDisable() override;

    // Scene bindings.
    void OnRefillWithRewardedVideoBtnClick();
    void OnRefillWithCoinsBtnClick();
    void OnNoThanksBtnClicked();

protected:
    // The charge this panel gives.
    virtual void GrantLight(GameplayManager& manager) = 0;

private:
    engine::Routine EnableNoThanksLater();
    void SetUpCoinButton();
    void OnRewardedOutcome(RewardedOutcome outcome);
    void GrantRefill(bool rewarded);
    void PayCoinsAndRefill();
    void ClosePanelAndResume();
    // Resumes the game and its sound and closes the panel, as every way out does.
    void Resume();
    void ShowNoThanks();
    // Takes a tap unless one is already waiting for its answer.
    bool TakeTap();

    bool awaitingAnswer = false;
    // The panel paused and muted the game and has not given it back yet.
    bool holdsThePause = false;
};

}  // namespace wendrimar
