#pragma once

#include <vector>

#include "shared/audio_clip_pack.h"

namespace engine {
class Application;
class GameObject;
class Transform;
}  // namespace engine

namespace wendrimar {

class AudioManager;

// The interface's sound service as every scene carries it: a manager object with its music and
// interface sources, the click sounds and the one-shot player template.
//
//   AudioManager
//   +-- Music            loops a scene's music (the "Music" group)
//   +-- Interface Sfx    the clicks, 2D (the "SFX" group)
//   +-- Sfx Player ...   one per one-shot, gone when its clip ends
class AudioManagerTemplate {
public:
    static constexpr const char* kObjectName = "AudioManager";
    static constexpr const char* kMusicName = "Music";
    static constexpr const char* kInterfaceSfxName = "Interface Sfx";
    static constexpr const char* kSfxPlayerName = "Sfx Player";

    // The click sounds the screens share, one picked at random per click.
    static std::vector<AudioClipPack> ClickPacks();
    // One one-shot player: an object with its source (the "SFX" group) and an AudioSfxPlayer.
    static engine::GameObject& SfxPlayer(engine::Application& app, engine::Transform* parent);
    // The manager object, with the mixer set up; `parent` may be null for a root object.
    static AudioManager& Build(engine::Application& app, engine::Transform* parent = nullptr);
};

}  // namespace wendrimar
