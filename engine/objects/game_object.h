#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/objects/component.h"
#include "engine/objects/transform.h"

namespace engine {

inline constexpr int kPersistentSceneHandle = -1;

// A named thing in a scene: a transform, components, a tag, a layer and an active flag.
// Create one through Application::CreateGameObject.
class GameObject final : public Object {
public:
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    Transform& transform() const { return *transform_; }
    // The scene the object's root belongs to, or kPersistentSceneHandle.
    int sceneHandle() const;
    // True from Destroy until the object is gone at the end of the frame.
    bool IsDestroying() const { return destroying_; }
    // False while a scene or template is still being put together; the trace ignores changes
    // made before the object is live.
    bool IsLive() const { return live_; }
    // "Root/Child/Grandchild".
    std::string Path() const;

    template <class T, class... Args>
    T& AddComponent(Args&&... args);

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // This object first, then its parents.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (const Transform* t = transform_; t != nullptr; t = t->parent()) {
            const GameObject& go = t->gameObject();
            if (!includeInactive && !go.activeInHierarchy()) continue;
            if (auto* found = go.GetComponent<T>()) return found;
        }
        return nullptr;
    }
    // This object first, then its children depth first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (auto* found = GetComponent<T>()) return found;
        for (const Transform* child : transform_->children())
            if (auto* found = child->gameObject().GetComponentInChildren<T>(includeInactive))
                return found;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class Application;
    friend class Transform;
    explicit GameObject(std::string name) : name_(std::move(name)) {}

    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (const Transform* child : transform_->children())
            child->gameObject().CollectInChildren<T>(out, includeInactive);
    }
    // Defined in application.cpp: registers the component and runs what the lifecycle owes it.
    void AttachComponent(std::unique_ptr<Component> component);
    void RefreshActiveInHierarchy();

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool live_ = false;  // false while a scene or template is still being put together
    bool destroying_ = false;
    int sceneHandle_ = 0;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
};

namespace detail {
// True when T (or a base between T and Component) overrides the operation: the engine then
// visits it every frame; otherwise it never pays for the call.
template <class T>
constexpr bool kOverridesUpdate = !std::is_same_v<decltype(&T::Update), void (Component::*)()>;
template <class T>
constexpr bool kOverridesFixedUpdate =
    !std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>;
template <class T>
constexpr bool kOverridesLateUpdate =
    !std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>;
}  // namespace detail

template <class T, class... Args>
T& GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    component->wantsUpdate_ = detail::kOverridesUpdate<T>;
    component->wantsFixedUpdate_ = detail::kOverridesFixedUpdate<T>;
    component->wantsLateUpdate_ = detail::kOverridesLateUpdate<T>;
    AttachComponent(std::move(component));
    return ref;
}

}  // namespace engine
