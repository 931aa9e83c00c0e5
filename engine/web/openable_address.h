#pragma once

#include <string_view>

namespace engine {

// Whether the system may be asked to open `address`. Addresses often come from downloaded
// documents, so only what a browser or a store app can safely take is let through: an http or
// https address with a host (no spaces or control characters anywhere), an Android store page
// "market://details?id=" followed by a package id of letters, digits, "." and "_", or an iOS
// store page "itms-apps://itunes.apple.com/app/id" followed by digits. Anything else (other
// schemes, file paths, intents, a store link with more after the id) is refused.
bool IsOpenableAddress(std::string_view address);

}  // namespace engine
