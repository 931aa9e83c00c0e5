#include "engine/scene/light.h"

#include <string>

#include "engine/objects/application.h"

namespace engine {

void Light::OnEnable() {
    if (!switchedOff_) return;
    switchedOff_ = false;
    Record(true);
}

void Light::OnDisable() {
    // While the object is still active in the hierarchy, it is the component being switched off,
    // not the object going away.
    if (!gameObject().activeInHierarchy() || IsDestroying() || gameObject().IsDestroying()) return;
    switchedOff_ = true;
    Record(false);
}

void Light::Record(bool on) {
    const GameObject& go = gameObject();
    if (!go.IsLive()) return;
    std::string path = go.Path();
    const char* state = on ? "on" : "off";
    App().trace().Record("light", std::string(state) + " " + path,
                         {{"object", path}, {"state", state}});
}

}  // namespace engine
