#pragma once

#include <cstddef>
#include <functional>
#include <type_traits>

#include "engine/objects/object.h"
#include "engine/objects/object_registry.h"

namespace engine {

// A handle to an engine object that reads as none once its target is destroyed, or once its
// application is gone. This is what game code keeps across frames instead of a pointer.
//
// It is four integers: the target's slot and generation in its application's registry, and
// that registry's slot and generation in the table of live registries. It holds no pointer, so
// it never dangles and copies as plain bytes.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) {
        if (object != nullptr) {
            registry_ = object->Registry().Id();
            id_ = object->Id();
        }
    }
    Ref(T& object) : Ref(&object) {}
    template <class U>
        requires std::is_base_of_v<T, U>
    Ref(const Ref<U>& other) : registry_(other.registry_), id_(other.id_) {}

    T* Get() const {
        const ObjectRegistry* registry = ObjectRegistry::Live(registry_);
        return registry == nullptr ? nullptr : static_cast<T*>(registry->Find(id_));
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsAlive() const { return Get() != nullptr; }
    void Reset() { *this = Ref(); }

    // Compares identity, not liveness: a stale handle equals the handle it was copied from.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return registry_ == other.registry_ && id_ == other.id_;
    }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

    ObjectId Id() const { return id_; }

    // A handle of a derived type when the target is one, else none.
    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(Get()));
    }

private:
    template <class U>
    friend class Ref;
    RegistryId registry_;
    ObjectId id_;
};

static_assert(std::is_trivially_copyable_v<Ref<Object>>);
static_assert(sizeof(Ref<Object>) == 16);

}  // namespace engine

template <class T>
struct std::hash<engine::Ref<T>> {
    std::size_t operator()(const engine::Ref<T>& r) const noexcept {
        return (static_cast<std::size_t>(r.Id().index) << 32) ^ r.Id().generation;
    }
};
