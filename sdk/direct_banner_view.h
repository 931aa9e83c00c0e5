#pragma once

#include <memory>
#include <string>

#include "sdk/direct_ad_types.h"

namespace sdk {

class SimulatedDirectAdsSdk;

// A banner view of the direct network at one position. Main thread; its hooks fire on the main
// thread. On screen while loaded, shown and not destroyed.
class DirectBannerView : public std::enable_shared_from_this<DirectBannerView> {
public:
    DirectAdHook<> OnBannerAdLoaded;
    DirectAdHook<DirectAdError> OnBannerAdLoadFailed;
    DirectAdHook<DirectAdValue> OnAdPaid;
    DirectAdHook<> OnAdImpressionRecorded;
    DirectAdHook<> OnAdClicked;
    DirectAdHook<> OnAdFullScreenContentOpened;
    DirectAdHook<> OnAdFullScreenContentClosed;

    DirectBannerView(std::weak_ptr<SimulatedDirectAdsSdk> sdk, std::string unit, DirectAdSize size,
                     DirectAdPosition position)
        : sdk_(std::move(sdk)), unit_(std::move(unit)), size_(size), position_(position) {}

    void LoadAd();
    void Show();
    void Hide();
    void Destroy();
    std::string GetResponseInfo() const { return response_; }

    bool IsOnScreen() const { return loaded_ && visible_ && !destroyed_; }
    bool destroyed() const { return destroyed_; }
    const std::string& unit() const { return unit_; }
    DirectAdPosition position() const { return position_; }
    DirectAdSize size() const { return size_; }

private:
    friend class SimulatedDirectAdsSdk;
    void Loaded(std::string response);  // main thread, from the network's answer

    std::weak_ptr<SimulatedDirectAdsSdk> sdk_;
    std::string unit_;
    DirectAdSize size_;
    DirectAdPosition position_;
    std::string response_;
    bool loaded_ = false;
    bool visible_ = true;  // a new view shows what it loads until hidden
    bool destroyed_ = false;
};

}  // namespace sdk
