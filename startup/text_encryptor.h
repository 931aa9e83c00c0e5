#pragma once

#include <string>
#include <string_view>

#include "startup/text_cipher_error.h"
#include "startup/text_cipher_settings.h"

namespace wendrimar {

// The design-time half of TextDecryptor: makes the enciphered texts that are built into the game
// or put into the remote metadata document. Same settings, same format (base64 of AES-256-CBC
// with PKCS #7 over the UTF-8 bytes), and the same plain text always gives the same result.
class TextEncryptor {
public:
    explicit TextEncryptor(TextCipherSettings settings = {}) : settings_(settings) {}

    // Throws TextCipherError when the plain text is not UTF-8: the game could not read it back.
    std::string EncryptText(std::string_view plain) const;

private:
    TextCipherSettings settings_;
};

}  // namespace wendrimar
