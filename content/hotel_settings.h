#pragma once

namespace engine {
class Application;
class Transform;
}  // namespace engine

namespace wendrimar {

class MobileRigBtnsRefs;

// The hotel's settings: the shared pop-up on the run's canvas, opened by the touch interface's
// settings button, which pauses and mutes the run while it is up.
void AddHotelSettings(engine::Application& app, engine::Transform* canvas, MobileRigBtnsRefs& rig);

}  // namespace wendrimar
