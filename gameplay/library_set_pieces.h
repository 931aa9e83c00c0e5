/*
 * A pure interface without state: the caller first hands over the scene references, then asks for
 * single effects such as shuffling the key cubes or switching the music. The engine types and the
 * monster's controller are only forward declared, so including this header does not pull in their
 * definitions.
 */
#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/objects/ref.h"

namespace engine {
class AudioSource;
class GameObject;
class Transform;
}  // namespace engine

namespace wendrimar {

class FaceMonsterAIController;

// What the run manager forwards to the big library of room 51. The set pieces implement it; the
// scene hands them to the manager.
class LibrarySetPieces {
public:
    virtual void HideLibrarySetPiecesAtStart() = 0;
    // Several neighbouring parameters share the type Ref to GameObject, for example keyCubeVCamObj
    // and cubesPanelVCamObj, so two swapped arguments still compile. Keep the order the same in
    // the callers and in the implementation.
    virtual void SetRoom51Refs(std::vector<engine::Ref<engine::GameObject>> cubePrefabsToRandomize,
                               std::vector<engine::Ref<engine::Transform>> randomKeyCubesPositionsTRs,
                               engine::Ref<engine::GameObject> faceMonsterViewVCamObj,
                               engine::Ref<FaceMonsterAIController> faceMonsterAiController,
                               engine::Ref<engine::GameObject> keyCubeVCamObj,
                               engine::Ref<engine::GameObject> cubesPanelVCamObj,
                               engine::Ref<engine::AudioSource> libraryBgMusicSfxPlayer,
                               std::vector<engine::AudioClip> moodSfxClips,
                               engine::Ref<engine::GameObject> keyCubesPanelTutoObj) = 0;
    virtual void RandomizeKeyCubesInBigLibrary() = 0;
    virtual void IntroduceFaceMonster() = 0;
    virtual void ControlLibraryBgMusicSfx(bool on) = 0;
    virtual void OnPlayerFinishedBigLibraryChallenge() = 0;

protected:
    // Protected and not virtual, so nobody can delete a set piece through this interface: whoever
    // holds a LibrarySetPieces pointer does not own the object.
    ~LibrarySetPieces() = default;
};

}  // namespace wendrimar
