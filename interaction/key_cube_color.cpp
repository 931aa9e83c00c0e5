/*
 * Turns a key cube colour into its name, and puts a fixed prefix before that name to make the
 * inventory id.
 */
#include "interaction/key_cube_color.h"

#include <array>

namespace wendrimar {

std::string KeyCubeColorName(KeyCubeColor color) {
    static constexpr std::array<const char*, kKeyCubeColorCount> kNames{
        "RedColor",  "BlueColor", "YellowColor", "GreenColor",
        "PinkColor", "CyanColor", "OrangeColor", "PurpleColor"};
    const auto value = static_cast<std::int32_t>(color);
    // The range check keeps a cast value from indexing past the table: 8 gives "8".
    if (value < 0 || value >= kKeyCubeColorCount) return std::to_string(value);
    return kNames[static_cast<std::size_t>(value)];
}

std::string KeyCubeItemId(KeyCubeColor color) {
    return "KeyCube" + KeyCubeColorName(color);
}

}  // namespace wendrimar
