#pragma once

#include "engine/objects/application.h"
#include "engine/objects/component.h"
#include "engine/objects/context.h"
#include "engine/objects/game_object.h"
#include "engine/objects/ref.h"

namespace engine {

// How a class with one live instance per application treats a second one. The policy is named
// where the class registers, so a reader sees the rule without hunting for it.
enum class InstancePolicy {
    // The first instance registers and keeps the slot while it lives; a later one is left alone
    // and simply not registered. Once the first is gone (a scene load), the next one takes over.
    kFirstStays,
    // Every new instance takes the slot, whether or not the old one still lives.
    kNewestWins,
    // The first instance is kept across scene loads; a later duplicate destroys its own object
    // at once, so it never gets Start.
    kPersistentFirst,
};

// The slot of one class in the application context. Not for direct use: go through the two
// functions below.
template <class T>
struct InstanceSlot {
    Ref<T> instance;
};

// The registered instance of T, or nullptr when none registered or it has been destroyed. Like
// any handle, an instance destroyed this frame still answers until the frame's destroys run.
template <class T>
T* LiveInstance(Application& app) {
    return app.context().Get<InstanceSlot<T>>().instance.Get();
}

// Called from the class's Awake. Returns false only when `self` is a later duplicate under
// kPersistentFirst and has destroyed itself: the caller's Awake should stop there.
template <class T>
bool RegisterInstance(T& self, InstancePolicy policy) {
    Application& app = self.App();
    Ref<T>& slot = app.context().Get<InstanceSlot<T>>().instance;
    switch (policy) {
        case InstancePolicy::kFirstStays:
            if (!slot) slot = Ref<T>(self);
            return true;
        case InstancePolicy::kNewestWins:
            slot = Ref<T>(self);
            return true;
        case InstancePolicy::kPersistentFirst:
            if (slot && slot.Get() != &self) {
                app.Destroy(self.gameObject());
                return false;
            }
            slot = Ref<T>(self);
            app.DontDestroyOnLoad(self.gameObject());
            return true;
    }
    return true;
}

}  // namespace engine
