#pragma once

#include "engine/objects/component.h"

namespace wendrimar {

// A level-design marker with nothing in it: it only flags an object for the phone checks made
// while the game was built.
class DevTimeTestiOsOnEditor : public engine::Component {};

}  // namespace wendrimar
