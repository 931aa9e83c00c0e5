/*
 * Turns the remote consent JSON into a settings record: the text is parsed, the known keys are
 * read over the defaults of a fresh record, and the privacy link is taken over only after the
 * engine's address check.
 */
#include "startup/custom_gdpr_pop_up_settings.h"

#include <cctype>
#include <optional>

#include "engine/files/json_record_reader.h"
#include "engine/web/web_client.h"

namespace wendrimar {

bool CustomGdprPopUpSettings::IsWebAddress(std::string_view address) {
    return engine::IsWebAddress(address);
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
    // The link is read into a local first; reading it straight into the record would overwrite the
    // default page before the address had been checked.
    if (link && IsWebAddress(*link)) record.privacyPolicyLink = *link;
    in.Read("customDawlasConfigs", record.customDawlasConfigs);
    in.Read("customDawlasLinks", record.customDawlasLinks);
    return record;
}

}  // namespace wendrimar
