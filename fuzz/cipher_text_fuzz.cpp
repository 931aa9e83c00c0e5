// Enciphered texts come from remote documents too: the strict base64 reader and the decryptor
// must refuse anything malformed with their own error, never read out of bounds.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "startup/strict_base64.h"
#include "startup/text_decryptor.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace wendrimar;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    if (auto bytes = StrictBase64::Decode(text)) {
        // Strict: the only text for these bytes is the one read.
        if (StrictBase64::Encode(*bytes) != text) std::abort();
    }
    try {
        static const TextDecryptor decryptor;
        (void)decryptor.DecryptText(text);
    } catch (const TextCipherError&) {
    }
    return 0;
}
