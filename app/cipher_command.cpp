#include "app/cipher_command.h"

#include "startup/text_cipher_error.h"
#include "startup/text_decryptor.h"
#include "startup/text_encryptor.h"

namespace wendrimar {

int RunEncryptCommand(std::string_view text, const TextCipherSettings& settings, std::ostream& out,
                      std::ostream& err) {
    try {
        out << TextEncryptor(settings).EncryptText(text) << '\n';
        return 0;
    } catch (const TextCipherError& error) {
        err << "wendrimar encrypt: " << error.what() << '\n';
        return kCipherCommandBadInput;
    }
}

int RunDecryptCommand(std::string_view text, const TextCipherSettings& settings, std::ostream& out,
                      std::ostream& err) {
    try {
        // Printing the plain text is this command's whole purpose; it is asked for explicitly
        // and goes to the caller's stream, never to the log.
        out << TextDecryptor(settings).DecryptText(text) << '\n';
        return 0;
    } catch (const TextCipherError& error) {
        err << "wendrimar decrypt: " << error.what() << '\n';
        return kCipherCommandBadInput;
    }
}

}  // namespace wendrimar
