#pragma once

namespace engine {
class Application;
}

namespace wendrimar {

// The game's mixer: its exposed volumes and the groups every source sends to.
//
//   Master (MasterVolume)        the pop-ups' mute
//   +-- Music (MusicVolume)      the music switch
//   +-- SFX (SfxVolume)          the effects switch
//       +-- SFX 20dB (Sfx20dBvolume)  scares, much louder than the rest
//       +-- SFX 5dB (Sfx5dBvolume)    monster sounds, a little louder
//
// The mixer belongs to the application, so every scene calls Setup; the second call finds
// everything in place and changes nothing, a volume already set included.
class GameMixer {
public:
    static constexpr const char* kMasterGroup = "Master";
    static constexpr const char* kMusicGroup = "Music";
    static constexpr const char* kSfxGroup = "SFX";
    static constexpr const char* kSfx20dBGroup = "SFX 20dB";
    static constexpr const char* kSfx5dBGroup = "SFX 5dB";

    static constexpr const char* kMasterVolume = "MasterVolume";
    static constexpr const char* kMusicVolume = "MusicVolume";
    static constexpr const char* kSfxVolume = "SfxVolume";
    static constexpr const char* kSfx20dBVolume = "Sfx20dBvolume";
    static constexpr const char* kSfx5dBVolume = "Sfx5dBvolume";

    static void Setup(engine::Application& app);
    // Sends every source of the scene being built that names no group to `group`, switched-off
    // objects included, so that no sound of the scene escapes the mute and the switches.
    static void RouteUnroutedSources(engine::Application& app, int sceneHandle,
                                     const char* group = kSfxGroup);
};

}  // namespace wendrimar
