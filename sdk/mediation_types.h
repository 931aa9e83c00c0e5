#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace sdk {

// The ad formats the mediation SDK is initialised for.
enum class AdUnit { RewardedVideo, Interstitial, Banner };

// Where a banner sits on the screen, numbered as the SDK numbers its positions (remote settings
// carry these codes).
enum class BannerPosition : int { Top = 1, Bottom = 2 };

// A banner's size in density-independent points. Adaptive banners keep the width and let the
// SDK choose the height that fits the device.
struct BannerSize {
    int width = 320;
    int height = 50;
    bool adaptive = false;

    static BannerSize Standard() { return {}; }
    void SetAdaptive(bool isAdaptive) { adaptive = isAdaptive; }
    bool operator==(const BannerSize&) const = default;
};

// What the SDK says about a failed load or show.
struct AdError {
    int code = 0;
    std::string description;
};

// What a rewarded video grants when it was watched to the end.
struct Reward {
    std::string name = "Reward";
    int amount = 1;
};

// The position an SDK code names, or none for a code it does not know.
std::optional<BannerPosition> BannerPositionFromCode(int code);

const char* ToString(AdUnit unit);
std::string ToString(BannerPosition position);
std::string ToString(const BannerSize& size);

// Metadata keys the SDK documents for its mediated networks. The audience declarations the game
// makes at start-up go through these.
namespace metadata_keys {
inline constexpr std::string_view kMediatedNetworkCoppa = "MediatedNetwork_coppa";
inline constexpr std::string_view kMediatedNetworkChildDirectedApp =
    "MediatedNetwork_ChildDirectedApp";
inline constexpr std::string_view kDirectNetworkChildDirectedTreatment =
    "DirectNetwork_TagForChildDirectedTreatment";
inline constexpr std::string_view kDirectNetworkUnderAgeOfConsent =
    "DirectNetwork_TagForUnderAgeOfConsent";
inline constexpr std::string_view kThirdNetworkCoppa = "ThirdNetwork_coppa";
inline constexpr std::string_view kMetaAdCachePolicy = "Meta_AdCachePolicy";
}  // namespace metadata_keys

}  // namespace sdk
