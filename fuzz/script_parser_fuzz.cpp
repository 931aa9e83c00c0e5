// Play scripts are files a person hands to the program.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "app/script_parser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    wendrimar::ScriptParser::Result parsed = wendrimar::ScriptParser::Parse(text);
    if (!parsed.ok() && parsed.error.empty()) std::abort();
    return 0;
}
