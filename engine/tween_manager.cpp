#include "engine/tween_manager.h"

namespace engine {

void TweenManager::Tick() {}

}  // namespace engine
