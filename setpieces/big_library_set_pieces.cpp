/*
 * Stages the big library: it scatters the key cubes, leads the camera through a timed tour, keeps
 * mood music going and clears the monster away at the end. The tour and the music are coroutines;
 * the rest is done within the call. The monster links the parts: hidden at the start, it is shown
 * and sent on patrol by the tour, and removed when the challenge is finished. SetRoom51Refs has to
 * come before the hiding and the scattering, which act on what the fields hold at that moment.
 */
#include "setpieces/big_library_set_pieces.h"

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/maths/random.h"
#include "engine/objects/application.h"
#include "engine/objects/game_object.h"
#include "engine/objects/transform.h"
#include "gameplay/gameplay_manager.h"
#include "gameplay/object_activation.h"
#include "gameplay/player_move_controller.h"
#include "monsters/face_monster_ai_controller.h"
#include "shared/mobile_rig_btns_refs.h"

namespace wendrimar {

// The vectors come by value and are moved into the fields, replacing earlier contents. The two
// closet refs are not among the parameters, so this call leaves them as they are.
void BigLibrarySetPieces::SetRoom51Refs(std::vector<engine::Ref<engine::GameObject>> cubePrefabsToRandomize,
                                    std::vector<engine::Ref<engine::Transform>> randomKeyCubesPositionsTRs,
                                    engine::Ref<engine::GameObject> faceMonsterViewVCamObj,
                                    engine::Ref<FaceMonsterAIController> faceMonsterAiController,
                                    engine::Ref<engine::GameObject> keyCubeVCamObj,
                                    engine::Ref<engine::GameObject> cubesPanelVCamObj,
                                    engine::Ref<engine::AudioSource> libraryBgMusicSfxPlayer,
                                    std::vector<engine::AudioClip> moodSfxClips,
                                    engine::Ref<engine::GameObject> keyCubesPanelTutoObj) {
    _cubePrefabsToRandomize = std::move(cubePrefabsToRandomize);
    _randomKeyCubesPositionsTRs = std::move(randomKeyCubesPositionsTRs);
    _faceMonsterViewVCamObj = faceMonsterViewVCamObj;
    _faceMonsterAiController = faceMonsterAiController;
    _keyCubeVCamObj = keyCubeVCamObj;
    _cubesPanelVCamObj = cubesPanelVCamObj;
    _libraryBgMusicSfxPlayer = libraryBgMusicSfxPlayer;
    _moodSfxClips = std::move(moodSfxClips);
    _keyCubesPanelTutoObj = keyCubesPanelTutoObj;
}

// Gives null when either the run manager or its rig is missing, so callers test one pointer. The
// tour asks again after its waits rather than keeping a pointer that may have died meanwhile.
MobileRigBtnsRefs* BigLibrarySetPieces::Rig() const {
    const GameplayManager* manager = run.Get();
    return manager != nullptr ? manager->_mobileRigBtnsRefs.Get() : nullptr;
}

PlayerMoveController* BigLibrarySetPieces::Player() const {
    const GameplayManager* manager = run.Get();
    return manager != nullptr ? manager->_playerMoveController.Get() : nullptr;
}

void BigLibrarySetPieces::HideLibrarySetPiecesAtStart() {
    // Handled apart from the loop because this ref points at the controller, not at the object to
    // be hidden.
    if (FaceMonsterAIController* monster = _faceMonsterAiController.Get())
        monster->gameObject().SetActive(false);
    for (const auto* object : {&_closetsTutoObj, &_closetsVCamObj, &_faceMonsterViewVCamObj,
                               &_keyCubeVCamObj, &_cubesPanelVCamObj, &_keyCubesPanelTutoObj})
        SetObjectActive(*object, false);
}

void BigLibrarySetPieces::RandomizeKeyCubesInBigLibrary() {
    const int spots = static_cast<int>(_randomKeyCubesPositionsTRs.size());
    const int cubes = static_cast<int>(_cubePrefabsToRandomize.size());
    if (cubes > spots)
        App().log().Warning("the library has " + std::to_string(spots) + " hiding spots for " +
                            std::to_string(cubes) + " key cubes; the cubes beyond them stay put");
    // One mark per spot, so that no two cubes are given the same one.
    std::vector<bool> used(static_cast<std::size_t>(spots), false);
    // Drawing until a free spot comes up would never end once every spot is taken.
    for (int i = 0; i < cubes && i < spots; ++i) {
        // Draws again until a free spot comes up. With 4 spots, if the first cube took 2 and the
        // second draws 2, it draws again and may get 0. The loop's limit i < spots leaves at least
        // one spot free for each cube, so the search can end.
        int spot = App().random().Range(0, spots);
        while (used[static_cast<std::size_t>(spot)]) spot = App().random().Range(0, spots);
        // Marked before the refs are tested: a missing cube or spot still uses up its place, and
        // the cube is not given another.
        used[static_cast<std::size_t>(spot)] = true;
        engine::GameObject* cube = _cubePrefabsToRandomize[static_cast<std::size_t>(i)].Get();
        const engine::Transform* at = _randomKeyCubesPositionsTRs[static_cast<std::size_t>(spot)].Get();
        if (cube == nullptr || at == nullptr) continue;
        cube->transform().SetPosition(at->position());
        App().trace().Record("scatter", cube->name() + " at " + at->gameObject().name(),
                             {{"object", cube->Path()}, {"spot", at->gameObject().Path()}});
    }
}

void BigLibrarySetPieces::IntroduceFaceMonster() { StartCoroutine(FaceMonsterIntroRoutine()); }

// The waits add up to 5 + 5.5 + 3 + 2 + 5.5 = 21 s, the value of kLibraryTourSeconds; a changed
// wait needs that constant changed too. The key cube is shown until 5 s, the panel until 10.5 s,
// the monster until 15.5 s and the closets until 21 s.
engine::Routine BigLibrarySetPieces::FaceMonsterIntroRoutine() {
    SetObjectActive(_keyCubesPanelTutoObj, true);
    if (GameplayManager* manager = run.Get()) manager->PlayOrFadeOutBgMusic(true, 1.0f);
    // Far longer than the tour, so the interface cannot come back in the middle of it; the
    // reactivation at the end cuts the time short.
    if (MobileRigBtnsRefs* rig = Rig()) rig->DeactivateMobileRigUIForAWhile(kLibraryTourHideTouchUiSeconds);
    SetObjectActive(_keyCubeVCamObj, true);
    co_await engine::WaitForSeconds(5.0);

    // The next camera goes on before the last goes off, here and in the later cuts, so there is no
    // moment between two shots without a tour camera.
    SetObjectActive(_cubesPanelVCamObj, true);
    SetObjectActive(_keyCubeVCamObj, false);
    co_await engine::WaitForSeconds(5.5);

    if (FaceMonsterAIController* monster = _faceMonsterAiController.Get())
        monster->gameObject().SetActive(true);
    SetObjectActive(_faceMonsterViewVCamObj, true);
    SetObjectActive(_cubesPanelVCamObj, false);
    co_await engine::WaitForSeconds(3.0);

    // The monster has stood in view for 3 s before it starts to patrol, and the camera stays on it
    // for 2 s more.
    if (FaceMonsterAIController* monster = _faceMonsterAiController.Get())
        monster->ControlFaceMonsterState(FaceMonsterState::PATROLING);
    co_await engine::WaitForSeconds(2.0);

    SetObjectActive(_closetsTutoObj, true);
    SetObjectActive(_closetsVCamObj, true);
    SetObjectActive(_faceMonsterViewVCamObj, false);
    co_await engine::WaitForSeconds(5.5);

    SetObjectActive(_closetsVCamObj, false);
    // The routine only lifts the block on the player; it sets none itself, so he has to be held by
    // whoever starts the tour.
    if (PlayerMoveController* player = Player()) {
        player->SetPlayerMovesBlocked(false);
        player->SetPlayerRotationBlocked(false);
    }
    if (MobileRigBtnsRefs* rig = Rig()) rig->ReactivateMobileRigUIImmediately();
    SetObjectActive(_keyCubesPanelTutoObj, false);
    SetObjectActive(_closetsTutoObj, false);
}

void BigLibrarySetPieces::ControlLibraryBgMusicSfx(bool on) {
    // An earlier routine is stopped even when switching on, or two of them would set clips on the
    // same source. Switching off ends the choice of further clips; the source gets no stop call
    // here.
    if (libraryMusicRoutine) StopCoroutine(libraryMusicRoutine);
    if (on) libraryMusicRoutine = StartCoroutine(LibraryMoodMusicRoutine());
}

engine::Routine BigLibrarySetPieces::LibraryMoodMusicRoutine() {
    const int count = static_cast<int>(_moodSfxClips.size());
    // Without clips there is nothing to play. With one, both draws always agree and the
    // routine goes on drawing once a frame, as it always has, playing nothing.
    if (count == 0) co_return;
    engine::Random& random = App().random();
    // This first draw is not played; it only stands in as the clip to differ from.
    int previous = random.Range(0, count);
    int next = random.Range(0, count);
    while (true) {
        // Keeps a clip from following itself. With 3 clips and 1 just played, it draws once a
        // frame until 0 or 2 comes up.
        while (next == previous) {
            next = random.Range(0, count);
            co_await engine::NextFrame();
        }
        // Makes the two equal, so each later pass enters the drawing loop and waits at least one
        // frame there. Without that wait, a source that refuses to play would send the continue
        // below round without ever yielding.
        previous = next;
        engine::AudioSource* source = _libraryBgMusicSfxPlayer.Get();
        if (source == nullptr) co_return;
        source->SetClip(_moodSfxClips[static_cast<std::size_t>(next)]);
        source->Play();
        if (!source->isPlaying()) continue;
        while (true) {
            // Looked up again each frame, as the source may be destroyed while a clip plays. The
            // break then leads to the null test above, which ends the routine.
            source = _libraryBgMusicSfxPlayer.Get();
            if (source == nullptr || !source->isPlaying()) break;
            co_await engine::NextFrame();
        }
    }
}

void BigLibrarySetPieces::OnPlayerFinishedBigLibraryChallenge() {
    if (libraryMusicRoutine) StopCoroutine(libraryMusicRoutine);
    // The counterpart of the tour's call, which passed true. It comes before the monster is looked
    // at, so the music is dealt with even when there is no monster.
    if (GameplayManager* manager = run.Get()) manager->PlayOrFadeOutBgMusic(false, 1.0f);
    FaceMonsterAIController* monster = _faceMonsterAiController.Get();
    if (monster == nullptr) return;
    monster->ControlFaceMonsterState(FaceMonsterState::NONE);
    // A catch under way runs on to its game over: destroying the monster now would leave the
    // player frozen with no game over to come.
    if (monster->IsCatchingPlayer()) return;
    App().Destroy(monster->gameObject());
}

}  // namespace wendrimar
