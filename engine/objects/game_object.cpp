/*
 * Keeps an object's cached active state in step with its parents and reports changes to the
 * application. SetActive refreshes the whole subtree before any callback runs, so callbacks see
 * the final state.
 */
#include "engine/objects/game_object.h"

#include <cstdint>

#include "engine/objects/application.h"

namespace engine {

GameObject::~GameObject() = default;

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        App().log().Error("A game object can only be in one layer. The layer needs to be in the range [0...31]");
        return;
    }
    layer_ = layer;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    bool wasActive = activeInHierarchy_;
    activeSelf_ = active;
    RefreshActiveInHierarchy();
    if (live_) {
        // Index 3 and generation 2 pack into 0x0000000300000002.
        const std::uint64_t subject = (std::uint64_t{Id().index} << 32) | Id().generation;
        App().trace().RecordActivation(active, Path(), subject);
    }
    App().OnActiveChanged(*this, wasActive);
}

void GameObject::RefreshActiveInHierarchy() {
    const Transform* parent = transform_->parent();
    activeInHierarchy_ = activeSelf_ && (parent == nullptr || parent->gameObject().activeInHierarchy_);
    for (Transform* child : transform_->children()) child->gameObject().RefreshActiveInHierarchy();
}

int GameObject::sceneHandle() const {
    // Read from the root because DontDestroyOnLoad changes only the root's handle; a child's own
    // copy may be out of date.
    return const_cast<GameObject*>(this)->transform_->root().gameObject().sceneHandle_;
}

std::string GameObject::Path() const {
    const Transform* parent = transform_->parent();
    return parent ? parent->gameObject().Path() + "/" + name_ : name_;
}

void GameObject::AttachComponent(std::unique_ptr<Component> component) {
    Component& c = *component;
    // Stored before the application is told, so an Awake run from there already finds the
    // component through GetComponent.
    components_.push_back(std::move(component));
    App().OnComponentAttached(*this, c);
}

}  // namespace engine
