/*
 * Plays a timed full-screen scare when an infected shelf starts to open, switching the canvas and
 * its background at separate moments around the scream.
 */
#include "interaction/infected_shelf.h"

#include "engine/audio/audio_source.h"
#include "engine/objects/application.h"
#include "engine/objects/game_object.h"
#include "gameplay/gameplay_manager.h"

namespace wendrimar {

void InfectedShelf::Start() {
    SetActive(_horrorScreechCanvasObj, false);
}

void InfectedShelf::OnShelfOpenedEvent() {
    if (!_shelfIsInfected) return;
    const GameplayManager* manager = GameplayManager::Instance(App());
    // Protection is tested once, as the shelf opens; with no manager the player counts as
    // unprotected.
    if (manager != nullptr && manager->PlayerIsProtectedByMagicWand()) return;
    StartCoroutine(ScreechRoutine());
}

engine::Routine InfectedShelf::ScreechRoutine() {
    co_await engine::WaitForSeconds(kShowDelay);
    SetActive(_horrorScreechCanvasObj, true);
    float scream = 0.0f;
    if (engine::AudioSource* sfx = _horrorSfxPlayer.Get()) {
        sfx->Play();
        // A 4 s scream drops the background after 1.5 s and the canvas 2.75 s later, 4.25 s after
        // it appeared.
        scream = sfx->clip().length();
    }
    // A scream shorter than the early hide waits nothing: the background goes the next frame.
    co_await engine::WaitForSeconds(scream - kBackgroundEarlyHide);
    SetActive(_bgPanelObj, false);
    co_await engine::WaitForSeconds(kScareLinger);
    SetActive(_horrorScreechCanvasObj, false);
    // Put back only once the canvas is off, ready for the next scare.
    SetActive(_bgPanelObj, true);
}

void InfectedShelf::SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* go = object.Get()) go->SetActive(active);
}

}  // namespace wendrimar
