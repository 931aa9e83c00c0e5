/*
 * Sets up the source from a pack, starts it, and queues the object's own removal by method name,
 * which FindInvokable turns back into a call.
 */
#include "shared/audio_sfx_player.h"

#include "engine/audio/audio_source.h"
#include "engine/objects/application.h"
#include "engine/time/invoke_table.h"

namespace wendrimar {

std::function<void()> AudioSfxPlayer::FindInvokable(std::string_view methodName) {
    // Built once and shared by all players; the key must match the string PlaySfx passes to
    // Invoke.
    static const engine::InvokeTable<AudioSfxPlayer> table{
        {"DestroySelf", &AudioSfxPlayer::DestroySelf},
    };
    return table.Bind(*this, methodName);
}

void AudioSfxPlayer::PlaySfx(const AudioClipPack& pack, float spatialBlend) {
    engine::AudioSource* source = _sfxPlayer.Get();
    if (source != nullptr) {
        source->SetSpatialBlend(spatialBlend);
        source->SetClip(pack.PackAudioClip);
        source->SetPitch(pack.ClipPitch);
        source->SetVolume(pack.ClipVolume);
        source->Play();
    }
    // A player without its source would otherwise stay in the scene for good.
    Invoke("DestroySelf", pack.PackAudioClip.length());
}

// Removes the whole game object, not just this component.
void AudioSfxPlayer::DestroySelf() { App().Destroy(gameObject()); }

}  // namespace wendrimar
