#pragma once

#include <cstddef>
#include <type_traits>

#include "engine/objects/component.h"
#include "engine/objects/ref.h"

namespace engine {

// A handle to a component seen through an interface the component implements, where the
// interface is no engine object itself: how a lower layer keeps a component of a higher one it
// cannot name. Reads as none once the component is gone, like Ref.
template <class I>
class InterfaceRef {
public:
    InterfaceRef() = default;
    InterfaceRef(std::nullptr_t) {}
    template <class U>
        requires std::is_base_of_v<I, U> && std::is_base_of_v<Component, U>
    InterfaceRef(U* component) : component_(component) {}
    template <class U>
        requires std::is_base_of_v<I, U> && std::is_base_of_v<Component, U>
    InterfaceRef(U& component) : component_(&component) {}
    template <class U>
        requires std::is_base_of_v<I, U> && std::is_base_of_v<Component, U>
    InterfaceRef(const Ref<U>& component) : component_(component) {}

    I* Get() const { return dynamic_cast<I*>(component_.Get()); }
    I* operator->() const { return Get(); }
    I& operator*() const { return *Get(); }
    explicit operator bool() const { return component_.IsAlive(); }
    // The component itself, for what every component answers (its object, whether it is active).
    Component* component() const { return component_.Get(); }
    // The component as the class it is, for those who know it, else null.
    template <class U>
    U* As() const {
        return dynamic_cast<U*>(component_.Get());
    }
    // Compares identity, like Ref.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return component_ == other;
    }
    bool operator==(const InterfaceRef& other) const { return component_ == other.component_; }

private:
    Ref<Component> component_;
};

}  // namespace engine
