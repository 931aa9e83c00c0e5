// The consent settings come from the network before the first scene moves on: text that is no
// such record must be refused with the record's own error, and the privacy page a record keeps
// is a web address (the maker's page unless the document gives a usable one).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/files/json_record_reader.h"
#include "startup/custom_gdpr_pop_up_settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using wendrimar::CustomGdprPopUpSettings;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        CustomGdprPopUpSettings record = CustomGdprPopUpSettings::Parse(text);
        if (!CustomGdprPopUpSettings::IsWebAddress(record.privacyPolicyLink)) std::abort();
    } catch (const engine::JsonRecordError&) {
    }
    return 0;
}
