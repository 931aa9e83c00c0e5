#include "engine/scene/particle_effect.h"

#include <string>

#include "engine/objects/application.h"

namespace engine {

void ParticleEffect::Play() {
    // An effect on a switched-off object cannot emit; like the engine's own effects it waits
    // for nothing and simply does not start.
    if (playing_ || !isActiveAndEnabled()) return;
    playing_ = true;
    Record("play");
}

void ParticleEffect::Stop() {
    if (!playing_) return;
    playing_ = false;
    Record("stop");
}

void ParticleEffect::OnDisable() {
    // Switched off with its object or on its own: the particles are gone with it, and the
    // object's hide already says so.
    playing_ = false;
}

void ParticleEffect::Record(const char* what) {
    const GameObject& go = gameObject();
    if (!go.IsLive() || go.IsDestroying()) return;
    std::string path = go.Path();
    App().trace().Record("particles", std::string(what) + " " + path,
                         {{"object", path}, {"state", what}});
}

}  // namespace engine
