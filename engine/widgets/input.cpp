#include "engine/widgets/input.h"

namespace engine {

float Input::GetAxis(std::string_view name) const {
    auto it = axes_.find(name);
    return it == axes_.end() ? 0.0f : it->second;
}

bool Input::GetButton(std::string_view name) const {
    auto it = buttons_.find(name);
    return it != buttons_.end() && (it->second.held || it->second.down);
}

bool Input::GetButtonDown(std::string_view name) const {
    auto it = buttons_.find(name);
    return it != buttons_.end() && it->second.down;
}

bool Input::GetButtonUp(std::string_view name) const {
    auto it = buttons_.find(name);
    return it != buttons_.end() && it->second.up;
}

void Input::SetAxis(std::string_view name, float value) {
    auto it = axes_.find(name);
    if (it == axes_.end()) it = axes_.emplace(std::string(name), 0.0f).first;
    it->second = value;
}

void Input::SetButton(std::string_view name, bool held) {
    auto it = buttons_.find(name);
    if (it == buttons_.end()) it = buttons_.emplace(std::string(name), Button{}).first;
    it->second.held = held;
}

void Input::PressButton(std::string_view name) {
    auto it = buttons_.find(name);
    if (it == buttons_.end()) it = buttons_.emplace(std::string(name), Button{}).first;
    it->second.tapQueued = true;
}

void Input::ResetAll() {
    axes_.clear();
    buttons_.clear();
}

void Input::Latch() {
    for (auto& [name, b] : buttons_) {
        b.down = b.tapQueued || (b.held && !b.wasHeld);
        b.up = !b.held && b.wasHeld;
        b.wasHeld = b.held;
        b.tapQueued = false;
    }
}

}  // namespace engine
