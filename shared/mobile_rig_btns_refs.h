#pragma once

#include <vector>

#include "engine/objects/component.h"
#include "engine/objects/game_object.h"
#include "engine/objects/ref.h"
#include "engine/time/routine.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

namespace engine {
class Application;
}

namespace wendrimar {

// The gameplay scene's touch controls and heads-up display. It hands the HUD elements out to the
// run manager, the light power, the interaction controller and the refill panels, and hides the
// touch buttons for a while during cut-scenes and monster attacks. One per gameplay scene.
class MobileRigBtnsRefs final : public engine::Component {
public:
    // Set by the scene: every control a hide may switch off.
    std::vector<engine::Ref<engine::GameObject>> _buttonsObjectsList;

    // True while a hide is in force; the interaction controller keeps the crosshair and the use
    // button hidden meanwhile.
    bool SpritesMomentarilyDeactivated = false;

    // The HUD, set by the scene.
    engine::Ref<engine::GameObject> _centerCircleSprite;
    engine::Ref<engine::GameObject> _interactButton;
    engine::Ref<engine::Text> _helpingDescription;
    engine::Ref<engine::GameObject> _jumpButton;
    engine::Ref<engine::GameObject> _sprintButton;
    engine::Ref<engine::GameObject> _settingsButton;
    engine::Ref<engine::Text> _coinsCounterTxtSpot;

    engine::Ref<engine::GameObject> _cadreOneFlashlightObj;
    engine::Ref<engine::GameObject> _flashlightIconObj;
    engine::Ref<engine::GameObject> _flashlightFillObj;
    engine::Ref<engine::Image> _flashlightFillImg;
    engine::Ref<engine::Text> _flashlightCountSpot;
    engine::Ref<engine::GameObject> _flashlightRefillBtnObj;
    engine::Ref<engine::Button> _realFlashlightInteractBtn;
    engine::Ref<engine::GameObject> _refillFlashlightPanel;

    engine::Ref<engine::GameObject> _cadreTwoLighterObj;
    engine::Ref<engine::GameObject> _lighterIconObj;
    engine::Ref<engine::GameObject> _lighterFillObj;
    engine::Ref<engine::Image> _lighterFillImg;
    engine::Ref<engine::Text> _lighterCountSpot;
    engine::Ref<engine::GameObject> _lighterRefillBtnObj;
    engine::Ref<engine::Button> _realLighterInteractBtn;
    engine::Ref<engine::GameObject> _refillLighterPanel;

    engine::Ref<engine::GameObject> _cadreThreeMagicWandObj;
    engine::Ref<engine::GameObject> _cadreFourKeyCubeHelpObj;
    engine::Ref<engine::GameObject> _doorLockedPanel;
    engine::Ref<engine::Button> _openDoorNowAdButton;
    engine::Ref<engine::Button> _openLockedDoorAdBtn;
    engine::Ref<engine::GameObject> _checkpointTextObj;

    // The registered instance of this application, or nullptr when none is alive.
    static MobileRigBtnsRefs* Instance(engine::Application& app);

    void Awake() override;

    // Hides the touch controls that are shown now and shows them again after `duration` seconds
    // of game time. A hide already in force is neither extended nor shortened.
    void DeactivateMobileRigUIForAWhile(float duration);
    // Shows the controls of the last hide now and ends the hide.
    void ReactivateMobileRigUIImmediately();

    engine::Ref<engine::GameObject> CenterCircleSprite() const { return _centerCircleSprite; }
    engine::Ref<engine::GameObject> InteractButton() const { return _interactButton; }
    engine::Ref<engine::Text> HelpingDescription() const { return _helpingDescription; }
    engine::Ref<engine::GameObject> JumpButton() const { return _jumpButton; }
    engine::Ref<engine::GameObject> RunButton() const { return _sprintButton; }
    engine::Ref<engine::GameObject> SettingsButton() const { return _settingsButton; }
    engine::Ref<engine::Text> CoinsCounterTxtSpot() const { return _coinsCounterTxtSpot; }

    engine::Ref<engine::GameObject> CadreOneFlashlightObj() const { return _cadreOneFlashlightObj; }
    engine::Ref<engine::GameObject> FlashlightIconObj() const { return _flashlightIconObj; }
    engine::Ref<engine::GameObject> FlashlightFillObj() const { return _flashlightFillObj; }
    engine::Ref<engine::Image> FlashlightFillImg() const { return _flashlightFillImg; }
    engine::Ref<engine::Text> FlashlightCountSpot() const { return _flashlightCountSpot; }
    engine::Ref<engine::GameObject> FlashlightRefillBtnObj() const {
        return _flashlightRefillBtnObj;
    }
    engine::Ref<engine::Button> RealFlashlightInteractBtn() const {
        return _realFlashlightInteractBtn;
    }
    // The panel's object; RefillFlashlightPanel itself is the panel's component class.
    engine::Ref<engine::GameObject> RefillFlashlightPanelObject() const {
        return _refillFlashlightPanel;
    }

    engine::Ref<engine::GameObject> CadreTwoLighterObj() const { return _cadreTwoLighterObj; }
    engine::Ref<engine::GameObject> LighterIconObj() const { return _lighterIconObj; }
    engine::Ref<engine::GameObject> LighterFillObj() const { return _lighterFillObj; }
    engine::Ref<engine::Image> LighterFillImg() const { return _lighterFillImg; }
    engine::Ref<engine::Text> LighterCountSpot() const { return _lighterCountSpot; }
    engine::Ref<engine::GameObject> LighterRefillBtnObj() const { return _lighterRefillBtnObj; }
    engine::Ref<engine::Button> RealLighterInteractBtn() const { return _realLighterInteractBtn; }
    // The panel's object; RefillLighterPanel itself is the panel's component class.
    engine::Ref<engine::GameObject> RefillLighterPanelObject() const { return _refillLighterPanel; }

    engine::Ref<engine::GameObject> CadreThreeMagicWandObj() const {
        return _cadreThreeMagicWandObj;
    }
    engine::Ref<engine::GameObject> CadreFourKeyCubeHelpObj() const {
        return _cadreFourKeyCubeHelpObj;
    }
    engine::Ref<engine::GameObject> DoorLockedPanel() const { return _doorLockedPanel; }
    engine::Ref<engine::Button> OpenDoorNewAdButton() const { return _openDoorNowAdButton; }
    engine::Ref<engine::Button> OpenLockedDoorAdBtn() const { return _openLockedDoorAdBtn; }
    engine::Ref<engine::GameObject> CheckpointTextObj() const { return _checkpointTextObj; }

private:
    engine::Routine ReactivateAfterDelay(float waitDuration);
    void ShowHiddenButtons();

    // The controls that were shown when the current (or last) hide began.
    std::vector<engine::Ref<engine::GameObject>> hiddenButtons;
    // A hide is in force; a second one is refused.
    bool isDeactivated = false;
    engine::RoutineHandle reactivateRoutine;
};

}  // namespace wendrimar
