#pragma once

#include "engine/audio/audio_clip.h"

namespace wendrimar {

// One sound as the scenes describe it: the clip with the volume and pitch it is played at.
// A pack without a clip plays nothing.
struct AudioClipPack {
    engine::AudioClip PackAudioClip;
    float ClipVolume = 0.0f;  // 0..1
    float ClipPitch = 1.0f;
};

}  // namespace wendrimar
