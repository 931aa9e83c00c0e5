#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace sdk {

// An error the direct ad network reports, with its own description.
struct DirectAdError {
    int code = 0;
    std::string message;
};
using OptionalDirectAdError = std::optional<DirectAdError>;

// What an ad earned: micros of the currency (1 000 000 = one unit) and its code.
struct DirectAdValue {
    std::int64_t valueMicros = 0;
    std::string currencyCode;
};

// The network's banner positions.
enum class DirectAdPosition {
    Top = 0,
    Bottom = 1,
    TopLeft = 2,
    TopRight = 3,
    BottomLeft = 4,
    BottomRight = 5,
    Center = 6,
};

// A position code from outside (a saved state, the remote document) as a position; anything
// outside 0..6 is the top, the network's default.
DirectAdPosition DirectAdPositionFromCode(int code);
const char* ToString(DirectAdPosition position);

struct DirectAdSize {
    int width = 320;
    int height = 50;
    static DirectAdSize Banner() { return {}; }  // the network's standard banner
};

enum class DirectAppState { Foreground, Background };

// A list of handlers for one event of an ad; the network fires it on the main thread.
template <class... Args>
class DirectAdHook {
public:
    void operator+=(std::function<void(Args...)> handler) {
        handlers_.push_back(std::move(handler));
    }
    std::size_t HandlerCount() const { return handlers_.size(); }
    void Fire(Args... args) const {
        const auto handlers = handlers_;
        for (const auto& handler : handlers) handler(args...);
    }

private:
    std::vector<std::function<void(Args...)>> handlers_;
};

}  // namespace sdk
