// Muting the whole game while a pop-up or an ad is up.
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/objects/application.h"
#include "gameplay/gameplay_manager.h"

namespace wendrimar {

void GameplayManager::ControlMasterVolumeState(bool mute) {
    App().audioMixer().SetFloat(kMasterVolumeParameter, mute ? kMutedDb : 0.0f);
    if (engine::AudioSource* music = _bgMusicSfxPlayer.Get()) {
        if (mute)
            music->Pause();
        else
            music->Play();
    }
}

}  // namespace wendrimar
