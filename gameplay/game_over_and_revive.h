#pragma once

#include "engine/objects/component.h"
#include "engine/objects/ref.h"
#include "engine/time/routine.h"

namespace engine {
class Button;
}  // namespace engine

namespace wendrimar {

class GameplayManager;

// The game over and its two ways out: a revive after a rewarded video, or a restart from the
// last checkpoint after an interstitial. Both reload the scene; only the revive point survives.
// It stands beside the run manager, which forwards what the monsters and the panel's buttons
// call; the panel and its buttons are the run's own scene values.
class GameOverAndRevive : public engine::Component {
public:
    engine::Ref<GameplayManager> run;

    static constexpr float kNoThanksDelaySeconds = 5.0f;

    // A game over was started in this scene life.
    bool GameOverUnderWay() const { return gameOverUnderWay; }

    void ShowPlayerGameOverUI();
    // Monsters may start this one themselves; a second start in one scene life does nothing.
    engine::Routine GameOverRoutine();
    void OnWatchAdsAndReviveBtnClick();
    void PrepareReviveAndReload(bool rewarded);
    void OnNoThanksButtonClicked();
    void ReloadActiveScene();

private:
    engine::Button* NoThanksButton() const;
    void OfferTheGameOverChoicesAgain(bool showNoThanks);
    // Calls into the publishing managers; a run without them writes the request to the trace.
    void RequestGameRatingPrompt();
    void ShowCrossPromoPopUpUnforced();

    bool gameOverUnderWay = false;
};

}  // namespace wendrimar
