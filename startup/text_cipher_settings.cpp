#include "startup/text_cipher_settings.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace wendrimar {

TextCipherSettings TextCipherSettings::WithHexOverrides(const char* keyHex,
                                                        const char* ivHex) const {
    TextCipherSettings result = *this;
    if (keyHex != nullptr) {
        const auto key = ParseHexBytes<kKeySize>(keyHex);
        if (!key) {
            throw std::invalid_argument(std::string(kKeyVariable) + " must be exactly " +
                                        std::to_string(2 * kKeySize) +
                                        " hexadecimal digits (a 32-byte AES-256 key)");
        }
        result.aesKey = *key;
    }
    if (ivHex != nullptr) {
        const auto iv = ParseHexBytes<kIvSize>(ivHex);
        if (!iv) {
            throw std::invalid_argument(std::string(kIvVariable) + " must be exactly " +
                                        std::to_string(2 * kIvSize) +
                                        " hexadecimal digits (a 16-byte AES IV)");
        }
        result.aesIv = *iv;
    }
    return result;
}

TextCipherSettings TextCipherSettings::FromEnvironment() {
    return TextCipherSettings{}.WithHexOverrides(std::getenv(kKeyVariable),
                                                 std::getenv(kIvVariable));
}

}  // namespace wendrimar
