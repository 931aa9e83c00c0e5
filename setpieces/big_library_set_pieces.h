#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/objects/component.h"
#include "engine/objects/ref.h"
#include "engine/time/routine.h"
#include "gameplay/library_set_pieces.h"

namespace engine {
class AudioSource;
class GameObject;
class Transform;
}  // namespace engine

namespace wendrimar {

class FaceMonsterAIController;
class GameplayManager;
class MobileRigBtnsRefs;
class PlayerMoveController;

// Room 51, the big library: the key cubes scattered over hiding spots, the camera tour that
// introduces the face monster, the mood music that plays while the monster patrols, and the end
// of the challenge when the exit panel is solved. It stands beside the run manager, which
// forwards the scene events, the monster's calls and the room's wiring.
class BigLibrarySetPieces : public engine::Component, public LibrarySetPieces {
public:
    // --- Scene values ----------------------------------------------------------------------------
    engine::Ref<GameplayManager> run;  // the player, the touch interface and the music
    // The first nine are what SetRoom51Refs takes, in its order.
    std::vector<engine::Ref<engine::GameObject>> _cubePrefabsToRandomize;
    std::vector<engine::Ref<engine::Transform>> _randomKeyCubesPositionsTRs;
    engine::Ref<engine::GameObject> _faceMonsterViewVCamObj;
    engine::Ref<FaceMonsterAIController> _faceMonsterAiController;
    engine::Ref<engine::GameObject> _keyCubeVCamObj;
    engine::Ref<engine::GameObject> _cubesPanelVCamObj;
    engine::Ref<engine::AudioSource> _libraryBgMusicSfxPlayer;
    std::vector<engine::AudioClip> _moodSfxClips;
    engine::Ref<engine::GameObject> _keyCubesPanelTutoObj;
    engine::Ref<engine::GameObject> _closetsVCamObj;
    engine::Ref<engine::GameObject> _closetsTutoObj;

    static constexpr float kLibraryTourHideTouchUiSeconds = 150.0f;
    static constexpr float kLibraryTourSeconds = 21.0f;  // the camera tour, to the player's release

    // The set pieces wait hidden until the player comes in.
    void HideLibrarySetPiecesAtStart() override;

    void SetRoom51Refs(std::vector<engine::Ref<engine::GameObject>> cubePrefabsToRandomize,
                       std::vector<engine::Ref<engine::Transform>> randomKeyCubesPositionsTRs,
                       engine::Ref<engine::GameObject> faceMonsterViewVCamObj,
                       engine::Ref<FaceMonsterAIController> faceMonsterAiController,
                       engine::Ref<engine::GameObject> keyCubeVCamObj,
                       engine::Ref<engine::GameObject> cubesPanelVCamObj,
                       engine::Ref<engine::AudioSource> libraryBgMusicSfxPlayer,
                       std::vector<engine::AudioClip> moodSfxClips,
                       engine::Ref<engine::GameObject> keyCubesPanelTutoObj) override;
    // With fewer spots than cubes, the cubes beyond the spots stay where they are.
    void RandomizeKeyCubesInBigLibrary() override;
    void IntroduceFaceMonster() override;
    // The 21 s camera tour: the exit panel, the monster, the closets; then the player is free.
    engine::Routine FaceMonsterIntroRoutine();
    void ControlLibraryBgMusicSfx(bool on) override;
    engine::Routine LibraryMoodMusicRoutine();
    void OnPlayerFinishedBigLibraryChallenge() override;

private:
    MobileRigBtnsRefs* Rig() const;
    PlayerMoveController* Player() const;

    // The mood music; stopping it leaves the handle as it is.
    engine::RoutineHandle libraryMusicRoutine;
};

}  // namespace wendrimar
