#pragma once

#include <cstdint>
#include <string>

namespace wendrimar {

// The eight colours of the library's key cubes; the value is also the cube's slot in the exit
// panel.
enum class KeyCubeColor : std::int32_t {
    RedColor = 0,
    BlueColor = 1,
    YellowColor = 2,
    GreenColor = 3,
    PinkColor = 4,
    CyanColor = 5,
    OrangeColor = 6,
    PurpleColor = 7,
};

inline constexpr int kKeyCubeColorCount = 8;

// "RedColor" for RedColor; a value outside the eight is written as its number.
std::string KeyCubeColorName(KeyCubeColor color);
// The inventory id of a cube of that colour: "KeyCubeRedColor".
std::string KeyCubeItemId(KeyCubeColor color);

}  // namespace wendrimar
