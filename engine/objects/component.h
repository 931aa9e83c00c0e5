#pragma once

#include <cstdint>

#include <functional>
#include <string>
#include <string_view>

#include "engine/objects/object.h"
#include "engine/time/routine.h"

namespace engine {

class GameObject;
class Transform;
class Collider;
struct Collision;

// A behaviour attached to a game object. The engine calls the lifecycle operations below in the
// order the frame fixes; a component overrides only what it needs, and the engine only visits
// the per-frame operations a class actually overrides.
class Component : public Object {
public:
    ~Component() override = default;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    // True from Destroy (of it or its object) until it is gone at the end of the frame.
    bool IsDestroying() const { return destroying_; }

    // Routines run on this component and end when its object is deactivated or destroyed.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(RoutineHandle handle);
    void StopAllCoroutines();

    // Delayed calls by name resolve through FindInvokable; an unknown name is logged at the call.
    void Invoke(std::string_view methodName, float delaySeconds);
    void InvokeRepeating(std::string_view methodName, float delaySeconds, float repeatSeconds);
    void CancelInvoke(std::string_view methodName);
    void CancelInvoke();
    bool IsInvoking(std::string_view methodName) const;
    bool IsInvoking() const;

    // Classes that take delayed calls by name answer here, usually through an InvokeTable.
    virtual std::function<void()> FindInvokable(std::string_view methodName);

    // The engine's lifecycle.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnApplicationPause(bool) {}
    virtual void OnApplicationQuit() {}

    // The name of the concrete class, for log lines.
    std::string TypeName() const;

protected:
    Component() = default;

private:
    friend class GameObject;
    friend class Application;

    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awakened_ = false;
    bool started_ = false;
    bool destroying_ = false;
    bool wantsUpdate_ = false;
    bool wantsFixedUpdate_ = false;
    bool wantsLateUpdate_ = false;
    bool inPasses_ = false;  // on the update passes' lists (Application::ListForPasses)
    std::uint64_t attachOrder_ = 0;  // Starts run in the order components were added
};

}  // namespace engine
