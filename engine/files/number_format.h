#pragma once

#include <string>
#include <string_view>

namespace engine {

// Numbers as text, the same on every machine whatever its locale: a point for the decimal
// separator, no grouping.

// The whole-number format "0": rounds halves away from zero (62.5 -> "63", -62.5 -> "-63").
// A negative value that rounds to zero is written "0", not "-0": the settings screen shows these
// numbers and reads them back, and "-0" would show a sign the player never chose.
// NaN and the infinities are written "NaN", "Infinity" and "-Infinity".
std::string FormatWhole(double value);

// The shortest text that reads back to the same float ("0.1", "1e-07", "3.4028235e+38").
std::string FormatFloat(float value);

// Reads a whole float from text in the invariant format. Surrounding spaces and a leading '+'
// are allowed; anything else, a number beyond the float range, or a value that is not finite
// ("NaN", "inf", "Infinity", "nan(...)") leaves `out` untouched and returns false: a stored NaN
// would spread through every sum it enters.
bool ParseFloat(std::string_view text, float& out);

}  // namespace engine
