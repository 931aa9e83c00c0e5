/*
 * Runs the background and escape music through timed volume fades and shows two full-screen scares
 * as coroutines timed by one scare sound. PlayOrFadeOutBgMusic and ControlEscapeMusic fade music
 * out in two steps: the volume tween starts at once, and a stop invoked by name follows when its
 * time is up, so bringing music back first cancels that stop. The default volumes must be read
 * before the first fade, because fading in aims at them. Both scares share one canvas and its two
 * panels, so each sets the sorting order and panels before showing the canvas.
 */
#include "gameplay/music_and_horror_effects.h"

#include "engine/audio/audio_source.h"
#include "engine/maths/random.h"
#include "engine/objects/application.h"
#include "engine/objects/game_object.h"
#include "engine/time/invoke_table.h"
#include "engine/time/tween_manager.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "gameplay/gameplay_manager.h"
#include "gameplay/object_activation.h"

namespace wendrimar {

std::function<void()> MusicAndHorrorEffects::FindInvokable(std::string_view methodName) {
    // These names must match the strings given to Invoke and CancelInvoke below. The table is
    // built once and shared by all instances; Bind ties the chosen method to this one.
    static const engine::InvokeTable<MusicAndHorrorEffects> table{
        {"StopBgMusic", &MusicAndHorrorEffects::StopBgMusic},
        {"StopEscapeMusic", &MusicAndHorrorEffects::StopEscapeMusic},
    };
    return table.Bind(*this, methodName);
}

engine::AudioSource* MusicAndHorrorEffects::BgMusic() const {
    const GameplayManager* manager = run.Get();
    return manager != nullptr ? manager->_bgMusicSfxPlayer.Get() : nullptr;
}

// ---------------------------------------------------------------------------------------------
// Start-up

void MusicAndHorrorEffects::KeepDefaultMusicVolumes() {
    // Must run while the sources still have their scene volumes: after a fade-out it would store
    // zero, and later fades in would end in silence.
    if (engine::AudioSource* music = BgMusic()) defaultBgMusicVolume = music->volume();
    if (engine::AudioSource* escape = _escapeSfxPlayer.Get())
        defaultEscapeMusicVolume = escape->volume();
}

void MusicAndHorrorEffects::HideHorrorEffectsAtStart() {
    SetObjectActive(_horrorUICanvasObj, false);
    SetObjectActive(_depthMonsterUIPanel, false);
    SetObjectActive(_KillMonstersUIPanel, false);
}

void MusicAndHorrorEffects::StartBgMusicLoop() {
    // Meant for one call per scene life: a second would start another loop beside the first and
    // overwrite its handle.
    bgMusicRoutine = StartCoroutine(BgMusicLoopRoutine());
}

// ---------------------------------------------------------------------------------------------
// Music

engine::Routine MusicAndHorrorEffects::BgMusicLoopRoutine() {
    for (;;) {
        // Looked up again on every round, since the source may go away during a wait; the loop
        // then ends for good.
        engine::AudioSource* music = BgMusic();
        if (music == nullptr) co_return;
        // An unmute during the silence may have started it already; it plays on from there.
        if (!music->isPlaying()) music->Play();
        const double length = music->clip().length();
        co_await engine::WaitForSeconds(length);
        // A fade-out or a mute may have stopped it meanwhile; it comes back after a silence.
        while (BgMusic() != nullptr && BgMusic()->isPlaying()) {
            // Polling notices the end up to one second late, which adds to the silence that
            // follows.
            co_await engine::WaitForSeconds(kMusicPollSeconds);
        }
        const double silence = App().random().Range(kMinMusicSilence, kMaxMusicSilence);
        co_await engine::WaitForSeconds(silence);
    }
}

void MusicAndHorrorEffects::PlayOrFadeOutBgMusic(bool fadeOut, float duration) {
    engine::AudioSource* music = BgMusic();
    if (music == nullptr) return;
    if (fadeOut) {
        FadeSource(*music, 0.0f, duration);
        // The stop falls due as the fade ends: with a duration of 2, the volume reaches zero and
        // the source stops after 2 seconds.
        Invoke("StopBgMusic", duration);
        return;
    }
    // Coming back cancels a stop still pending from a fade-out, which would cut the music
    // just brought back.
    CancelInvoke("StopBgMusic");
    FadeSource(*music, defaultBgMusicVolume, kMusicFadeSeconds);
    // A track already under way goes on rather than start over.
    if (!music->isPlaying()) music->Play();
}

void MusicAndHorrorEffects::ControlEscapeMusic(bool play, bool fadeOutBgMusic, bool useCustomVolume,
                                         float customVolume) {
    if (engine::AudioSource* escape = _escapeSfxPlayer.Get()) {
        if (play) {
            CancelInvoke("StopEscapeMusic");
            // A custom volume counts for this call alone; the stored default is left unchanged.
            const float target = useCustomVolume ? customVolume : defaultEscapeMusicVolume;
            FadeSource(*escape, target, kMusicFadeSeconds);
            if (!escape->isPlaying()) escape->Play();
        } else {
            FadeSource(*escape, 0.0f, kMusicFadeSeconds);
            Invoke("StopEscapeMusic", kMusicFadeSeconds);
        }
    }
    // Runs even without an escape source. Passing false for fadeOutBgMusic is not neutral: it
    // brings the background music back, also while the escape music starts.
    PlayOrFadeOutBgMusic(fadeOutBgMusic, kMusicFadeSeconds);
}

// Stopping leaves the volume where the last fade put it, so the music needs a fade in to be heard
// again, not just a Play.
void MusicAndHorrorEffects::StopBgMusic() {
    if (engine::AudioSource* music = BgMusic()) music->Stop();
}

void MusicAndHorrorEffects::StopEscapeMusic() {
    if (engine::AudioSource* escape = _escapeSfxPlayer.Get()) escape->Stop();
}

void MusicAndHorrorEffects::PlayTensionRiser() {
    if (engine::AudioSource* riser = _tensionRiserSfxPlayer.Get()) riser->Play();
}

// Lowers the volume without scheduling a stop: the source plays on at zero, and a later
// ControlEscapeMusic that finds it playing just raises the volume.
void MusicAndHorrorEffects::FadeEscapeMusicOut(float seconds) {
    if (engine::AudioSource* escape = _escapeSfxPlayer.Get())
        App().tweens().DOFade(*escape, 0.0f, seconds).SetEase(engine::Ease::Linear);
}

// ---------------------------------------------------------------------------------------------
// Scares

void MusicAndHorrorEffects::PlayAmbushDeathUIEffect(int spriteIndex) {
    StartCoroutine(AmbushDeathEffectRoutine(spriteIndex));
}

engine::Routine MusicAndHorrorEffects::AmbushDeathEffectRoutine(int spriteIndex) {
    // An index the scene has no picture for keeps the picture as it is: the run must still end.
    const bool known = spriteIndex >= 0 && spriteIndex < static_cast<int>(_ambushSprites.size());
    // With three sprites, 0 to 2 select a picture, while -1 or 3 leave the current one.
    if (engine::Image* image = _ambushMonsterKillImage.Get(); image != nullptr && known)
        image->SetSprite(_ambushSprites[static_cast<std::size_t>(spriteIndex)]);
    SetHorrorCanvasOrder(kAmbushKillCanvasOrder);
    SetObjectActive(_depthMonsterUIPanel, false);
    SetObjectActive(_KillMonstersUIPanel, true);
    SetObjectActive(_horrorUICanvasObj, true);
    if (engine::AudioSource* scare = _horrorEvtSfxPlayer.Get()) scare->Play();
    const double length = HorrorClipLength();
    co_await engine::WaitForSeconds(length);

    // The manager is fetched after the wait because it may have gone meanwhile; the panels are
    // hidden either way.
    if (GameplayManager* manager = run.Get()) manager->ShowPlayerGameOverUI();
    SetObjectActive(_depthMonsterUIPanel, false);
    SetObjectActive(_KillMonstersUIPanel, false);
    SetObjectActive(_horrorUICanvasObj, false);
}

void MusicAndHorrorEffects::PlaySuddenDepthMonster() {
    // Without a manager there is no protection to ask about, so the scare goes ahead.
    if (const GameplayManager* manager = run.Get();
        manager != nullptr && manager->PlayerIsProtectedByMagicWand())
        return;
    StartCoroutine(DepthMonsterEffectRoutine());
}

engine::Routine MusicAndHorrorEffects::DepthMonsterEffectRoutine() {
    SetHorrorCanvasOrder(kDepthMonsterCanvasOrder);
    SetObjectActive(_depthMonsterUIPanel, false);
    SetObjectActive(_KillMonstersUIPanel, false);
    SetObjectActive(_horrorUICanvasObj, true);
    co_await engine::WaitForSeconds(kDepthMonsterShowDelay);

    SetObjectActive(_depthMonsterUIPanel, true);
    if (engine::AudioSource* scare = _horrorEvtSfxPlayer.Get()) scare->Play();
    // A 6 second clip shows the picture for 3.5 seconds, and the canvas closes 2.75 seconds later.
    // A 2 second clip gives -0.5, so the wait is skipped and the picture is hidden again at once.
    const double shown = HorrorClipLength() - kDepthMonsterEarlyHide;
    if (shown > 0.0) {
        co_await engine::WaitForSeconds(shown);
    }

    SetObjectActive(_depthMonsterUIPanel, false);
    co_await engine::WaitForSeconds(kDepthMonsterCanvasLinger);

    SetObjectActive(_horrorUICanvasObj, false);
}

// ---------------------------------------------------------------------------------------------
// Private steps

void MusicAndHorrorEffects::FadeSource(engine::AudioSource& source, float volume, float duration) {
    // The latest fade is the one that counts; an earlier one still running would fight it.
    engine::TweenManager& tweens = App().tweens();
    tweens.Kill(source);
    tweens.DOFade(source, volume, duration);
}

void MusicAndHorrorEffects::SetHorrorCanvasOrder(int order) {
    if (engine::GameObject* canvasObj = _horrorUICanvasObj.Get())
        if (auto* canvas = canvasObj->GetComponent<engine::Canvas>()) canvas->SetSortingOrder(order);
}

float MusicAndHorrorEffects::HorrorClipLength() const {
    engine::AudioSource* scare = _horrorEvtSfxPlayer.Get();
    // Zero for a missing source lets the ambush routine go on to the game over without a real
    // wait, and makes the depth picture's time negative.
    return scare != nullptr ? scare->clip().length() : 0.0f;
}

}  // namespace wendrimar
