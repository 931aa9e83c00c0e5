/*
 * Reads the component's fields at the moment of the call and passes them, in a fixed order, to the
 * run manager found through the application. The public method takes no arguments so that the
 * scene can bind to it, and the private one does the lookup.
 */
#include "ui/r51_refs_setter.h"

#include "engine/objects/application.h"
#include "gameplay/gameplay_manager.h"

namespace wendrimar {

void R51RefsSetter::SetGameplayManagerRefsForR51() {
    ForwardRoomRefs(_cubePrefabsToRandomize, _randomKeyCubesPositionsTRs, _faceMonsterViewVCamObj,
                    _faceMonsterAiController, _keyCubeVCamObj, _cubesPanelVCamObj,
                    _libraryBgMusicSfxPlayer, _moodSfxClips, _keyCubesPanelTutoObj);
}

// By-value parameters mean the three vectors are copied from the fields, so the component's own
// lists stay as the scene set them.
void R51RefsSetter::ForwardRoomRefs(
    std::vector<engine::Ref<engine::GameObject>> cubePrefabsToRandomize,
    std::vector<engine::Ref<engine::Transform>> randomKeyCubesPositionsTRs,
    engine::Ref<engine::GameObject> faceMonsterViewVCamObj,
    engine::Ref<FaceMonsterAIController> faceMonsterAiController,
    engine::Ref<engine::GameObject> keyCubeVCamObj,
    engine::Ref<engine::GameObject> cubesPanelVCamObj,
    engine::Ref<engine::AudioSource> libraryBgMusicSfxPlayer,
    std::vector<engine::AudioClip> moodSfxClips,
    engine::Ref<engine::GameObject> keyCubesPanelTutoObj) {
    GameplayManager* manager = GameplayManager::Instance(App());
    // Nothing records a skipped handover, so a call made too early has to be repeated once the
    // manager exists.
    if (manager == nullptr) return;
    // Four arguments are plain GameObject references, so the compiler cannot catch two of them
    // swapped.
    manager->SetRoom51Refs(cubePrefabsToRandomize, randomKeyCubesPositionsTRs,
                           faceMonsterViewVCamObj, faceMonsterAiController, keyCubeVCamObj,
                           cubesPanelVCamObj, libraryBgMusicSfxPlayer, moodSfxClips,
                           keyCubesPanelTutoObj);
}

}  // namespace wendrimar
