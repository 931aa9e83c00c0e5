/*
 * Turns changes in the device's state and requests to open an address into trace entries and log
 * warnings. SetReachable goes through SetInternetReachability, which ignores a value already set.
 * OpenURL asks IsOpenableAddress first: a refused address reaches the log through
 * PrintableAddress, an accepted one is stored and then traced. Trace and log may both be null, so
 * each is checked before use.
 */
#include "engine/objects/application_settings.h"

#include "engine/diagnostics/log.h"
#include "engine/diagnostics/trace.h"
#include "engine/web/openable_address.h"

namespace engine {
namespace {

// A refused address may hold anything; the log line shows it escaped and cut short, so it cannot
// break the line or flood the log.
std::string PrintableAddress(std::string_view address) {
    constexpr std::size_t kShown = 200;
    std::string out;
    for (char c : address.substr(0, kShown)) {
        // Bytes from 0x80 up fail this test whether char is signed or not. Quotes and backslashes
        // are escaped too, so the quoted address in the log has a clear end.
        if (c >= ' ' && c < 0x7f && c != '"' && c != '\\') {
            out += c;
        } else {
            static constexpr char kHex[] = "0123456789abcdef";
            // A negative char would give a negative index into kHex. Byte 0xe9 gives 14 and 9,
            // written as \xe9.
            const auto byte = static_cast<unsigned char>(c);
            out += "\\x";
            out += kHex[byte >> 4];
            out += kHex[byte & 0xf];
        }
    }
    // The limit counts input bytes; fully escaped, 200 of them become 800 characters.
    if (address.size() > kShown) out += "...";
    return out;
}

}  // namespace

const char* ToString(NetworkReachability reachability) {
    switch (reachability) {
        case NetworkReachability::NotReachable:
            return "not reachable";
        case NetworkReachability::ReachableViaCarrierDataNetwork:
            return "carrier data";
        case NetworkReachability::ReachableViaLocalAreaNetwork:
            return "local area network";
    }
    return "unknown";
}

const char* ToString(RuntimePlatform platform) {
    switch (platform) {
        case RuntimePlatform::Android:
            return "android";
        case RuntimePlatform::IPhonePlayer:
            return "ios";
    }
    return "unknown";
}

void ApplicationSettings::SetInternetReachability(NetworkReachability reachability) {
    // A move from carrier data to local network does pass and traces "internet reachable" again.
    if (reachability == reachability_) return;
    reachability_ = reachability;
    if (trace_ != nullptr)
        trace_->Record("net", IsReachable() ? "internet reachable" : "internet not reachable");
}

void ApplicationSettings::SetReachable(bool reachable) {
    SetInternetReachability(reachable ? NetworkReachability::ReachableViaLocalAreaNetwork
                                      : NetworkReachability::NotReachable);
}

bool ApplicationSettings::OpenURL(std::string_view address) {
    if (!IsOpenableAddress(address)) {
        if (log_ != nullptr)
            log_->Warning("Refused to open the address \"" + PrintableAddress(address) +
                          "\": only http(s) addresses and store pages are opened");
        return false;
    }
    opened_.emplace_back(address);
    if (trace_ != nullptr) trace_->Record("open", address, {{"url", std::string(address)}});
    return true;
}

}  // namespace engine
