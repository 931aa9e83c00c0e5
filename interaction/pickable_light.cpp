#include "interaction/pickable_light.h"

#include "engine/files/preferences.h"
#include "engine/maths/random.h"
#include "engine/objects/application.h"
#include "engine/objects/game_object.h"
#include "gameplay/gameplay_manager.h"

namespace wendrimar {

void PickableLight::Start() {
    if (!WasTaken()) return;
    // Taken in an earlier life of the scene: nothing to see and nothing for the ray to hit,
    // though the object itself stays as it is.
    SetItemShown(false);
    SetTutoCanvasShown(false);
}

void PickableLight::InteractWithObject() {
    MakeObjectUnInteractable();
    if (!_itemUniqueID.empty()) App().prefs().SetInt(_itemUniqueID, 1);
    SetItemShown(false);
    SetTutoCanvasShown(false);
    RecordPickUp(KindWord());
    if (GameplayManager* run = GameplayManager::Instance(App())) PassLightOn(*run);
    _afterPickUpCallback.Invoke();
    DestroyAfterPickUp();
}

void PickableLight::OnPlayerStartingOverFromScratch() {
    App().prefs().DeleteKey(_itemUniqueID);
    SetItemShown(true);
    if (_relatedTutoCanvasObj) SetTutoCanvasShown(true);
}

void PickableLight::GenerateItemUniqueID() {
    engine::Random& random = App().random();
    const int a = random.Range(0, 9999);
    const int b = random.Range(0, 9999);
    const int c = random.Range(0, 9999);
    _itemUniqueID =
        std::string(KindWord()) + std::to_string(a) + std::to_string(b) + std::to_string(c);
}

bool PickableLight::WasTaken() const {
    // A pick-up without an id cannot be remembered, and an empty key is no key.
    return !_itemUniqueID.empty() && App().prefs().HasKey(_itemUniqueID);
}

void PickableLight::SetTutoCanvasShown(bool shown) {
    if (engine::GameObject* hint = _relatedTutoCanvasObj.Get()) hint->SetActive(shown);
}

}  // namespace wendrimar
