#pragma once

#include <functional>
#include <string_view>

#include "engine/objects/component.h"
#include "engine/objects/ref.h"
#include "shared/audio_clip_pack.h"

namespace engine {
class AudioSource;
}

namespace wendrimar {

// A one-shot sound player spawned by the audio manager: it plays one pack and removes its own
// object once the clip is over, counted in game time, so a player spawned during a pause stays
// until the game runs again.
class AudioSfxPlayer final : public engine::Component {
public:
    // Scene value: the source it plays on, on the player template.
    engine::Ref<engine::AudioSource> _sfxPlayer;

    std::function<void()> FindInvokable(std::string_view methodName) override;

    // Plays the pack (clip, pitch and volume) with the given spatial blend, 0 for 2D, 1 for 3D.
    void PlaySfx(const AudioClipPack& pack, float spatialBlend);
    void DestroySelf();
};

}  // namespace wendrimar
