/*
 * Passes a component's requests on to its application: enable changes to SetComponentEnabled,
 * routines and delayed calls to the scheduler. The owner and application are set when the
 * component is attached, so a constructor cannot use these calls. A method name is resolved when
 * the call is scheduled, not when it runs.
 */
#include "engine/objects/component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/objects/application.h"
#include "engine/objects/game_object.h"
#include "engine/time/scheduler.h"

namespace engine {

Transform& Component::transform() const { return owner_->transform(); }

void Component::SetEnabled(bool enabled) {
    // Without this, a repeated call would run OnEnable or OnDisable again. The flag itself is
    // written by SetComponentEnabled.
    if (enabled_ == enabled) return;
    App().SetComponentEnabled(*this, enabled);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && owner_ != nullptr && owner_->activeInHierarchy();
}

RoutineHandle Component::StartCoroutine(Routine routine) {
    return App().scheduler().Start(*this, std::move(routine));
}

void Component::StopCoroutine(RoutineHandle handle) { App().scheduler().Stop(handle); }

void Component::StopAllCoroutines() { App().scheduler().StopAll(*this); }

void Component::Invoke(std::string_view methodName, float delaySeconds) {
    // A repeat interval of zero stands for a single call.
    InvokeRepeating(methodName, delaySeconds, 0.0f);
}

void Component::InvokeRepeating(std::string_view methodName, float delaySeconds,
                                float repeatSeconds) {
    std::function<void()> call = FindInvokable(methodName);
    if (!call) {
        App().log().Error("Trying to Invoke method: " + TypeName() + "." + std::string(methodName) +
                          " couldn't be called.");
        return;
    }
    App().scheduler().Invoke(*this, methodName, std::move(call), delaySeconds, repeatSeconds);
}

void Component::CancelInvoke(std::string_view methodName) {
    App().scheduler().CancelInvoke(*this, methodName);
}

void Component::CancelInvoke() { App().scheduler().CancelAllInvokes(*this); }

bool Component::IsInvoking(std::string_view methodName) const {
    return App().scheduler().IsInvoking(*this, methodName);
}

bool Component::IsInvoking() const { return App().scheduler().IsInvoking(*this); }

// A class that does not override this knows no names, so its Invoke calls only log an error.
std::function<void()> Component::FindInvokable(std::string_view) { return {}; }

std::string Component::TypeName() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    // The demangler allocates its result with malloc, hence std::free.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    // "game::Door" is cut after the last "::" and gives "Door".
    auto colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

}  // namespace engine
