#include "engine/objects/object_registry.h"

namespace engine {

ObjectId ObjectRegistry::Add(Object* object) {
    std::uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.push_back({});
    }
    slots_[index].object = object;
    return {index, slots_[index].generation};
}

void ObjectRegistry::Remove(ObjectId id) {
    if (Find(id) == nullptr) return;
    Slot& slot = slots_[id.index];
    slot.object = nullptr;
    ++slot.generation;
    free_.push_back(id.index);
}

}  // namespace engine
