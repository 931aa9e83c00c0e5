#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/objects/object.h"

namespace engine {

// A handle to an engine object that reads as none once its target is destroyed, or once its
// application is gone. This is what game code keeps across frames instead of a pointer.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) {
        if (object != nullptr) {
            registry_ = &object->Registry();
            lifetime_ = registry_->Lifetime();
            id_ = object->Id();
        }
    }
    Ref(T& object) : Ref(&object) {}
    template <class U>
        requires std::is_base_of_v<T, U>
    Ref(const Ref<U>& other)
        : registry_(other.registry_), lifetime_(other.lifetime_), id_(other.id_) {}

    T* Get() const {
        if (registry_ == nullptr || lifetime_.expired()) return nullptr;
        return static_cast<T*>(registry_->Find(id_));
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
    const ObjectRegistry* registry_ = nullptr;
    std::weak_ptr<const void> lifetime_;
    ObjectId id_;
};

}  // namespace engine

template <class T>
struct std::hash<engine::Ref<T>> {
    std::size_t operator()(const engine::Ref<T>& r) const noexcept {
        return (static_cast<std::size_t>(r.Id().index) << 32) ^ r.Id().generation;
    }
};
