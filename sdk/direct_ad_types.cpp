/*
 * Converts the direct network's banner positions from integer codes and into names.
 */
#include "sdk/direct_ad_types.h"

namespace sdk {

// The range is tested before the cast, so 4 gives BottomLeft while -1 and 7 give Top. Center has
// to stay the highest value, with no gaps below it.
DirectAdPosition DirectAdPositionFromCode(int code) {
    if (code < 0 || code > static_cast<int>(DirectAdPosition::Center)) return DirectAdPosition::Top;
    return static_cast<DirectAdPosition>(code);
}

const char* ToString(DirectAdPosition position) {
    switch (position) {
        case DirectAdPosition::Top:
            return "Top";
        case DirectAdPosition::Bottom:
            return "Bottom";
        case DirectAdPosition::TopLeft:
            return "TopLeft";
        case DirectAdPosition::TopRight:
            return "TopRight";
        case DirectAdPosition::BottomLeft:
            return "BottomLeft";
        case DirectAdPosition::BottomRight:
            return "BottomRight";
        case DirectAdPosition::Center:
            return "Center";
    }
    return "Top";
}

}  // namespace sdk
