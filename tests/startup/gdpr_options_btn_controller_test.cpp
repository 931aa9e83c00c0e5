#include "startup/gdpr_options_btn_controller.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/objects/application_settings.h"
#include "engine/objects/scene_manager.h"
#include "engine/widgets/button.h"
#include "sdk/simulated_consent_sdk.h"
#include "sdk/simulated_direct_ads_sdk.h"
#include "startup/privacy_menu_world.h"

namespace wendrimar {
namespace {

using testing::PrivacyMenuWorld;

struct VisibilityCase {
    const char* name;
    std::optional<int> inEea;  // the stored "PrefPlayerIsInEEA", none when absent
    bool remoteShowOptions;
    bool shown;
};

// The button is only for players counted in the EEA, and only while the metadata allows it. A
// shown button reopens the form; the settings pop-up's copy decides the same way when it shows.
TEST(GDPROptionsBtnControllerTest, ShownOnlyInTheEeaAndWhenTheMetadataAllowsIt) {
    const VisibilityCase cases[] = {
        {"absent, allowed", std::nullopt, true, false},
        {"absent, not allowed", std::nullopt, false, false},
        {"0, allowed", 0, true, false},
        {"0, not allowed", 0, false, false},
        {"1, allowed", 1, true, true},
        {"1, not allowed", 1, false, false},
    };
    for (const VisibilityCase& c : cases) {
        PrivacyMenuWorld world;
        if (c.inEea) world.app.prefs().SetInt(DirectAdsManager::kPlayerIsInEeaPrefKey, *c.inEea);
        world.app.scenes().LoadScene("Consent");
        world.app.RunFrame(PrivacyMenuWorld::kFrame);
        world.ads().SetSpecialDirectRemoteData(false, std::nullopt, c.remoteShowOptions);
        world.app.scenes().LoadScene("MainMenu");
        world.Run(2);

        EXPECT_EQ(world.ui.IsShown(PrivacyMenuWorld::kMenuOptions), c.shown) << c.name;
        world.Object(PrivacyMenuWorld::kSettingsPanel).SetActive(true);
        world.Run(1);
        EXPECT_EQ(world.ui.IsShown(PrivacyMenuWorld::kSettingsOptions), c.shown) << c.name;

        sdk::SimulatedConsentSdk& consent = sdk::SimulatedConsentSdk::Of(world.app);
        if (c.shown) {
            EXPECT_EQ(world.ui.Click(PrivacyMenuWorld::kMenuOptions), engine::UiDriver::Result::Ok);
            EXPECT_EQ(world.ui.Click(PrivacyMenuWorld::kSettingsOptions),
                      engine::UiDriver::Result::Ok);
            EXPECT_EQ(consent.privacyOptionsFormsShown(), 2) << c.name;
        } else {
            EXPECT_EQ(consent.privacyOptionsFormsShown(), 0) << c.name;
        }
    }
}

// A screen shown again follows what the metadata says now, and binding again on every showing
// leaves one listener, so one tap is one form.
TEST(GDPROptionsBtnControllerTest, EachShowingDecidesAfreshWithOneListener) {
    PrivacyMenuWorld world;
    world.app.prefs().SetInt(DirectAdsManager::kPlayerIsInEeaPrefKey, 1);
    world.Open();
    ASSERT_TRUE(world.ui.IsShown(PrivacyMenuWorld::kMenuOptions));
    engine::GameObject& holder = world.Object(PrivacyMenuWorld::kMenuOptionsHolder);

    world.ads().SetSpecialDirectRemoteData(false, std::nullopt, false);
    holder.SetActive(false);
    holder.SetActive(true);
    EXPECT_FALSE(world.ui.IsShown(PrivacyMenuWorld::kMenuOptions));

    world.ads().SetSpecialDirectRemoteData(false, std::nullopt, true);
    holder.SetActive(false);
    holder.SetActive(true);
    ASSERT_TRUE(world.ui.IsShown(PrivacyMenuWorld::kMenuOptions));
    auto* button = world.ui.FindWidget<engine::Button>(PrivacyMenuWorld::kMenuOptions);
    EXPECT_EQ(button->onClick.ListenerCount(), 1u);
    button->Click();
    EXPECT_EQ(sdk::SimulatedConsentSdk::Of(world.app).privacyOptionsFormsShown(), 1);
}

// A run that starts at the menu has no direct ads manager to start the ads again afterwards.
TEST(GDPROptionsBtnControllerTest, HiddenWithoutTheDirectAdsManager) {
    PrivacyMenuWorld world(false);
    world.app.prefs().SetInt(DirectAdsManager::kPlayerIsInEeaPrefKey, 1);
    world.Open();
    EXPECT_FALSE(world.ui.IsShown(PrivacyMenuWorld::kMenuOptions));
}

struct RestartCase {
    const char* name;
    bool startedBefore;  // online, so the SDK and any wanted banner were up before the form
    bool bannerWanted;
    bool formFails;
};

// Whichever way the form closes, the ads SDK is started again, and a wanted banner is loaded
// again (or for the first time, when the device was offline and neither had started); a banner
// nobody wanted stays away.
TEST(GDPROptionsBtnControllerTest, TheFormClosingStartsTheSdkAndTheWantedBannerEitherWay) {
    const RestartCase cases[] = {
        {"offline, banner, form closed", false, true, false},
        {"offline, banner, form error", false, true, true},
        {"started, banner, form closed", true, true, false},
        {"started, banner, form error", true, true, true},
        {"started, no banner, form error", true, false, true},
    };
    for (const RestartCase& c : cases) {
        PrivacyMenuWorld world;
        world.app.prefs().SetInt(DirectAdsManager::kPlayerIsInEeaPrefKey, 1);
        world.Open();
        // "wendrimar/direct/banner/remote", enciphered: the built-in banner unit is empty.
        world.ads().SetSpecialDirectRemoteData(true, "O30EOjs2E6jra2Q7z3x/GouJrxWq2YYlmICMgyd3Zyc=",
                                               true);
        if (c.startedBefore) {
            world.app.settings().SetReachable(true);
            world.ads().CheckConsentAndInitMobileAds();
        }
        if (c.bannerWanted) world.ads().InitializeAndShowBannerAd();
        world.Run(150);
        ASSERT_EQ(world.ads().isSdkInitialized(), c.startedBefore) << c.name;
        ASSERT_EQ(world.ads().isBannerShown(), c.startedBefore && c.bannerWanted) << c.name;
        const sdk::SimulatedDirectAdsSdk& network = sdk::SimulatedDirectAdsSdk::Of(world.app);
        const std::size_t initsBefore = network.CountCalls("Initialize");
        const std::size_t loadsBefore = network.CountCalls("Banner.LoadAd");

        sdk::SimulatedConsentSdk::Of(world.app).SetPrivacyOptionsFormFails(c.formFails);
        ASSERT_EQ(world.ui.Click(PrivacyMenuWorld::kMenuOptions), engine::UiDriver::Result::Ok);
        world.Run(150);  // the dismissal, the network's start-up, the banner's poll and load
        EXPECT_TRUE(world.ads().isSdkInitialized()) << c.name;
        EXPECT_EQ(network.CountCalls("Initialize"), initsBefore + 1) << c.name;
        // A banner already up is loaded once more. (Offline, the banner's own wait for the SDK
        // was still under way, so it loads too; that one is the manager's business.)
        if (c.startedBefore) {
            EXPECT_EQ(network.CountCalls("Banner.LoadAd"),
                      loadsBefore + (c.bannerWanted ? 1u : 0u))
                << c.name;
        }
        EXPECT_EQ(world.ads().isBannerShown(), c.bannerWanted) << c.name;
    }
}

}  // namespace
}  // namespace wendrimar
