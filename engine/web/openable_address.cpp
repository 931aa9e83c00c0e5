/*
 * Tests an address against three accepted shapes in turn, a web address and then two store pages,
 * and one match is enough. The web test ignores the case of the scheme, while the store prefixes
 * must match exactly.
 */
#include "engine/web/openable_address.h"

#include <algorithm>

namespace engine {
namespace {

constexpr std::string_view kAndroidStorePage = "market://details?id=";
constexpr std::string_view kIosStorePage = "itms-apps://itunes.apple.com/app/id";

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    return std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        return lower(a) == lower(b);
    });
}

// Printable ASCII without the space: what a well-formed address is made of (anything else
// arrives percent-encoded).
bool AllVisible(std::string_view text) {
    // Where char is signed, bytes from 0x80 up are negative and fail the first test; where it is
    // unsigned, they fail the second.
    return std::all_of(text.begin(), text.end(), [](char c) { return c > ' ' && c < 0x7f; });
}

bool IsWebAddress(std::string_view address) {
    std::string_view rest;
    if (StartsWithNoCase(address, "https://"))
        rest = address.substr(8);
    else if (StartsWithNoCase(address, "http://"))
        rest = address.substr(7);
    else
        return false;
    const std::size_t hostEnd = rest.find_first_of("/?#");
    const std::string_view authority = rest.substr(0, hostEnd);
    return !authority.empty() && AllVisible(address);
}

bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }
bool IsPackageIdChar(char c) {
    return IsAsciiDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '.' || c == '_';
}

template <class Allowed>
bool IsStorePage(std::string_view address, std::string_view prefix, Allowed allowed) {
    if (!address.starts_with(prefix)) return false;
    const std::string_view id = address.substr(prefix.size());
    // all_of is true for an empty range, so an empty id needs its own test. "com.a.b&x=1" fails at
    // the "&".
    return !id.empty() && std::all_of(id.begin(), id.end(), allowed);
}

}  // namespace

bool IsOpenableAddress(std::string_view address) {
    if (IsWebAddress(address)) return true;
    if (IsStorePage(address, kAndroidStorePage, IsPackageIdChar)) return true;
    return IsStorePage(address, kIosStorePage, IsAsciiDigit);
}

}  // namespace engine
