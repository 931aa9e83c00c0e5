#pragma once

#include <functional>

#include "engine/objects/component.h"
#include "engine/objects/game_object.h"
#include "engine/objects/ref.h"
#include "engine/widgets/button.h"
#include "sdk/simulated_consent_sdk.h"

namespace wendrimar {

// The privacy-options button: players the consent form was shown to (those counted in the EEA)
// can reopen the ad network's privacy-options form from the menu and the settings pop-up, when the
// remote metadata allows it. Whatever the player changes there, the ads SDK and the direct banner
// start again afterwards, so they run under the new choice.
//
// It sits on the object that holds the button, not on the button's own object: a hidden button
// would never be enabled again, and the choice is made afresh each time the holder is shown.
class GDPROptionsBtnController : public engine::Component {
public:
    // --- Scene values ----------------------------------------------------------------------------
    engine::Ref<engine::GameObject> _privacyOptionsBtnObj;
    engine::Ref<engine::Button> _privacyOptionsBtn;

private:
    // The form's dismissal: made on first use, the same one for every later form.
    sdk::SimulatedConsentSdk::FormCallback afterFormCallback_;

public:
    // --- Lifecycle -------------------------------------------------------------------------------
    void OnEnable() override;

    // --- Handlers --------------------------------------------------------------------------------
    void OnPrivacyOptionsBtnClicked();
    void AfterPrivacyOptionsForm(const sdk::OptionalConsentError& error);

private:
    void SetButtonShown(bool shown);
};

}  // namespace wendrimar
