#pragma once

#include <cstdint>
#include <vector>

namespace engine {

class Object;

// Slot plus generation: an id outlives its object and then simply finds nothing.
struct ObjectId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;
    bool operator==(const ObjectId&) const = default;
};

// Names a registry the same way: a slot in the process's table of live registries and the
// slot's generation. Generation 0 names none.
struct RegistryId {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
    bool operator==(const RegistryId&) const = default;
};

// Maps ids to live objects. It owns nothing: objects register when created and leave when
// destroyed, which bumps the slot's generation so that every old handle reads as none.
//
// Each registry (one per application) also takes a slot in a fixed, process-wide table that
// holds nothing but each slot's registry and generation. That table is what lets a handle of a
// few plain integers learn that its application is gone: the registry gives its slot back when
// it is destroyed, which bumps the generation, so the handle then finds no registry instead of
// reading freed memory. It holds no state of any application, so nothing leaks from one
// application to the next; slots are taken and given back under a lock and read lock-free, so
// applications may live on different threads (each used from its own thread).
class ObjectRegistry {
public:
    // How many registries (applications) may be alive at once in one process.
    static constexpr std::uint32_t kMaxLive = 4096;

    // Throws std::length_error when kMaxLive registries are alive already.
    ObjectRegistry();
    ObjectRegistry(const ObjectRegistry&) = delete;
    ObjectRegistry& operator=(const ObjectRegistry&) = delete;
    ~ObjectRegistry();

    ObjectId Add(Object* object);
    void Remove(ObjectId id);
    Object* Find(ObjectId id) const {
        if (id.index >= slots_.size()) return nullptr;
        const Slot& slot = slots_[id.index];
        return slot.generation == id.generation ? slot.object : nullptr;
    }
    std::size_t LiveCount() const { return slots_.size() - free_.size(); }

    RegistryId Id() const { return id_; }
    // The registry `id` names while it lives; null once it is gone, and for the none id.
    static const ObjectRegistry* Live(RegistryId id);

private:
    RegistryId id_;
    struct Slot {
        Object* object = nullptr;
        std::uint32_t generation = 1;
    };
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> free_;
};

}  // namespace engine
