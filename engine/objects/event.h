#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/objects/application_access.h"
#include "engine/objects/ref.h"

namespace engine {

// A list of listeners bound in a scene (button clicks, trigger reactions). Each listener runs
// against its target's handle and is skipped once the target is gone; a listener that fails is
// logged and the others still run.
template <class... Args>
class Event {
public:
    void AddListener(Object& target, std::function<void(Args...)> call) {
        listeners_.push_back({Ref<Object>(target), std::move(call)});
    }
    template <class T>
    void AddListener(T& target, void (T::*method)(Args...)) {
        Ref<T> ref(target);
        AddListener(target, [ref, method](Args... args) {
            if (T* t = ref.Get()) (t->*method)(args...);
        });
    }
    void RemoveAllListeners() { listeners_.clear(); }
    std::size_t ListenerCount() const { return listeners_.size(); }

    void Invoke(Args... args) {
        auto snapshot = listeners_;
        for (auto& listener : snapshot) {
            Object* target = listener.target.Get();
            if (target == nullptr) continue;
            try {
                listener.call(args...);
            } catch (const std::exception& e) {
                LogListenerFailure(*target, e.what());
            } catch (...) {
                LogListenerFailure(*target, "unknown exception");
            }
        }
    }

private:
    struct Listener {
        Ref<Object> target;
        std::function<void(Args...)> call;
    };
    std::vector<Listener> listeners_;
};

}  // namespace engine
