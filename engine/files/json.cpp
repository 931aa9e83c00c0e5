#include "engine/files/json.h"

namespace engine {

JsonParseResult ParseJson(std::string_view text) {
    JsonParseResult result;
    try {
        result.value = Json::parse(text.begin(), text.end());
    } catch (const Json::exception& e) {
        // The parser's own message names the byte where it stopped, which is what anyone
        // looking at a broken file needs.
        result.error = e.what();
    } catch (const std::exception& e) {
        result.error = e.what();
    }
    return result;
}

std::string DumpJson(const Json& value, bool pretty) {
    // Text that is not valid UTF-8 (a name typed on some keyboard, a damaged download) is
    // written with replacement characters rather than failing the whole write.
    return value.dump(pretty ? 4 : -1, ' ', false, Json::error_handler_t::replace);
}

std::string DumpJsonIndented(const Json& value, int spaces) {
    return value.dump(spaces < 0 ? 0 : spaces, ' ', false, Json::error_handler_t::replace);
}

bool ReadValue(const Json& value, bool& out) {
    if (!value.is_boolean()) return false;
    out = value.get<bool>();
    return true;
}

bool ReadValue(const Json& value, std::string& out) {
    if (!value.is_string()) return false;
    out = value.get<std::string>();
    return true;
}

bool ReadValue(const Json& value, Json& out) {
    out = value;
    return true;
}

}  // namespace engine
