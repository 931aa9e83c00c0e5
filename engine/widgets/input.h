#pragma once

#include <map>
#include <string>
#include <string_view>

namespace engine {

// Virtual axes and buttons, set by the touch controls, the script driver or tests. A press
// shows as "down" for exactly one frame: the frame whose start latched it.
class Input {
public:
    float GetAxis(std::string_view name) const;
    bool GetButton(std::string_view name) const;
    bool GetButtonDown(std::string_view name) const;
    bool GetButtonUp(std::string_view name) const;

    void SetAxis(std::string_view name, float value);
    void SetButton(std::string_view name, bool held);
    void PressButton(std::string_view name);  // a tap: down on the next frame, never held
    void ResetAll();

    // Called by the frame, first thing.
    void Latch();

private:
    struct Button {
        bool held = false;
        bool wasHeld = false;
        bool tapQueued = false;
        bool down = false;
        bool up = false;
    };
    std::map<std::string, float, std::less<>> axes_;
    std::map<std::string, Button, std::less<>> buttons_;
};

}  // namespace engine
