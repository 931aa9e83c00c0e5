#include "engine/objects/object_registry.h"

#include <array>
#include <atomic>
#include <mutex>
#include <stdexcept>

namespace engine {

namespace {

// The process's table of live registries (see ObjectRegistry). A slot's generation is odd
// while a registry holds it and even once it is given back, so a handle taken while the
// registry lived never matches again after; it is read without the lock.
struct LiveRegistries {
    struct Entry {
        std::atomic<const ObjectRegistry*> registry{nullptr};
        std::atomic<std::uint32_t> generation{0};
    };
    std::array<Entry, ObjectRegistry::kMaxLive> entries;
    std::mutex mutex;  // guards free and used
    std::vector<std::uint32_t> free;
    std::uint32_t used = 0;
};

LiveRegistries& Table() {
    static LiveRegistries table;
    return table;
}

}  // namespace

ObjectRegistry::ObjectRegistry() {
    LiveRegistries& table = Table();
    const std::lock_guard lock(table.mutex);
    std::uint32_t slot;
    if (!table.free.empty()) {
        slot = table.free.back();
        table.free.pop_back();
    } else if (table.used < kMaxLive) {
        slot = table.used++;
    } else {
        throw std::length_error("too many applications alive at once");
    }
    LiveRegistries::Entry& entry = table.entries[slot];
    // From even to odd, so never 0 (none), even when the count wraps.
    const std::uint32_t generation = entry.generation.load(std::memory_order_relaxed) + 1;
    entry.registry.store(this, std::memory_order_relaxed);
    entry.generation.store(generation, std::memory_order_release);
    id_ = {slot, generation};
}

ObjectRegistry::~ObjectRegistry() {
    LiveRegistries& table = Table();
    const std::lock_guard lock(table.mutex);
    LiveRegistries::Entry& entry = table.entries[id_.slot];
    entry.generation.store(id_.generation + 1, std::memory_order_release);
    entry.registry.store(nullptr, std::memory_order_relaxed);
    table.free.push_back(id_.slot);
}

const ObjectRegistry* ObjectRegistry::Live(RegistryId id) {
    if (id.generation == 0 || id.slot >= kMaxLive) return nullptr;
    const LiveRegistries::Entry& entry = Table().entries[id.slot];
    if (entry.generation.load(std::memory_order_acquire) != id.generation) return nullptr;
    return entry.registry.load(std::memory_order_relaxed);
}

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
