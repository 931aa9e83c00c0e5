/*
 * Builds the objects behind a scene's music and interface sounds and ties them to one
 * AudioManager. Build makes a root with two child sources, then fills the manager's fields with
 * references to them, the click packs and the address of SfxPlayer. No one-shot player is made up
 * front: the manager holds the function that makes one.
 */
#include "content/audio_manager_template.h"

#include "content/game_mixer.h"
#include "content/sound_table.h"
#include "engine/audio/audio_source.h"
#include "engine/objects/application.h"
#include "engine/objects/game_object.h"
#include "shared/audio_manager.h"
#include "shared/audio_sfx_player.h"

namespace wendrimar {

namespace {

engine::AudioSource& QuietSource(engine::GameObject& go, const char* group) {
    auto& source = go.AddComponent<engine::AudioSource>();
    source.SetPlayOnAwake(false);
    source.SetOutputGroup(group);
    return source;
}

}  // namespace

std::vector<AudioClipPack> AudioManagerTemplate::ClickPacks() {
    return {
        {SoundTable::Click(), 0.8f, 1.0f},
        {SoundTable::ClickSoft(), 0.7f, 1.1f},
        {SoundTable::ClickTap(), 0.9f, 0.95f},
    };
}

// Build stores this function's address in the manager, so its parameters and return type must keep
// matching that field.
engine::GameObject& AudioManagerTemplate::SfxPlayer(engine::Application& app,
                                                    engine::Transform* parent) {
    engine::GameObject& go = app.CreateGameObject(kSfxPlayerName, parent);
    auto& player = go.AddComponent<AudioSfxPlayer>();
    player._sfxPlayer = engine::Ref<engine::AudioSource>(QuietSource(go, GameMixer::kSfxGroup));
    return go;
}

AudioManager& AudioManagerTemplate::Build(engine::Application& app, engine::Transform* parent) {
    // The mixer comes first, so it is set up before the sources below name its groups.
    GameMixer::Setup(app);
    engine::GameObject& root = app.CreateGameObject(kObjectName, parent);
    auto& music = QuietSource(app.CreateGameObject(kMusicName, &root.transform()),
                              GameMixer::kMusicGroup);
    auto& clicks = QuietSource(app.CreateGameObject(kInterfaceSfxName, &root.transform()),
                               GameMixer::kSfxGroup);
    // The fields are filled after AddComponent returns, so code that runs while the component is
    // being added finds them still unset.
    auto& manager = root.AddComponent<AudioManager>();
    manager._sfxPlayerPrefab = &AudioManagerTemplate::SfxPlayer;
    manager._bgMusicPlayer = engine::Ref<engine::AudioSource>(music);
    manager._uiOnly2dSFXsPlayer = engine::Ref<engine::AudioSource>(clicks);
    manager._btnClickClipPacks = ClickPacks();
    return manager;
}

}  // namespace wendrimar
