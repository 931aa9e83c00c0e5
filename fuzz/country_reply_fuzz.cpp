// The country lookup reads two replies from the network: the public-address service's, which
// becomes part of the geolocation request's address and so must be an IP literal and nothing
// else, and the geolocation service's JSON, refused with its own error when malformed.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "engine/files/json_record_reader.h"
#include "publishing/player_dawla_getter.h"

namespace {

bool IsAddressCharacter(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F') ||
           c == '.' || c == ':';
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using wendrimar::PlayerDawlaGetter;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    if (std::optional<std::string> address = PlayerDawlaGetter::PublicAddressFrom(text)) {
        if (address->empty()) std::abort();
        for (char c : *address)
            if (!IsAddressCharacter(c)) std::abort();
    }
    try {
        (void)PlayerDawlaGetter::ParseIpCountryReply(text);
    } catch (const engine::JsonRecordError&) {
    }
    return 0;
}
