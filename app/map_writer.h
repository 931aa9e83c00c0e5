#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/application.h"
#include "engine/bounds.h"
#include "engine/vector3.h"

namespace wendrimar {

// Draws the level from above as SVG: colliders (walls and floors), trigger volumes, usable
// objects, the debug rays recorded during the run and the path the player walked. X runs to the
// right and Z up the page. The hotel destroys rooms behind the player, so the writer keeps every
// collider it has seen at a Capture, and draws those along with what stands at the end.
class MapWriter {
public:
    void Capture(engine::Application& app);
    std::string Render(engine::Application& app, const std::vector<engine::Vector3>& walked);

private:
    struct Shape {
        engine::Bounds bounds;
        bool trigger = false;
        bool usable = false;
    };
    std::map<std::uint64_t, Shape> shapes_;  // by object id, in a stable order
};

}  // namespace wendrimar
