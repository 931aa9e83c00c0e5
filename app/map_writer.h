#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/maths/bounds.h"
#include "engine/maths/vector3.h"
#include "engine/objects/application.h"

namespace wendrimar {

// Draws the level from above as SVG: colliders (walls and floors), doors, trigger volumes, usable
// objects, the debug rays recorded during the run, the paths the monsters took and the path the
// player walked, each room labelled with its number, and a legend that names every mark. X runs
// to the right and Z up the page. The hotel destroys rooms behind the player, so the writer keeps
// what it has seen at every Capture, and draws that along with what stands at the end.
class MapWriter {
public:
    void Capture(engine::Application& app);
    std::string Render(engine::Application& app, const std::vector<engine::Vector3>& walked);

private:
    struct Shape {
        engine::Bounds bounds;
        bool trigger = false;
        bool usable = false;
        bool door = false;
    };
    void CaptureRooms(engine::Application& app);
    void CaptureMonsters(engine::Application& app);

    std::map<std::uint64_t, Shape> shapes_;              // by object id, in a stable order
    std::map<int, engine::Bounds> rooms_;                // by room number
    std::map<std::uint64_t, std::vector<engine::Vector3>> monsterPaths_;  // by object id
};

}  // namespace wendrimar
