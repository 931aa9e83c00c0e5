#pragma once

#include <openssl/err.h>
#include <openssl/evp.h>

#include <cstddef>
#include <memory>

#include "startup/text_cipher_error.h"

namespace wendrimar::cipher {

inline constexpr std::size_t kBlockSize = 16;

// One OpenSSL cipher context per call, freed on every path.
struct ContextDeleter {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using Context = std::unique_ptr<EVP_CIPHER_CTX, ContextDeleter>;

// OpenSSL queues its own reasons on a per-thread list; drop them so a later, unrelated call on
// this thread does not find them there.
[[noreturn]] inline void Fail(const char* reason) {
    ERR_clear_error();
    throw TextCipherError(reason);
}

}  // namespace wendrimar::cipher
