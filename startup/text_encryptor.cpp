/*
 * Enciphers UTF-8 text with AES-256-CBC under the held key and IV and hands it back as base64. The
 * input is checked first, then a context made for this call fills a buffer in two steps, which is
 * trimmed and encoded. TextDecryptor undoes these steps in reverse order.
 */
#include "startup/text_encryptor.h"

#include <openssl/evp.h>

#include <climits>
#include <cstdint>
#include <memory>
#include <vector>

#include "startup/cipher_context.h"
#include "startup/strict_base64.h"
#include "startup/utf8_validation.h"

namespace wendrimar {

using cipher::Context;
using cipher::Fail;
using cipher::kBlockSize;

std::string TextEncryptor::EncryptText(std::string_view plain) const {
    if (!IsValidUtf8(plain)) Fail("the text to encipher is not UTF-8");
    // EVP takes lengths as int. Leaving a block free below INT_MAX keeps both the cast below and
    // the padded length in range.
    if (plain.size() > INT_MAX - kBlockSize) Fail("the text to encipher is too long");

    const Context context(EVP_CIPHER_CTX_new());
    if (!context) Fail("the cipher could not be set up");
    if (EVP_EncryptInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, settings_.aesKey.data(),
                           settings_.aesIv.data()) != 1) {
        Fail("the cipher could not be set up");
    }

    // PKCS #7 always adds 1 to 16 bytes, so the cipher text is at most one block longer.
    std::vector<std::uint8_t> cipherBytes(plain.size() + kBlockSize);
    int written = 0;
    if (EVP_EncryptUpdate(context.get(), cipherBytes.data(), &written,
                          reinterpret_cast<const unsigned char*>(plain.data()),
                          static_cast<int>(plain.size())) != 1) {
        Fail("the text could not be enciphered");
    }
    // For 20 bytes of text the update writes one full block, 16 bytes, and keeps 4 back; this call
    // pads them to 16 more, so the result is cut from 36 bytes to 32.
    int finalWritten = 0;
    if (EVP_EncryptFinal_ex(context.get(), cipherBytes.data() + written, &finalWritten) != 1) {
        Fail("the text could not be enciphered");
    }
    cipherBytes.resize(static_cast<std::size_t>(written) + static_cast<std::size_t>(finalWritten));
    return StrictBase64::Encode(cipherBytes);
}

}  // namespace wendrimar
