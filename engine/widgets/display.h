#pragma once

#include <cstddef>

namespace engine {

class Application;

// The displays attached to the device and which of them the game draws on. A phone has one, and
// it is active; tests and a desk set-up may attach more, which start inactive until activated.
// A view on state the application keeps, so any number of these may be made.
class Displays {
public:
    explicit Displays(Application& app) : app_(app) {}

    // Always at least one: the device's own panel, display 0.
    std::size_t count() const;
    // False for an index past the last display.
    bool active(std::size_t index) const;

    // Attaches displays or takes them away so that `total` (at least 1) are present; new ones
    // start inactive.
    void SetCount(std::size_t total);
    // Switches a display on or off; refused (false) for an index past the last one.
    bool SetActive(std::size_t index, bool active);

private:
    Application& app_;
};

}  // namespace engine
