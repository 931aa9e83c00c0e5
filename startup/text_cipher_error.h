#pragma once

#include <stdexcept>

namespace wendrimar {

// Raised when a text cannot be enciphered or deciphered. The message says what was wrong with
// the input, never what the input or the key was: both can be secrets.
class TextCipherError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace wendrimar
