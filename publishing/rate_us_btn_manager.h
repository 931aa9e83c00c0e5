#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/objects/component.h"
#include "engine/objects/ref.h"
#include "publishing/rating_request_types.h"

namespace engine {
class Button;
class GameObject;
class Image;
}  // namespace engine

namespace wendrimar {

// A rate-us button in a menu. It shows only once the rating manager knows its remote section and
// prompts are on (looking again every 5 s until the section is in); a press asks the manager for
// a rating without the playtime conditions, with this button's action or the one the section
// forces.
class RateUsBtnManager : public engine::Component {
public:
    static constexpr float kRecheckSeconds = 5.0f;

    bool _activateAutoCheck = true;
    RateUsBtnActionSettings _btnActionSettings;
    bool _resetTimeScaleToOneOnClosed = true;
    engine::Ref<engine::Image> _imgCmp;
    engine::Ref<engine::Button> _btnCmp;
    std::vector<engine::Ref<engine::GameObject>> _otherStuff;

    void Start() override;
    std::function<void()> FindInvokable(std::string_view methodName) override;

    void RefreshBtnState();
    void ControlBtnState(bool show);
    void OnRateUsBtnClicked();
};

}  // namespace wendrimar
