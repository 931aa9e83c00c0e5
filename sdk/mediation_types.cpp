/*
 * Turns the mediation SDK's ad units, banner positions and sizes into text, and integer codes into
 * positions.
 */
#include "sdk/mediation_types.h"

namespace sdk {

const char* ToString(AdUnit unit) {
    switch (unit) {
        case AdUnit::RewardedVideo:
            return "RewardedVideo";
        case AdUnit::Interstitial:
            return "Interstitial";
        case AdUnit::Banner:
            return "Banner";
    }
    return "Unknown";
}

// Each known code is matched by name, so 1 gives Top, while 0 or 3 gives no position.
std::optional<BannerPosition> BannerPositionFromCode(int code) {
    switch (code) {
        case static_cast<int>(BannerPosition::Top):
            return BannerPosition::Top;
        case static_cast<int>(BannerPosition::Bottom):
            return BannerPosition::Bottom;
        default:
            return std::nullopt;
    }
}

std::string ToString(BannerPosition position) {
    switch (position) {
        case BannerPosition::Bottom:
            return "Bottom";
        case BannerPosition::Top:
            return "Top";
    }
    // Reached by a value cast from an unlisted number: 3 reads "Position3".
    return "Position" + std::to_string(static_cast<int>(position));
}

// The standard banner reads "320x50", an adaptive one "320x50 adaptive".
std::string ToString(const BannerSize& size) {
    return std::to_string(size.width) + "x" + std::to_string(size.height) +
           (size.adaptive ? " adaptive" : "");
}

}  // namespace sdk
