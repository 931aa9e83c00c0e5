#pragma once

#include <vector>

#include "engine/objects/component.h"
#include "engine/objects/game_object.h"
#include "engine/objects/ref.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"

namespace wendrimar {

// The privacy-policy button of the menu and the settings pop-up: opens the privacy page the
// consent flow uses (the remote one once it has arrived, read at each click). A build can switch
// it off per platform; it then stays in its place, invisible and inert, with its decorations gone.
class PrivacyPolicyBtn : public engine::Component {
public:
    // --- Scene values ----------------------------------------------------------------------------
    engine::Ref<engine::Image> _btnImg;
    engine::Ref<engine::Button> _ppBtn;
    std::vector<engine::Ref<engine::GameObject>> _otherComponents;
    bool _activateOnAndroid = true;
    bool _activateOnIOS = false;

    // --- Lifecycle -------------------------------------------------------------------------------
    void Start() override;

    // --- Handlers --------------------------------------------------------------------------------
    void OnPrivacyPolicyBtnClicked();

private:
    bool ActiveOnThisPlatform() const;
    void HidePrivacyPolicyBtn();
    void OpenPrivacyPolicy();
};

}  // namespace wendrimar
