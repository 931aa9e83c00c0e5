#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Object;

// Slot plus generation: an id outlives its object and then simply finds nothing.
struct ObjectId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;
    bool operator==(const ObjectId&) const = default;
};

// Maps ids to live objects. It owns nothing: objects register when created and leave when
// destroyed, which bumps the slot's generation so that every old handle reads as none.
class ObjectRegistry {
public:
    ObjectId Add(Object* object);
    void Remove(ObjectId id);
    Object* Find(ObjectId id) const {
        if (id.index >= slots_.size()) return nullptr;
        const Slot& slot = slots_[id.index];
        return slot.generation == id.generation ? slot.object : nullptr;
    }
    std::size_t LiveCount() const { return slots_.size() - free_.size(); }
    // Expires with the registry, so a handle kept after its application is gone reads as none
    // instead of reading freed memory.
    std::weak_ptr<const void> Lifetime() const { return lifetime_; }

private:
    std::shared_ptr<const void> lifetime_ = std::make_shared<int>(0);
    struct Slot {
        Object* object = nullptr;
        std::uint32_t generation = 1;
    };
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> free_;
};

}  // namespace engine
