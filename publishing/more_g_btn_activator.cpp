/*
 * Keeps the more-games button off until the catalogue reports its data ready, then switches it on
 * and wires its click. Start hides everything and makes the first check; WaitForMoreGamesData
 * schedules itself again by name through Invoke, with FindInvokable resolving the name, until the
 * data is ready or the attempts run out.
 */
#include "publishing/more_g_btn_activator.h"

#include "engine/objects/application.h"
#include "engine/objects/game_object.h"
#include "engine/time/invoke_table.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "publishing/more_g_manager.h"
#include "shared/audio_manager.h"

namespace wendrimar {

namespace {
// Skips references that no longer lead to an object, so the scene's lists may contain empty slots.
void SetAllActive(const std::vector<engine::Ref<engine::GameObject>>& objects, bool active) {
    for (const auto& ref : objects)
        if (engine::GameObject* go = ref.Get()) go->SetActive(active);
}
}  // namespace

// -----------------------------------------------------------------------------------------------
// Lifecycle

void MoreGBtnActivator::Start() {
    // References set in the scene win; an empty one falls back to the component on this object. If
    // either is still empty afterwards, the button is never activated.
    if (!_moreGBtn)
        _moreGBtn = engine::Ref<engine::Button>(gameObject().GetComponent<engine::Button>());
    if (!_moreGImage)
        _moreGImage = engine::Ref<engine::Image>(gameObject().GetComponent<engine::Image>());
    if (engine::Button* button = _moreGBtn.Get()) button->SetInteractable(false);
    if (engine::Image* image = _moreGImage.Get()) image->SetEnabled(false);
    SetAllActive(_additionalObjsArray, false);
    if (engine::GameObject* panel = _moreGamesPanel.Get()) panel->SetActive(false);
    SetAllActive(_additionalStuff, false);
    WaitForMoreGamesData();
}

std::function<void()> MoreGBtnActivator::FindInvokable(std::string_view methodName) {
    // The key must match the string passed to Invoke in WaitForMoreGamesData, or the repeated
    // check is not found.
    static const engine::InvokeTable<MoreGBtnActivator> table{
        {"WaitForMoreGamesData", &MoreGBtnActivator::WaitForMoreGamesData},
    };
    return table.Bind(*this, methodName);
}

// -----------------------------------------------------------------------------------------------
// Handlers

void MoreGBtnActivator::HandleOnMoreGBtnClicked() {
    if (AudioManager* audio = AudioManager::Instance(App())) audio->PlayBtnClickSfx();
    if (engine::GameObject* panel = _moreGamesPanel.Get()) panel->SetActive(true);
}

// -----------------------------------------------------------------------------------------------
// Steps

void MoreGBtnActivator::WaitForMoreGamesData() {
    MoreGManager* catalogue = MoreGManager::Instance(App());
    if (catalogue == nullptr || !catalogue->HAS_GRABBED_DATA()) {
        // Counts the checks scheduled, not those made: the defaults give one look at once and 300
        // more at 0.25 s intervals, which makes the 75 s.
        if (checkingAttempts < _maxCheckingAttempts) {
            ++checkingAttempts;
            Invoke("WaitForMoreGamesData", _checkingDelay);
        }
        return;
    }
    // ActivateButton dereferences both references untested, so this condition is its precondition.
    if (_moreGBtn && _moreGImage) ActivateButton();
}

void MoreGBtnActivator::ActivateButton() {
    engine::Button& button = *_moreGBtn.Get();
    button.SetInteractable(true);
    _moreGImage.Get()->SetEnabled(true);
    SetAllActive(_additionalStuff, true);
    SetAllActive(_additionalObjsArray, true);
    button.onClick.RemoveAllListeners();
    engine::Ref<MoreGBtnActivator> self(*this);
    button.onClick.AddListener(*this, [self] {
        // The panel is opened first, so the additional callback runs with it already shown.
        if (MoreGBtnActivator* activator = self.Get()) {
            activator->HandleOnMoreGBtnClicked();
            activator->_additionalCallback.Invoke();
        }
    });
}

}  // namespace wendrimar
