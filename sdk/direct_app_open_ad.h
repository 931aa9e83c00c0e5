#pragma once

#include <memory>
#include <string>

#include "sdk/direct_ad_types.h"

namespace sdk {

class SimulatedDirectAdsSdk;

// A loaded app-open ad of the direct network. Main thread; its hooks fire on the main thread.
// Shown once; destroyed, it shows nothing more and fires nothing more.
class DirectAppOpenAd : public std::enable_shared_from_this<DirectAppOpenAd> {
public:
    DirectAdHook<DirectAdValue> OnAdPaid;
    DirectAdHook<> OnAdImpressionRecorded;
    DirectAdHook<> OnAdClicked;
    DirectAdHook<> OnAdFullScreenContentOpened;
    DirectAdHook<> OnAdFullScreenContentClosed;
    DirectAdHook<DirectAdError> OnAdFullScreenContentFailed;

    DirectAppOpenAd(std::weak_ptr<SimulatedDirectAdsSdk> sdk, std::string unit,
                    std::string response)
        : sdk_(std::move(sdk)), unit_(std::move(unit)), response_(std::move(response)) {}

    bool CanShowAd() const { return !shown_ && !destroyed_; }
    void Show();
    void Destroy();
    std::string GetResponseInfo() const { return response_; }
    const std::string& unit() const { return unit_; }
    bool destroyed() const { return destroyed_; }

private:
    std::weak_ptr<SimulatedDirectAdsSdk> sdk_;
    std::string unit_;
    std::string response_;
    bool shown_ = false;
    bool destroyed_ = false;
};

}  // namespace sdk
