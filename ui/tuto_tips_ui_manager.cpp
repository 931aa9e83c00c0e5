#include "ui/tuto_tips_ui_manager.h"

#include "engine/maths/random.h"
#include "engine/objects/application.h"
#include "engine/objects/game_object.h"
#include "engine/objects/single_instance.h"
#include "engine/scene/animator.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/text.h"
#include "publishing/new_rating_manager.h"

namespace wendrimar {

TutoTipsUIManager* TutoTipsUIManager::Instance(engine::Application& app) {
    return engine::LiveInstance<TutoTipsUIManager>(app);
}

void TutoTipsUIManager::Awake() {
    engine::RegisterInstance(*this, engine::InstancePolicy::kFirstStays);
    engine::RegisterInstance<TipPanel>(*this, engine::InstancePolicy::kFirstStays);
}

void TutoTipsUIManager::Start() {
    ControlTipsPanelState(false);
}

void TutoTipsUIManager::ShowTipPanelForAWhile(float delay) {
    StartCoroutine(ShowTipForDelay(delay));
}

void TutoTipsUIManager::ControlTipsPanelState(bool on) {
    if (engine::Canvas* canvas = _tipsUiCanvas.Get())
        canvas->SetSortingOrder(on ? kShownSortingOrder : kHiddenSortingOrder);
    if (engine::GameObject* panel = _contentPanelObj.Get()) panel->SetActive(on);
}

engine::Routine TutoTipsUIManager::ShowTipForDelay(float theDelay) {
    App().SetTimeScale(0.0f);
    // Without any tip there is nothing to show: the pause alone runs its course.
    const bool hasTip = !_tipsList.empty();
    if (hasTip) {
        lastTipIndex = DrawTipIndex();
        if (engine::Text* text = _tipContentTextSpot.Get())
            text->SetText(_tipsList[static_cast<std::size_t>(lastTipIndex)]);
        ControlTipsPanelState(true);
        if (engine::Animator* bar = _fillingImgAnimator.Get()) {
            bar->SetFloat(kAnimSpeedParameter, theDelay > 0.0f ? 1.0f / theDelay : 1.0f);
            bar->SetBool(kStartFillingParameter, true);
        }
    }
    co_await engine::WaitForSecondsRealtime(theDelay);

    if (hasTip) {
        ControlTipsPanelState(false);
        if (engine::Animator* bar = _fillingImgAnimator.Get())
            bar->SetBool(kStartFillingParameter, false);
    }
    App().SetTimeScale(1.0f);
    // The rating prompts get their chance at the end of every tip, shown or not.
    RequestGameRating();
}

int TutoTipsUIManager::DrawTipIndex() {
    const int count = static_cast<int>(_tipsList.size());
    // A single tip cannot differ from itself: drawing until it did would never end.
    if (count == 1) return 0;
    int index = lastTipIndex;
    while (index == lastTipIndex) index = App().random().Range(0, count);
    return index;
}

// Without a live rating manager (a test scene, `--scene Gameplay`) the request is recorded, as the
// run manager records its own.
void TutoTipsUIManager::RequestGameRating() {
    if (NewRatingManager* rating = NewRatingManager::Instance(App())) {
        rating->RequestGameRating(nullptr, true, nullptr);
        return;
    }
    App().trace().Record("services", "RequestGameRating",
                         {{"manager", "NewRatingManager"}, {"delivered", "false"}});
}

}  // namespace wendrimar
