#include "startup/custom_gdpr_pop_up_settings.h"

#include <cctype>
#include <optional>

#include "engine/json_record_reader.h"

namespace wendrimar {

bool CustomGdprPopUpSettings::IsWebAddress(std::string_view address) {
    for (unsigned char c : address)
        if (c <= 0x20 || c == 0x7f) return false;
    std::string lower;
    for (char c : address.substr(0, 8))
        lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const std::size_t rest = lower.rfind("https://", 0) == 0   ? 8
                             : lower.rfind("http://", 0) == 0 ? 7
                                                               : 0;
    return rest != 0 && address.size() > rest;
}

CustomGdprPopUpSettings CustomGdprPopUpSettings::Parse(std::string_view text) {
    engine::JsonParseResult parsed = engine::ParseJson(text);
    if (!parsed) throw engine::JsonRecordError("consent settings are not JSON: " + parsed.error);
    engine::JsonRecordReader in(*parsed.value, "CustomGdprPopUpSettings");
    CustomGdprPopUpSettings record;
    in.Read("showCustomPopupUIBeforeCmp", record.showCustomPopupUIBeforeCmp);
    in.Read("forceAcceptPopupToContinue", record.forceAcceptPopupToContinue);
    in.Read("useNormalStylePopUp", record.useNormalStylePopUp);
    std::optional<std::string> link;
    in.Read("privacyPolicyLink", link);
    if (link && IsWebAddress(*link)) record.privacyPolicyLink = *link;
    in.Read("customDawlasConfigs", record.customDawlasConfigs);
    in.Read("customDawlasLinks", record.customDawlasLinks);
    return record;
}

}  // namespace wendrimar
