#include "engine/scene/renderer.h"

#include <string>

#include "engine/objects/application.h"

namespace engine {

void Renderer::OnEnable() {
    if (!switchedOff_) return;
    switchedOff_ = false;
    Record(true);
}

void Renderer::OnDisable() {
    // While the object stays active in the hierarchy, it is the component being switched off.
    if (!gameObject().activeInHierarchy() || IsDestroying() || gameObject().IsDestroying()) return;
    switchedOff_ = true;
    Record(false);
}

void Renderer::Record(bool on) {
    const GameObject& go = gameObject();
    if (!go.IsLive()) return;
    std::string path = go.Path();
    const char* state = on ? "on" : "off";
    App().trace().Record("renderer", std::string(state) + " " + path,
                         {{"object", path}, {"state", state}});
}

}  // namespace engine
