/*
 * Keeps the network reachability and the addresses asked to be opened, and reports changes to the
 * trace. Nothing here probes a network or launches a browser: callers set the reachability, and
 * opening an address appends it to a list. Without a trace the state still changes and nothing is
 * recorded.
 */
#include "engine/application_settings.h"

#include "engine/trace.h"

namespace engine {

const char* ToString(NetworkReachability reachability) {
    switch (reachability) {
        case NetworkReachability::NotReachable:
            return "not reachable";
        case NetworkReachability::ReachableViaCarrierDataNetwork:
            return "carrier data";
        case NetworkReachability::ReachableViaLocalAreaNetwork:
            return "local area network";
    }
    // A value with no case above lands here, so the result is never null.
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
    // Setting the same value again leaves no trace entry.
    if (reachability == reachability_) return;
    reachability_ = reachability;
    if (trace_ != nullptr)
        trace_->Record("net", IsReachable() ? "internet reachable" : "internet not reachable");
}

void ApplicationSettings::SetReachable(bool reachable) {
    SetInternetReachability(reachable ? NetworkReachability::ReachableViaLocalAreaNetwork
                                      : NetworkReachability::NotReachable);
}

void ApplicationSettings::OpenURL(std::string_view address) {
    opened_.emplace_back(address);
    if (trace_ != nullptr) trace_->Record("open", address, {{"url", std::string(address)}});
}

}  // namespace engine
