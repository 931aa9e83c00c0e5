#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Log;
class Trace;

// How the device reaches the internet, as the platform reports it.
enum class NetworkReachability {
    NotReachable,
    ReachableViaCarrierDataNetwork,
    ReachableViaLocalAreaNetwork,
};

// The platform the game believes it runs on. Headless runs are Android unless told otherwise.
enum class RuntimePlatform {
    Android,
    IPhonePlayer,
};

const char* ToString(NetworkReachability reachability);
const char* ToString(RuntimePlatform platform);

// What the game asks the application about the device: whether the internet is reachable, the
// platform, the package identifier, and a way to open an address in the system browser. There is
// no browser here: the opener records every address it opens (and traces it), so a run can be
// checked for it. Only addresses IsOpenableAddress lets through are opened; any other is refused
// with a warning in the log, which the program prints and the trace keeps.
class ApplicationSettings {
public:
    explicit ApplicationSettings(Trace* trace = nullptr, Log* log = nullptr) : trace_(trace), log_(log) {}

    NetworkReachability internetReachability() const { return reachability_; }
    bool IsReachable() const { return reachability_ != NetworkReachability::NotReachable; }
    // Traced as "net" when it changes.
    void SetInternetReachability(NetworkReachability reachability);
    void SetReachable(bool reachable);

    RuntimePlatform platform() const { return platform_; }
    void SetPlatform(RuntimePlatform platform) { platform_ = platform; }

    // The package identifier of the build ("com.maker.game"); the content sets it.
    const std::string& identifier() const { return identifier_; }
    void SetIdentifier(std::string identifier) { identifier_ = std::move(identifier); }

    // Opens an address in the system browser: recorded in order and traced as "open". Returns
    // false, opening nothing, for an address the rule refuses.
    bool OpenURL(std::string_view address);
    const std::vector<std::string>& openedAddresses() const { return opened_; }

private:
    Trace* trace_ = nullptr;
    Log* log_ = nullptr;
    NetworkReachability reachability_ = NetworkReachability::ReachableViaLocalAreaNetwork;
    RuntimePlatform platform_ = RuntimePlatform::Android;
    std::string identifier_;
    std::vector<std::string> opened_;
};

}  // namespace engine
