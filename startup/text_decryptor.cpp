#include "startup/text_decryptor.h"

#include <openssl/evp.h>

#include <climits>
#include <memory>

#include "startup/cipher_context.h"
#include "startup/strict_base64.h"
#include "startup/utf8_validation.h"

namespace wendrimar {

using cipher::Context;
using cipher::Fail;
using cipher::kBlockSize;

std::string TextDecryptor::DecryptText(std::string_view enciphered) const {
    const std::optional<std::vector<std::uint8_t>> cipherBytes = StrictBase64::Decode(enciphered);
    if (!cipherBytes) Fail("the enciphered text is not valid base64");
    if (cipherBytes->empty()) Fail("the enciphered text holds no cipher block");
    if (cipherBytes->size() % kBlockSize != 0) {
        Fail("the enciphered text is not a whole number of 16-byte cipher blocks");
    }
    if (cipherBytes->size() > INT_MAX - kBlockSize) Fail("the enciphered text is too long");

    // The context is freed on every path, the throwing ones included.
    const Context context(EVP_CIPHER_CTX_new());
    if (!context) Fail("the cipher could not be set up");
    // CBC with PKCS #7 padding, which is what EVP does unless told otherwise.
    if (EVP_DecryptInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, settings_.aesKey.data(),
                           settings_.aesIv.data()) != 1) {
        Fail("the cipher could not be set up");
    }

    // Deciphered straight into the result, so no other copy of the plain text is left behind.
    // EVP may write up to one block more than it is given before the padding is stripped.
    std::string plain(cipherBytes->size() + kBlockSize, '\0');
    auto* out = reinterpret_cast<unsigned char*>(plain.data());
    int written = 0;
    if (EVP_DecryptUpdate(context.get(), out, &written, cipherBytes->data(),
                          static_cast<int>(cipherBytes->size())) != 1) {
        Fail("the enciphered text could not be deciphered");
    }
    int finalWritten = 0;
    if (EVP_DecryptFinal_ex(context.get(), out + written, &finalWritten) != 1) {
        Fail("the enciphered text does not decipher with this key and IV (bad padding)");
    }
    plain.resize(static_cast<std::size_t>(written) + static_cast<std::size_t>(finalWritten));

    // A wrong key still passes the padding check about once in 256 tries; garbage that is not
    // UTF-8 must not be handed on as if it were the text.
    if (!IsValidUtf8(plain)) {
        Fail("the enciphered text does not decipher to UTF-8 text (wrong key or IV?)");
    }
    return plain;
}

}  // namespace wendrimar
