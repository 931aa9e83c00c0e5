#pragma once

#include <vector>

#include "engine/objects/ref.h"

namespace engine {
class Application;
}

namespace wendrimar {

class GameplayManager;
class RoomManager;
struct RoomPlacement;

// The hotel's sound and scares: the mixer's groups, the run manager's music and scare sounds,
// the horror canvas, the depth-monster scare in its room and the interface's audio manager.
// The hotel builder calls it last, once every source of the scene exists, because it also sends
// each source that names no mixer group to the effects group.
class HotelAudio {
public:
    static void Build(engine::Application& app, GameplayManager& manager,
                      const std::vector<engine::Ref<RoomManager>>& rooms,
                      const std::vector<RoomPlacement>& placements);
};

}  // namespace wendrimar
