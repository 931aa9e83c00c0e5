#pragma once

#include "engine/objects/game_object.h"
#include "engine/objects/ref.h"

namespace wendrimar {

// Shows or hides an object the scene may have left empty, or that may be gone by now.
inline void SetObjectActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* go = object.Get()) go->SetActive(active);
}

}  // namespace wendrimar
