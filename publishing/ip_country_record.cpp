/*
 * Parses the geolocation reply and takes the country code from it, treating a malformed reply as
 * an error but a missing code as an ordinary empty result.
 */
#include "publishing/ip_country_record.h"

#include "engine/files/json.h"
#include "engine/files/json_record_reader.h"

namespace wendrimar {

IpCountryRecord ParseIpCountryReply(std::string_view text) {
    engine::JsonParseResult parsed = engine::ParseJson(text);
    if (!parsed || !parsed.value->is_object())
        throw engine::JsonRecordError("the geolocation reply is not a JSON object");
    IpCountryRecord record;
    std::string code;
    if (engine::ReadMember(*parsed.value, "countryCode", code)) record.countryCode = code;
    return record;
}

}  // namespace wendrimar
