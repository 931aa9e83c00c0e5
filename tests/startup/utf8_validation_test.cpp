/*
 * Runs the UTF-8 check over byte strings that must pass and others that must fail, chosen around
 * the limits of each sequence length and of the code point range.
 */
#include "startup/utf8_validation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace wendrimar {
namespace {

// Both the enciphering tool and the decryptor lean on this check, so its edges are pinned here.
TEST(TextCipherUtf8Test, AcceptsWellFormedAndRejectsMalformedSequences) {
    // The NUL case passes its length of 3, since a string built from the bare literal would stop
    // after "a". ED 9F BF is U+D7FF, the last code point before the surrogates.
    const std::vector<std::pair<const char*, std::string>> valid = {
        {"empty", ""},
        {"ASCII with a NUL", std::string("a\0b", 3)},
        {"two bytes", "\xC3\xBC"},
        {"three bytes", "\xE2\x80\x94"},
        {"four bytes", "\xF0\x9F\x94\x91"},
        {"last code point U+10FFFF", "\xF4\x8F\xBF\xBF"},
        {"just below the surrogates", "\xED\x9F\xBF"},
    };
    // The three overlong forms all spell '/', 0x2F, in more bytes than it needs. ED A0 80 would be
    // U+D800 and F4 90 80 80 would be U+110000.
    const std::vector<std::pair<const char*, std::string>> invalid = {
        {"stray continuation byte", "\x80"},
        {"two-byte sequence cut short", "a\xC3"},
        {"four-byte sequence cut short", "\xF0\x9F\x94"},
        {"bad continuation byte", "\xC3\x28"},
        {"overlong two bytes", "\xC0\xAF"},
        {"overlong three bytes", "\xE0\x80\xAF"},
        {"overlong four bytes", "\xF0\x80\x80\xAF"},
        {"surrogate", "\xED\xA0\x80"},
        {"past U+10FFFF", "\xF4\x90\x80\x80"},
        {"byte never used", "\xFF"},
    };
    for (const auto& [name, text] : valid) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(IsValidUtf8(text));
    }
    for (const auto& [name, text] : invalid) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(IsValidUtf8(text));
    }
}

}  // namespace
}  // namespace wendrimar
