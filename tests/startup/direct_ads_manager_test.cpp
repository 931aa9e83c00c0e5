/*
 * Checks how the direct ads manager gets consent and then starts the ad network, in a fully booted
 * world with simulated SDKs. Each test boots offline, so that the first scene makes no request of
 * its own, then sets how the consent SDK will answer and calls the manager directly. Answers
 * arrive over the following frames, so results are read only after Run.
 */
#include "startup/direct_ads_manager.h"

#include <gtest/gtest.h>

#include "engine/files/preferences.h"
#include "engine/objects/application_settings.h"
#include "engine/widgets/button.h"
#include "publishing/remote_test_world.h"
#include "sdk/simulated_consent_sdk.h"
#include "sdk/simulated_direct_ads_sdk.h"
#include "startup/main_thread_dispatcher.h"

namespace wendrimar {
namespace {

using UpdateMode = sdk::SimulatedConsentSdk::UpdateMode;

// One way the consent step can go: the first fields set up the simulated SDK and the stored key,
// the last three are what must be left behind.
struct ConsentCase {
    const char* name;
    bool required;
    UpdateMode update;
    bool formFails;
    bool eeaStoredBefore;
    // Counts forms that were opened, including one that then failed.
    int formsShown;
    bool eeaStoredAfter;
    bool queueOnAfter;
};

// The consent step asked for directly, after an offline first scene has handed over (so the
// scene's own request is not in the way). The pop-up, when it comes, is accepted.
TEST(DirectAdsManagerTest, TheConsentStepAnswersItsCallbackOnceWhateverTheOutcome) {
    // The stored key appears only where a form was completed, and the dispatcher is left on only
    // where the form failed. A form that is not required, or an update that fails, opens no form
    // but still answers the callback.
    const ConsentCase cases[] = {
        {"not required", false, UpdateMode::Ok, false, false, 0, false, false},
        {"update fails", true, UpdateMode::Error, false, false, 0, false, false},
        {"form completed", true, UpdateMode::Ok, false, false, 1, true, false},
        {"form fails", true, UpdateMode::Ok, true, false, 1, false, true},
        {"form again, no pop-up", true, UpdateMode::Ok, false, true, 1, true, false},
    };
    for (const ConsentCase& c : cases) {
        testing::RemoteTestWorld world;
        world.app.settings().SetReachable(false);
        // Stored before Boot, so the world starts as it would for a returning player; the pop-up
        // is then skipped but the form is still shown.
        if (c.eeaStoredBefore) world.app.prefs().SetInt(DirectAdsManager::kPlayerIsInEeaPrefKey, 1);
        world.Boot();
        world.Run(0.2);
        sdk::SimulatedConsentSdk& consent = sdk::SimulatedConsentSdk::Of(world.app);
        consent.SetRequired(c.required);
        consent.SetUpdateMode(c.update);
        consent.SetFormFails(c.formFails);
        DirectAdsManager& ads = *DirectAdsManager::Instance(world.app);
        int calls = 0;
        ads.UpdateConsentInformation([&calls] { ++calls; }, false);
        world.Run(0.1);
        const std::string panel = "ConsentRoot/GdprPopUpCanvas/NormalStylePanel";
        // Find gives null when no pop-up is up, and the step is then left to finish without a
        // click.
        if (engine::GameObject* accept = world.app.Find(panel + "/IAcceptBtn")) {
            EXPECT_FALSE(c.eeaStoredBefore) << c.name << ": the pop-up came again";
            accept->GetComponent<engine::Button>()->Click();
            world.app.Find(panel + "/PlayNowBtn")->GetComponent<engine::Button>()->Click();
        }
        world.Run(0.2);
        // Zero would leave the caller waiting for good, and two would run its next step twice.
        EXPECT_EQ(calls, 1) << c.name;
        EXPECT_EQ(consent.formsShown(), c.formsShown) << c.name;
        EXPECT_EQ(world.app.prefs().HasKey(DirectAdsManager::kPlayerIsInEeaPrefKey),
                  c.eeaStoredAfter)
            << c.name;
        EXPECT_EQ(MainThreadDispatcher::Instance(world.app)->mainDispatcherIsOn(), c.queueOnAfter)
            << c.name;
    }
}

TEST(DirectAdsManagerTest, AFailedUpdateStillStartsTheSdk) {
    testing::RemoteTestWorld world;
    world.app.settings().SetReachable(false);
    world.Boot();
    world.Run(0.2);
    // The failure is set up before the device goes online and the routine is asked for, so the
    // first update of that routine meets it.
    sdk::SimulatedConsentSdk::Of(world.app).SetUpdateMode(UpdateMode::Error);
    world.app.settings().SetReachable(true);
    DirectAdsManager& ads = *DirectAdsManager::Instance(world.app);
    ads.CheckConsentAndInitMobileAds();
    world.Run(1.0);  // the update's answer, then the network's start-up report
    EXPECT_TRUE(ads.isSdkInitialized());
    // The flag has to drop on the failing path too, or the routine would look as if it were still
    // running.
    EXPECT_FALSE(ads.isConsentInitInProgress());
}

// Asked again while its routine runs, or once the network is up, the start-up does nothing more:
// one consent update, one initialisation.
TEST(DirectAdsManagerTest, TheConsentAndStartRoutineRunsOnceHoweverOftenItIsAskedFor) {
    testing::RemoteTestWorld world;
    world.app.settings().SetReachable(false);
    world.Boot();
    world.Run(0.2);
    sdk::SimulatedConsentSdk& consent = sdk::SimulatedConsentSdk::Of(world.app);
    // Booting may already have counted updates, so the test compares with this figure instead of
    // with zero.
    const int updatesBefore = consent.updates();
    world.app.settings().SetReachable(true);
    DirectAdsManager& ads = *DirectAdsManager::Instance(world.app);
    ads.CheckConsentAndInitMobileAds();
    // No frame runs between the two calls, so the second one arrives while the routine is still
    // under way.
    ads.CheckConsentAndInitMobileAds();
    world.Run(1.0);
    // Makes sure the third call tests the other case, a network that is already up.
    ASSERT_TRUE(ads.isSdkInitialized());
    ads.CheckConsentAndInitMobileAds();
    world.Run(1.0);
    EXPECT_EQ(consent.updates() - updatesBefore, 1);
    EXPECT_EQ(sdk::SimulatedDirectAdsSdk::Of(world.app).CountCalls("Initialize"), 1u);
}

}  // namespace
}  // namespace wendrimar
