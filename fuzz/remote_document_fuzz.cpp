// The metadata document comes from the network: it must be refused with its own error when
// malformed, and what is accepted must write back to a cache text that reads as the same
// document.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "publishing/all_game_meta_data.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace wendrimar;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        AllGameMetaData document = AllGameMetaData::Parse(text);
        AllGameMetaData cached = AllGameMetaData::Parse(document.ToCacheText());
        if (cached.ToCacheText() != document.ToCacheText()) std::abort();
    } catch (const MetaDataError&) {
    }
    return 0;
}
