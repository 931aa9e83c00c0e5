#pragma once

#include <string>
#include <string_view>

#include "startup/text_cipher_error.h"
#include "startup/text_cipher_settings.h"

namespace wendrimar {

// Turns an enciphered text (base64 of AES-256-CBC with PKCS #7 over UTF-8) back into its plain
// text at the moment a caller needs it: ad unit ids, the mediation app key, pieces of the remote
// addresses. Nothing deciphered is kept here, and nothing is logged.
//
// The object only holds its settings and never changes them, and every call builds its own
// OpenSSL context, so one decryptor can serve any number of threads at once.
class TextDecryptor {
public:
    explicit TextDecryptor(TextCipherSettings settings = {}) : settings_(settings) {}

    // Throws TextCipherError when the text is not strict base64, holds no cipher block or a
    // length that is not whole blocks, fails the padding check (usually a wrong key or IV), or
    // deciphers to bytes that are not UTF-8.
    std::string DecryptText(std::string_view enciphered) const;

private:
    TextCipherSettings settings_;
};

}  // namespace wendrimar
