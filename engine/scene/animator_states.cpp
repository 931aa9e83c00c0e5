// The animator's states and the clip events they fire; the parameters are in animator.cpp.
#include <algorithm>
#include <cmath>

#include "engine/objects/application.h"
#include "engine/objects/game_object.h"
#include "engine/scene/animator.h"

namespace engine {

void Animator::AddState(State state) {
    state.clipLength = std::max(state.clipLength, 0.0f);
    std::sort(state.events.begin(), state.events.end(),
              [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
    states_.push_back(std::move(state));
}

const Animator::State* Animator::currentState() const {
    return current_ >= 0 ? &states_[static_cast<std::size_t>(current_)] : nullptr;
}

void Animator::Update() {
    if (states_.empty()) return;
    int playing = -1;
    for (std::size_t i = 0; i < states_.size() && playing < 0; ++i)
        for (const Parameter& p : parameters_)
            if (p.name == states_[i].boolParameter && p.type == AnimatorParameterType::Bool &&
                p.value != 0.0f)
                playing = static_cast<int>(i);
    if (playing != current_) {
        current_ = playing;
        stateTime_ = 0.0f;
    }
    if (current_ < 0) return;
    const float delta = App().time().deltaTime;
    // Copied: a handler may add states or switch this one.
    const State state = states_[static_cast<std::size_t>(current_)];
    if (delta <= 0.0f || state.clipLength <= 0.0f) return;
    const float from = stateTime_;
    const float to = from + delta;
    stateTime_ = std::fmod(to, state.clipLength);
    FireEvents(state, from, to);
}

// The clip's time runs on from `from` to `to` (past its length when it loops): an event at e
// fires for every e + k * length in [from, to).
void Animator::FireEvents(const State& state, float from, float to) {
    const float length = state.clipLength;
    for (float loop = 0.0f; loop < to; loop += length)
        for (const ClipEvent& e : state.events) {
            const float at = loop + e.time;
            if (at >= from && at < to) CallHandler(e.handler);
        }
}

void Animator::CallHandler(const std::string& handler) {
    GameObject& go = gameObject();
    bool answered = false;
    std::vector<Component*> components;
    for (const auto& c : go.components()) components.push_back(c.get());
    for (Component* c : components) {
        if (c->IsDestroying()) continue;
        std::function<void()> call = c->FindInvokable(handler);
        if (!call) continue;
        answered = true;
        App().SafeCall(*c, "clip event", call);
    }
    if (!answered && unansweredEvents_.insert(handler).second)
        App().log().Warning("Animator on " + go.Path() + ": no component answers the clip event '" +
                            handler + "'");
}

}  // namespace engine
