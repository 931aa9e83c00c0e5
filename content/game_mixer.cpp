/*
 * Sets up the application's mixer in two passes, volumes first and then the groups that refer to
 * them by name, and separately gives a default group to the sources of one scene that have none.
 */
#include "content/game_mixer.h"

#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/objects/application.h"

namespace wendrimar {

void GameMixer::Setup(engine::Application& app) {
    engine::AudioMixer& mixer = app.audioMixer();
    struct Volume {
        const char* parameter;
        float defaultDb;
    };
    for (const Volume& v : {Volume{kMasterVolume, 0.0f}, Volume{kMusicVolume, 0.0f},
                            Volume{kSfxVolume, 0.0f}, Volume{kSfx20dBVolume, 20.0f},
                            Volume{kSfx5dBVolume, 5.0f}})
        if (!mixer.HasParameter(v.parameter)) mixer.ExposeParameter(v.parameter, v.defaultDb);

    struct Group {
        const char* name;
        const char* parent;
        const char* parameter;
    };
    // Parents stand before their children in this list, so the parent and the volume a group names
    // are already there when it is added. The empty parent name marks the top of the tree.
    for (const Group& g : {Group{kMasterGroup, "", kMasterVolume}, Group{kMusicGroup, kMasterGroup, kMusicVolume},
                           Group{kSfxGroup, kMasterGroup, kSfxVolume},
                           Group{kSfx20dBGroup, kSfxGroup, kSfx20dBVolume},
                           Group{kSfx5dBGroup, kSfxGroup, kSfx5dBVolume}})
        if (!mixer.HasGroup(g.name)) mixer.AddGroup(g.name, g.parent, g.parameter);
}

void GameMixer::RouteUnroutedSources(engine::Application& app, int sceneHandle, const char* group) {
    for (engine::GameObject* root : app.RootObjects()) {
        // The application's list of roots is not limited to one scene, so the handle keeps this
        // from rerouting the sources of another.
        if (root->sceneHandle() != sceneHandle) continue;
        for (engine::AudioSource* source : root->GetComponentsInChildren<engine::AudioSource>(true))
            if (source->outputGroup().empty()) source->SetOutputGroup(group);
    }
}

}  // namespace wendrimar
