#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace wendrimar {

// The geolocation service's reply: the player's two-letter country code.
struct IpCountryRecord {
    std::optional<std::string> countryCode;
};

// Reads the geolocation reply (exact key "countryCode"; other keys ignored; a code that is not a
// text counts as none). Throws engine::JsonRecordError for text that is not a JSON object.
IpCountryRecord ParseIpCountryReply(std::string_view text);

}  // namespace wendrimar
