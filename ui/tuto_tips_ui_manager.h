#pragma once

#include <string>
#include <vector>

#include "engine/objects/ref.h"
#include "engine/time/routine.h"
#include "interaction/tip_panel.h"

namespace engine {
class Animator;
class Application;
class Canvas;
class GameObject;
class Text;
}  // namespace engine

namespace wendrimar {

// The tip pop-up of the first rooms: a random tip from the scene's list, shown for a while with
// the game paused and a bar filling up over that time; when it closes, the rating prompts get a
// chance to ask for a rating. Rotating doors set to show tips call it each time they are used.
class TutoTipsUIManager : public TipPanel {
public:
    static constexpr int kShownSortingOrder = 1499;
    static constexpr int kHiddenSortingOrder = 0;
    static constexpr const char* kAnimSpeedParameter = "AnimSpeed";
    static constexpr const char* kStartFillingParameter = "StartFillingUp";

    // Scene values.
    engine::Ref<engine::Canvas> _tipsUiCanvas;
    engine::Ref<engine::GameObject> _contentPanelObj;
    engine::Ref<engine::Text> _tipContentTextSpot;
    engine::Ref<engine::Animator> _fillingImgAnimator;
    std::vector<std::string> _tipsList;

    // Run state.
    int lastTipIndex = 0;

    // The registered manager of this scene, or null when none is alive.
    static TutoTipsUIManager* Instance(engine::Application& app);

    void Awake() override;
    void Start() override;

    // Shows a tip for `delay` seconds of real time, the game paused meanwhile.
    void ShowTipPanelForAWhile(float delay) override;
    void ControlTipsPanelState(bool on);

private:
    engine::Routine ShowTipForDelay(float theDelay);
    // The index of the next tip, never the last one shown when there is another to show.
    int DrawTipIndex();
    void RequestGameRating();
};

}  // namespace wendrimar
