#pragma once

#include <functional>
#include <string_view>

#include "engine/objects/component.h"
#include "engine/objects/ref.h"
#include "publishing/social_profile.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace wendrimar {

// One social button. Hidden until the social manager knows the remote outcome (looking again
// every 7.5 s of game time until then); then shown with its link when the section switches the
// buttons on, hidden otherwise. A later change of the manager is not followed.
class SocialMediaBtns : public engine::Component {
public:
    static constexpr float kRecheckSeconds = 7.5f;

    bool _activateAutoCheck = true;
    SocialProfile _buttonProfile = SocialProfile::YOUTUBE;
    engine::Ref<engine::Image> _imgCmp;
    engine::Ref<engine::Button> _btnCmp;

    void Start() override;
    std::function<void()> FindInvokable(std::string_view methodName) override;

    void ControlBtnState(bool state);
    void RefreshSocialBtn();
};

}  // namespace wendrimar
