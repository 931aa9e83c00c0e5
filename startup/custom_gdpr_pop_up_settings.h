#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/files/json.h"

namespace wendrimar {

// The remote consent settings: whether the custom pop-up comes before the ad network's form, in
// which style, whether continuing needs the accept toggle, the privacy page, and the countries
// that get a metadata document of their own. Keys are the field names; absent keys keep these
// defaults.
struct CustomGdprPopUpSettings {
    // The maker's privacy page: the record's default and the address in use until a document
    // gives a usable one.
    static constexpr const char* kMakerPrivacyPolicyLink =
        "https://www.tolvessa-studios.example/privacy-policy";

    bool showCustomPopupUIBeforeCmp = true;
    bool forceAcceptPopupToContinue = true;
    bool useNormalStylePopUp = true;
    std::string privacyPolicyLink = kMakerPrivacyPolicyLink;
    std::vector<std::string> customDawlasConfigs;
    std::vector<std::string> customDawlasLinks;

    // Throws engine::JsonRecordError for text that is no JSON object of this record (JSON null,
    // a list, a member of the wrong type). A "privacyPolicyLink" that is not a non-empty http(s)
    // address (empty, null, "javascript:...") is logged by the caller and leaves the maker's page.
    static CustomGdprPopUpSettings Parse(std::string_view text);

    // Whether an address may be opened as the privacy page.
    static bool IsWebAddress(std::string_view address);
};

}  // namespace wendrimar
