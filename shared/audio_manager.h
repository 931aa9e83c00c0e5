#pragma once

#include <functional>
#include <vector>

#include "engine/maths/vector3.h"
#include "engine/objects/component.h"
#include "engine/objects/ref.h"
#include "shared/audio_clip_pack.h"

namespace engine {
class Application;
class AudioSource;
class GameObject;
class Transform;
}  // namespace engine

namespace wendrimar {

// The interface's sound service, one per scene: it switches the music and effect groups of the
// game's mixer on or off from the saved settings, plays a random click for any screen, loops a
// music clip and spawns one-shot players that play a pack in 2D or at a point in the world.
// The mixer is the application's own (app.audioMixer()), which every scene shares.
class AudioManager final : public engine::Component {
public:
    using PlayerTemplate = std::function<engine::GameObject&(engine::Application&, engine::Transform*)>;

    // --- Scene values ----------------------------------------------------------------------------
    // Builds one sound player: an object with an AudioSfxPlayer and its source.
    PlayerTemplate _sfxPlayerPrefab;
    engine::Ref<engine::AudioSource> _bgMusicPlayer;
    engine::Ref<engine::AudioSource> _uiOnly2dSFXsPlayer;
    std::vector<AudioClipPack> _btnClickClipPacks;

    // The saved on/off settings (1 is on); read here, written by whichever screen offers them.
    static constexpr const char* kMusicStateKey = "last_Saved_Music_State";
    static constexpr const char* kSfxStateKey = "last_Saved_Sfxs_State";
    // The mixer's exposed volumes, in decibels.
    static constexpr const char* kMusicVolumeParameter = "MusicVolume";
    static constexpr const char* kSfxVolumeParameter = "SfxVolume";
    static constexpr const char* kSfx20dBParameter = "Sfx20dBvolume";
    static constexpr const char* kSfx5dBParameter = "Sfx5dBvolume";
    static constexpr float kOffDb = -80.0f;

    // The registered manager, or null when none is alive.
    static AudioManager* Instance(engine::Application& app);

    // --- Lifecycle -------------------------------------------------------------------------------
    void Awake() override;
    void Start() override;

    // --- Sounds ----------------------------------------------------------------------------------
    void PlayBtnClickSfx();
    void Play2dSfxClipPack(const AudioClipPack& pack);
    void Play3dSfxClipPack(const AudioClipPack& pack, engine::Vector3 worldPosition);
    void LoopBgMusic(const AudioClipPack& pack);
    void PauseBgMusic();
    void ResumeBgMusic();

    // --- Mixer groups ----------------------------------------------------------------------------
    void OnMusicStateChanged(bool on);
    void OnSfxStateChanged(bool on);

private:
    // A player spawned under the manager and started on the pack; none without a clip.
    void SpawnPlayer(const AudioClipPack& pack, float spatialBlend,
                     const engine::Vector3* worldPosition);
    void SetMixerVolume(const char* parameter, float dB);
};

}  // namespace wendrimar
