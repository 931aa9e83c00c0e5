#pragma once

#include <string>
#include <vector>

#include "engine/application.h"
#include "engine/vector3.h"

namespace wendrimar {

// Draws the scene from above as SVG: static colliders (walls and floors), trigger volumes,
// usable objects, the debug rays recorded during the run and the path the player walked.
// X runs to the right and Z up the page.
class MapWriter {
public:
    static std::string Render(engine::Application& app, const std::vector<engine::Vector3>& walked);
};

}  // namespace wendrimar
