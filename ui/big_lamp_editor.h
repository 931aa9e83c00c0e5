#pragma once

#include <vector>

#include "engine/objects/component.h"
#include "engine/objects/ref.h"

namespace engine {
class Light;
}

namespace wendrimar {

// A level-design marker: the lights of a big lamp, gathered in one place while the rooms were
// lit. The game never reads it.
class BigLampEditor : public engine::Component {
public:
    std::vector<engine::Ref<engine::Light>> _allLightsList;
};

}  // namespace wendrimar
