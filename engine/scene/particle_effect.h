#pragma once

#include "engine/objects/component.h"

namespace engine {

// A particle effect (sparkles, dust, smoke). Headless nothing is emitted: the effect is playing
// from Play until Stop, or until its object is switched off. Play and Stop on a live object are
// written to the trace as kind "particles" (`play Room_9/KeyCube/Sparkles`); a Play while it
// already plays, or a Stop while it is stopped, changes nothing and is not written.
class ParticleEffect : public Component {
public:
    bool isPlaying() const { return playing_; }
    void Play();
    void Stop();

    void OnDisable() override;

private:
    void Record(const char* what);

    bool playing_ = false;
};

}  // namespace engine
