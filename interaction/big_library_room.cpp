/*
 * Keeps track of the key cubes still in the library and hides the help frame when help has nothing
 * left to point at. The scene's object list is the source, and the script list is rebuilt from it
 * at the start and on each refresh. Starting the challenge shows the frame; a pick-up refreshes
 * after a delay, a reward at once.
 */
#include "interaction/big_library_room.h"

#include <algorithm>

#include "engine/objects/application.h"
#include "engine/objects/game_object.h"
#include "engine/objects/single_instance.h"
#include "engine/time/invoke_table.h"
#include "interaction/key_cube_find_helper.h"
#include "interaction/pickable_key_cube.h"
#include "shared/mobile_rig_btns_refs.h"

namespace wendrimar {

BigLibraryRoom* BigLibraryRoom::Instance(engine::Application& app) {
    return engine::LiveInstance<BigLibraryRoom>(app);
}

void BigLibraryRoom::Awake() { engine::RegisterInstance(*this, engine::InstancePolicy::kFirstStays); }

void BigLibraryRoom::Start() { RebuildKeyCubeScripts(); }

std::function<void()> BigLibraryRoom::FindInvokable(std::string_view methodName) {
    static const engine::InvokeTable<BigLibraryRoom> table{
        {"RefreshKeyCubes", &BigLibraryRoom::RefreshKeyCubes},
        {"OnPlayerStartedBigLibraryChallenge", &BigLibraryRoom::OnPlayerStartedBigLibraryChallenge},
    };
    return table.Bind(*this, methodName);
}

void BigLibraryRoom::OnPlayerStartedBigLibraryChallenge() {
    if (challengeStarted) return;
    challengeStarted = true;
    if (MobileRigBtnsRefs* rig = _mobileRigBtnsRefs.Get())
        if (engine::GameObject* frame = rig->_cadreFourKeyCubeHelpObj.Get()) frame->SetActive(true);
    if (KeyCubeFindHelper* helper = _findHelperUiPanelController.Get()) {
        helper->AnimateBtnAfterShow();
        helper->SetBigLibraryRoomScript(engine::Ref<BigLibraryRoom>(this));
    }
}

void BigLibraryRoom::UpdateKeyCubesList() { Invoke("RefreshKeyCubes", kRefreshDelaySeconds); }

void BigLibraryRoom::RewardPlayerForWatchingVideoAdForHelp() {
    // A cube already picked up keeps its entry until the refresh after its pick-up: lighting it
    // would spend the reward on an empty spot, so the first cube still lying about gets it.
    for (const auto& script : _pickabeKeyCubesScripts) {
        // The first cube that qualifies in list order is lit and the loop ends, so one reward
        // lights one cube; if none qualifies, nothing is lit.
        PickableKeyCube* cube = script.Get();
        if (!StillLyingAbout(cube) || cube->IsFairiesVFXOn()) continue;
        cube->ActivateFairiesVfxSystem();
        break;
    }
    // No delay here: lighting the last plain cube must take the help frame away at once. The call
    // stays outside the loop because the refresh clears the list being walked.
    RefreshKeyCubes();
}

bool BigLibraryRoom::StillLyingAbout(const PickableKeyCube* cube) {
    return cube != nullptr && !cube->IsDestroying() && cube->ItemIsShown();
}

void BigLibraryRoom::RefreshKeyCubes() {
    // Dead references go first, so the scripts are rebuilt from live objects. With three cubes
    // left and all sparkling, the frame is hidden just as with none.
    std::erase_if(_allRoomKeyCubes, [](const engine::Ref<engine::GameObject>& cube) { return !cube; });
    RebuildKeyCubeScripts();
    if (_allRoomKeyCubes.empty() || !AnyCubeWithoutHelp()) HideHelpFrame();
}

bool BigLibraryRoom::AnyCubeWithoutHelp() const {
    return std::any_of(_pickabeKeyCubesScripts.begin(), _pickabeKeyCubesScripts.end(),
                       [](const engine::Ref<PickableKeyCube>& script) {
                           // A picked-up cube waiting for its refresh needs no help either.
                           const PickableKeyCube* cube = script.Get();
                           return StillLyingAbout(cube) && !cube->IsFairiesVFXOn();
                       });
}

// Clearing first keeps cubes from being listed twice. Objects without the component are left out,
// and the order of the scene list carries over, which decides the cube that gets the next reward.
void BigLibraryRoom::RebuildKeyCubeScripts() {
    _pickabeKeyCubesScripts.clear();
    for (const auto& object : _allRoomKeyCubes)
        if (const engine::GameObject* cube = object.Get())
            if (PickableKeyCube* script = cube->GetComponent<PickableKeyCube>())
                _pickabeKeyCubesScripts.emplace_back(script);
}

void BigLibraryRoom::HideHelpFrame() {
    if (MobileRigBtnsRefs* rig = _mobileRigBtnsRefs.Get())
        if (engine::GameObject* frame = rig->_cadreFourKeyCubeHelpObj.Get()) frame->SetActive(false);
}

}  // namespace wendrimar
