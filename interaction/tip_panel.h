#pragma once

#include "engine/objects/component.h"

namespace engine {
class Application;
}  // namespace engine

namespace wendrimar {

// What a door asks of the tip pop-up of the first rooms: show a tip for a while. The door only
// knows this much; the screens' pop-up implements it and registers itself as the scene's panel.
class TipPanel : public engine::Component {
public:
    // The registered panel of this scene, or null when none is alive.
    static TipPanel* Instance(engine::Application& app);

    // Shows a tip for `delay` seconds of real time, the game paused meanwhile.
    virtual void ShowTipPanelForAWhile(float delay) = 0;
};

}  // namespace wendrimar
