/*
 * Creates the run's sound sources, the full-screen horror images and a walk-in scare, and stores
 * the references where the run manager and its MusicAndHorrorEffects find them. Nothing plays or
 * shows at build time: the sources do not start on awake and the panels are inactive.
 * manager.music must be set before the sounds or the canvas are built, since both dereference it.
 * The scare needs only the manager, whose PlaySuddenDepthMonster it calls.
 */
#include "content/hotel_music.h"

#include <cmath>
#include <string>

#include "content/game_mixer.h"
#include "content/hotel_layout.h"
#include "engine/audio/audio_source.h"
#include "engine/objects/application.h"
#include "engine/objects/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "gameplay/gameplay_manager.h"
#include "gameplay/music_and_horror_effects.h"
#include "gameplay/progress_milestone_trigger.h"
#include "gameplay/room_manager.h"

namespace wendrimar {

namespace {

using engine::Ref;

// How far into the room the scare waits, and how deep its strip is: past the spot where a
// player stops after the door, before anything else of the room.
constexpr float kScareDistance = 2.5f;
// Centred on kScareDistance, the strip covers depths 2.0 to 3.0.
constexpr float kScareDepth = 1.0f;

// Makes a silent, ready-to-play source as a child of the manager's object, so it belongs to the
// run and not to a room. The caller stores the returned reference.
engine::AudioSource& RunSource(engine::Application& app, GameplayManager& manager,
                               const char* name, const engine::AudioClip& clip, float volume,
                               bool loop, const char* group) {
    engine::GameObject& go = app.CreateGameObject(name, &manager.transform());
    auto& source = go.AddComponent<engine::AudioSource>();
    source.SetPlayOnAwake(false);
    source.SetClip(clip);
    source.SetVolume(volume);
    source.SetLoop(loop);
    source.SetOutputGroup(group);
    return source;
}

}  // namespace

void HotelMusic::BuildRunSounds(engine::Application& app, GameplayManager& manager,
                                const RunMusicClips& clips) {
    // The background music does not loop: the run manager's loop hears it end and leaves a
    // silence before the next turn.
    manager._bgMusicSfxPlayer = Ref<engine::AudioSource>(
        RunSource(app, manager, kBackgroundMusicName, clips.backgroundMusic, kBgMusicVolume,
                  false, GameMixer::kMusicGroup));
    MusicAndHorrorEffects& music = *manager.music;
    // The escape music loops because a chase has no fixed length; the riser and the horror sound
    // below play once per start.
    music._escapeSfxPlayer = Ref<engine::AudioSource>(
        RunSource(app, manager, kEscapeMusicName, clips.escapeMusic, kEscapeMusicVolume, true,
                  GameMixer::kMusicGroup));
    music._tensionRiserSfxPlayer = Ref<engine::AudioSource>(RunSource(
        app, manager, kTensionRiserName, clips.tensionRiser, 1.0f, false, GameMixer::kSfx5dBGroup));
    music._horrorEvtSfxPlayer = Ref<engine::AudioSource>(RunSource(
        app, manager, kHorrorSoundName, clips.horrorSound, 1.0f, false, GameMixer::kSfx20dBGroup));
}

// Gives one portrait sprite per look, numbered from 0. The order matters to code that picks a look
// by index.
std::vector<engine::SpritePtr> HotelMusic::AmbushKillSprites() {
    std::vector<engine::SpritePtr> sprites;
    for (int look = 0; look < kAmbushLooks; ++look)
        sprites.push_back(engine::MakeSprite("Ambush Kill " + std::to_string(look), 1080, 1920));
    return sprites;
}

// Builds one canvas with two panels, the depth monster and the ambush kill, so that each can be
// switched separately. A panel shows only while the canvas is active as well.
void HotelMusic::BuildHorrorCanvas(engine::Application& app, GameplayManager& manager) {
    engine::GameObject& canvasObj = app.CreateGameObject(kHorrorCanvasName);
    canvasObj.AddComponent<engine::Canvas>().SetSortingOrder(kHorrorCanvasOrder);
    engine::GameObject& depth = app.CreateGameObject(kDepthMonsterPanelName, &canvasObj.transform());
    depth.AddComponent<engine::Image>().SetSprite(engine::MakeSprite("Depth Monster", 1080, 1920));
    engine::GameObject& kill = app.CreateGameObject(kKillPanelName, &canvasObj.transform());
    // The kill picture is a child of its panel, so its sprite can be swapped without touching the
    // panel.
    engine::GameObject& killImage = app.CreateGameObject(kKillImageName, &kill.transform());
    auto& image = killImage.AddComponent<engine::Image>();
    // Hidden from the first frame; the run manager hides them again at start all the same.
    for (engine::GameObject* go : {&depth, &kill, &canvasObj}) go->SetActive(false);

    MusicAndHorrorEffects& effects = *manager.music;
    effects._horrorUICanvasObj = Ref<engine::GameObject>(canvasObj);
    effects._depthMonsterUIPanel = Ref<engine::GameObject>(depth);
    effects._KillMonstersUIPanel = Ref<engine::GameObject>(kill);
    effects._ambushMonsterKillImage = Ref<engine::Image>(image);
    effects._ambushSprites = AmbushKillSprites();
    // Gives the image a valid sprite before any kill has chosen one. front() needs a non-empty
    // list, so kAmbushLooks must be at least 1.
    image.SetSprite(effects._ambushSprites.front());
}

void HotelMusic::AddDepthMonsterScare(engine::Application& app, RoomManager& room,
                                      const RoomPlacement& placement, GameplayManager& manager) {
    engine::GameObject& go = app.CreateGameObject(kDepthMonsterScareName, &room.transform());
    go.transform().SetPosition(placement.At(0.0f, HotelLayout::kWallHeight / 2, kScareDistance));
    // A strip across the room, sized in world axes.
    const engine::Vector3 across = placement.right();
    const float width = placement.plan.width;
    auto& trigger = go.AddComponent<engine::BoxCollider>();
    trigger.SetIsTrigger(true);
    trigger.SetSize({std::fabs(across.x) * width + std::fabs(across.z) * kScareDepth,
                     HotelLayout::kWallHeight,
                     std::fabs(across.z) * width + std::fabs(across.x) * kScareDepth});
    auto& scare = go.AddComponent<ProgressMilestoneTrigger>();
    // The scare fires on the first walk through the strip and not again when the player turns
    // back.
    scare._triggerOnlyOnce = true;
    scare.CallBackFunction().AddListener(manager, &GameplayManager::PlaySuddenDepthMonster);
}

}  // namespace wendrimar
