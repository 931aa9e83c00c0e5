#include "shared/audio_manager.h"

#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/files/preferences.h"
#include "engine/maths/random.h"
#include "engine/objects/application.h"
#include "engine/objects/game_object.h"
#include "engine/objects/single_instance.h"
#include "engine/objects/transform.h"
#include "shared/audio_sfx_player.h"

namespace wendrimar {

AudioManager* AudioManager::Instance(engine::Application& app) {
    return engine::LiveInstance<AudioManager>(app);
}

// ---------------------------------------------------------------------------------------------
// Lifecycle

void AudioManager::Awake() {
    // Each scene brings its own manager: the one of the scene before is gone (or on its way out)
    // by now, and a second manager in the same scene leaves the first in charge.
    engine::RegisterInstance(*this, engine::InstancePolicy::kFirstStays);
}

void AudioManager::Start() {
    // Anything but 1 reads as off, so a damaged setting silences its group rather than boost it.
    engine::Preferences& prefs = App().prefs();
    OnMusicStateChanged(prefs.GetInt(kMusicStateKey, 1) == 1);
    OnSfxStateChanged(prefs.GetInt(kSfxStateKey, 1) == 1);
}

// ---------------------------------------------------------------------------------------------
// Sounds

void AudioManager::PlayBtnClickSfx() {
    engine::AudioSource* source = _uiOnly2dSFXsPlayer.Get();
    if (source == nullptr || _btnClickClipPacks.empty()) return;
    // A click over a click still sounding would only blur the two.
    if (source->isPlaying()) return;
    const int count = static_cast<int>(_btnClickClipPacks.size());
    const AudioClipPack& pack =
        _btnClickClipPacks[static_cast<std::size_t>(App().random().Range(0, count))];
    // The interface source keeps its own pitch.
    source->SetClip(pack.PackAudioClip);
    source->SetVolume(pack.ClipVolume);
    source->Play();
}

void AudioManager::Play2dSfxClipPack(const AudioClipPack& pack) { SpawnPlayer(pack, 0.0f, nullptr); }

void AudioManager::Play3dSfxClipPack(const AudioClipPack& pack, engine::Vector3 worldPosition) {
    SpawnPlayer(pack, 1.0f, &worldPosition);
}

void AudioManager::LoopBgMusic(const AudioClipPack& pack) {
    engine::AudioSource* music = _bgMusicPlayer.Get();
    if (music == nullptr || !pack.PackAudioClip) return;
    music->SetLoop(true);
    music->SetClip(pack.PackAudioClip);
    music->SetVolume(pack.ClipVolume);
    music->Play();
}

void AudioManager::PauseBgMusic() {
    if (engine::AudioSource* music = _bgMusicPlayer.Get()) music->Pause();
}

void AudioManager::ResumeBgMusic() {
    if (engine::AudioSource* music = _bgMusicPlayer.Get()) music->Play();
}

// ---------------------------------------------------------------------------------------------
// Mixer groups

void AudioManager::OnMusicStateChanged(bool on) {
    SetMixerVolume(kMusicVolumeParameter, on ? 0.0f : kOffDb);
}

void AudioManager::OnSfxStateChanged(bool on) {
    SetMixerVolume(kSfxVolumeParameter, on ? 0.0f : kOffDb);
    SetMixerVolume(kSfx20dBParameter, on ? 20.0f : kOffDb);
    SetMixerVolume(kSfx5dBParameter, on ? 5.0f : kOffDb);
}

// ---------------------------------------------------------------------------------------------
// Private steps

void AudioManager::SpawnPlayer(const AudioClipPack& pack, float spatialBlend,
                               const engine::Vector3* worldPosition) {
    if (!pack.PackAudioClip || !_sfxPlayerPrefab) return;
    engine::GameObject& spawned = App().Instantiate(_sfxPlayerPrefab, &transform());
    if (worldPosition != nullptr) spawned.transform().SetPosition(*worldPosition);
    // A template without the player component is left where it is, silent.
    if (AudioSfxPlayer* player = spawned.GetComponent<AudioSfxPlayer>())
        player->PlaySfx(pack, spatialBlend);
}

void AudioManager::SetMixerVolume(const char* parameter, float dB) {
    engine::AudioMixer& mixer = App().audioMixer();
    if (!mixer.SetFloat(parameter, dB))
        App().log().Warning(std::string("The mixer has no volume parameter '") + parameter + "'");
}

}  // namespace wendrimar
