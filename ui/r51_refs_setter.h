#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/objects/component.h"
#include "engine/objects/ref.h"

namespace engine {
class AudioSource;
class GameObject;
class Transform;
}  // namespace engine

namespace wendrimar {

class FaceMonsterAIController;

// Hands the run manager the objects of the big library's set pieces, as the room's scene set them.
// The room's scene runs it from the event that starts the sequence, just before the run manager
// needs them.
class R51RefsSetter : public engine::Component {
public:
    // Scene values, in the order they are handed over.
    std::vector<engine::Ref<engine::GameObject>> _cubePrefabsToRandomize;
    std::vector<engine::Ref<engine::Transform>> _randomKeyCubesPositionsTRs;
    engine::Ref<engine::GameObject> _faceMonsterViewVCamObj;
    engine::Ref<FaceMonsterAIController> _faceMonsterAiController;
    engine::Ref<engine::GameObject> _keyCubeVCamObj;
    engine::Ref<engine::GameObject> _cubesPanelVCamObj;
    engine::Ref<engine::AudioSource> _libraryBgMusicSfxPlayer;
    std::vector<engine::AudioClip> _moodSfxClips;
    engine::Ref<engine::GameObject> _keyCubesPanelTutoObj;

    // Scene binding. Fields left empty are handed over empty; without a run manager nothing is.
    void SetGameplayManagerRefsForR51();

private:
    void ForwardRoomRefs(std::vector<engine::Ref<engine::GameObject>> cubePrefabsToRandomize,
                         std::vector<engine::Ref<engine::Transform>> randomKeyCubesPositionsTRs,
                         engine::Ref<engine::GameObject> faceMonsterViewVCamObj,
                         engine::Ref<FaceMonsterAIController> faceMonsterAiController,
                         engine::Ref<engine::GameObject> keyCubeVCamObj,
                         engine::Ref<engine::GameObject> cubesPanelVCamObj,
                         engine::Ref<engine::AudioSource> libraryBgMusicSfxPlayer,
                         std::vector<engine::AudioClip> moodSfxClips,
                         engine::Ref<engine::GameObject> keyCubesPanelTutoObj);
};

}  // namespace wendrimar
