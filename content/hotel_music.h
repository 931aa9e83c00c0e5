#pragma once

#include <vector>

#include "content/sound_table.h"
#include "engine/audio/audio_clip.h"
#include "engine/maths/vector3.h"
#include "engine/widgets/sprite.h"

namespace engine {
class Application;
}

namespace wendrimar {

class GameplayManager;
class RoomManager;
struct RoomPlacement;

// The run's music and scares, as the hotel and the run's test scenes carry them.
//
//   GameplayManager
//   +-- Background Music   plays once per turn of the music loop (the "Music" group)
//   +-- Escape Music       loops through a chase (the "Music" group)
//   +-- Tension Riser      the eyes monster's entrances (the "SFX 5dB" group)
//   +-- Horror Sound       the scare sound of both scares (the "SFX 20dB" group)
//   HorrorCanvas           a canvas of its own over the touch interface, hidden at start
//   +-- DepthMonsterPanel
//   +-- KillPanel
//       +-- KillImage      one picture per look of the ambush monster
struct RunMusicClips {
    engine::AudioClip backgroundMusic = SoundTable::BackgroundMusic();
    engine::AudioClip escapeMusic = SoundTable::EscapeMusic();
    engine::AudioClip tensionRiser = SoundTable::TensionRiser();
    engine::AudioClip horrorSound = SoundTable::HorrorSting();
};

class HotelMusic {
public:
    static constexpr const char* kBackgroundMusicName = "Background Music";
    static constexpr const char* kEscapeMusicName = "Escape Music";
    static constexpr const char* kTensionRiserName = "Tension Riser";
    static constexpr const char* kHorrorSoundName = "Horror Sound";
    static constexpr const char* kHorrorCanvasName = "HorrorCanvas";
    static constexpr const char* kDepthMonsterPanelName = "DepthMonsterPanel";
    static constexpr const char* kKillPanelName = "KillPanel";
    static constexpr const char* kKillImageName = "KillImage";
    static constexpr const char* kDepthMonsterScareName = "Depth Monster Scare";
    // The ambush monster has this many looks, one kill picture each; it must not have more.
    static constexpr int kAmbushLooks = 3;
    // The room whose trigger sets off the depth-monster scare: past the first checkpoint and
    // before the ambush lessons, so nothing else happens there.
    static constexpr int kDepthMonsterRoom = 6;
    // The sources' volumes as the scene sets them: what the fades bring the music back to.
    static constexpr float kBgMusicVolume = 0.6f;
    static constexpr float kEscapeMusicVolume = 0.8f;
    // Over the touch interface's canvas (order 0); the scares set their own order when shown.
    static constexpr int kHorrorCanvasOrder = 1;

    // The run manager's four sources, each on a child of the manager's object.
    static void BuildRunSounds(engine::Application& app, GameplayManager& manager,
                               const RunMusicClips& clips = {});
    static void BuildHorrorCanvas(engine::Application& app, GameplayManager& manager);
    // A once-only trigger across the room, a little past its way in, that sets off the depth
    // scare; the room's object carries it, so it comes and goes with the room.
    static void AddDepthMonsterScare(engine::Application& app, RoomManager& room,
                                     const RoomPlacement& placement, GameplayManager& manager);
    static std::vector<engine::SpritePtr> AmbushKillSprites();
};

}  // namespace wendrimar
