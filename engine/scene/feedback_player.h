#pragma once

#include "engine/objects/component.h"

namespace engine {

// Plays an effect sequence set up in the scene (a shake, a flash, a rumble). Headless there is
// nothing to shake: each Play is counted and traced, so what a player would feel can be checked.
class FeedbackPlayer : public Component {
public:
    // Starts the sequence; a sequence still under way starts over.
    void Play();

    int playCount() const { return playCount_; }

private:
    int playCount_ = 0;
};

}  // namespace engine
