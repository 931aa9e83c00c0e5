#pragma once

#include "engine/objects/component.h"

namespace wendrimar {

// Reserved for sorting players into segments; it holds nothing and does nothing yet.
class PlayersSegLogic : public engine::Component {};

}  // namespace wendrimar
