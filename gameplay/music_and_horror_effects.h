#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/objects/component.h"
#include "engine/objects/ref.h"
#include "engine/time/routine.h"
#include "engine/widgets/sprite.h"

namespace engine {
class AudioSource;
class GameObject;
class Image;
}  // namespace engine

namespace wendrimar {

class GameplayManager;

// The run's music and its two full-screen scares: the background music loop with its silences,
// the escape music of the chases and the library, the ambush kill picture that ends the run and
// the sudden depth-monster picture that only frightens. It stands beside the run manager, which
// forwards the operations the monsters and the scene call; the background music source is the
// run's own.
class MusicAndHorrorEffects : public engine::Component {
public:
    // --- Scene values ----------------------------------------------------------------------------
    engine::Ref<GameplayManager> run;
    engine::Ref<engine::AudioSource> _escapeSfxPlayer;
    engine::Ref<engine::AudioSource> _tensionRiserSfxPlayer;
    // The scare sound; both scares last as long as its clip.
    engine::Ref<engine::AudioSource> _horrorEvtSfxPlayer;
    engine::Ref<engine::GameObject> _horrorUICanvasObj;  // carries the horror canvas
    engine::Ref<engine::GameObject> _depthMonsterUIPanel;
    engine::Ref<engine::GameObject> _KillMonstersUIPanel;
    engine::Ref<engine::Image> _ambushMonsterKillImage;
    // One kill picture per look of the ambush monster.
    std::vector<engine::SpritePtr> _ambushSprites;

    // Every fade takes this long, and a fade back in always does, whatever its caller asks.
    static constexpr float kMusicFadeSeconds = 0.5f;
    // The silence between two plays of the background music, in seconds.
    static constexpr float kMinMusicSilence = 0.5f;
    static constexpr float kMaxMusicSilence = 3.75f;
    static constexpr float kMusicPollSeconds = 1.0f;
    static constexpr int kAmbushKillCanvasOrder = 101;
    static constexpr int kDepthMonsterCanvasOrder = 1;
    static constexpr float kDepthMonsterShowDelay = 0.05f;
    // The depth picture leaves this long before the scare sound ends...
    static constexpr float kDepthMonsterEarlyHide = 2.5f;
    // ...and the canvas this long after the picture.
    static constexpr float kDepthMonsterCanvasLinger = 2.75f;

    float DefaultBgMusicVolume() const { return defaultBgMusicVolume; }
    float DefaultEscapeMusicVolume() const { return defaultEscapeMusicVolume; }
    engine::RoutineHandle BgMusicRoutine() const { return bgMusicRoutine; }

    std::function<void()> FindInvokable(std::string_view methodName) override;

    // --- Start of a scene life -------------------------------------------------------------------
    void KeepDefaultMusicVolumes();
    void HideHorrorEffectsAtStart();
    void StartBgMusicLoop();

    // --- Music -----------------------------------------------------------------------------------
    engine::Routine BgMusicLoopRoutine();
    void PlayOrFadeOutBgMusic(bool fadeOut, float duration);
    void ControlEscapeMusic(bool play, bool fadeOutBgMusic, bool useCustomVolume,
                            float customVolume);
    void StopBgMusic();
    void StopEscapeMusic();
    // The chases' own touches: the riser as the monster shows, the escape music fading away.
    void PlayTensionRiser();
    void FadeEscapeMusicOut(float seconds);

    // --- Scares ----------------------------------------------------------------------------------
    // The ambush monster's kill: its picture for the scare sound's length, then the game over.
    void PlayAmbushDeathUIEffect(int spriteIndex);
    engine::Routine AmbushDeathEffectRoutine(int spriteIndex);
    // A scare without consequence; nothing while the magic wand protects the player.
    void PlaySuddenDepthMonster();
    engine::Routine DepthMonsterEffectRoutine();

private:
    engine::AudioSource* BgMusic() const;
    void FadeSource(engine::AudioSource& source, float volume, float duration);
    void SetHorrorCanvasOrder(int order);
    float HorrorClipLength() const;

    // The music sources' volumes as the scene set them.
    float defaultBgMusicVolume = 0.0f;
    float defaultEscapeMusicVolume = 0.0f;
    engine::RoutineHandle bgMusicRoutine;
};

}  // namespace wendrimar
