// Settings are stored as texts and parsed back; a stored text can be anything a hand or another
// program wrote.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/files/number_format.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    float value = 0.0f;
    if (!engine::ParseFloat(text, value)) return 0;
    if (!std::isfinite(value)) std::abort();
    // The whole-number text of a parsed value parses again.
    float whole = 0.0f;
    if (!engine::ParseFloat(engine::FormatWhole(value), whole)) std::abort();
    return 0;
}
