/*
 * Opens the two refill panels in a running world and follows each way out: paying coins, watching
 * a video, declining, or being switched off from outside. RefillWorld builds the scene and reads
 * back the saved counts, the time scale and the master volume, while Ads adds a simulated ad
 * service for the tests that need one. An open panel stops game time, so waiting is done in
 * unscaled time. Tests that use ads create them before opening a panel, and choose the outcome of
 * a video before asking for it.
 */
#include "ui/refill_light_panel.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "content/game_mixer.h"
#include "engine/audio/audio_mixer.h"
#include "engine/files/preferences.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "monsters/monster_test_world.h"
#include "sdk/simulated_mediation_sdk.h"
#include "startup/mediation_ads_manager.h"
#include "ui/refill_flashlight_panel.h"
#include "ui/refill_lighter_panel.h"

namespace wendrimar {
namespace {

using testing::MonsterWorld;
using Outcome = sdk::SimulatedMediationSdk::Outcome;

// Preference keys of the two charge counts. Having both lets a test see that a refill raises the
// count of its own panel and leaves the other alone.
constexpr const char* kFlashlightCharges = "LastFlashlightBuffCount";
constexpr const char* kLighterCharges = "LastLighterBuffCount";

engine::Button& Btn(engine::Application& app, engine::Transform& parent, const char* name) {
    engine::GameObject& go = app.CreateGameObject(name, &parent);
    go.AddComponent<engine::Image>();
    return go.AddComponent<engine::Button>();
}

// The run with both panels on the canvas, closed, and the HUD's coin counter.
struct RefillWorld {
    MonsterWorld world;
    RefillLightPanel* flashlight = nullptr;
    RefillLightPanel* lighter = nullptr;
    engine::Text* coinsText = nullptr;

    // The mixer is set up before the world loads, so the panels find it when they open. Each test
    // picks its starting balance through `coins`.
    explicit RefillWorld(int coins) {
        GameMixer::Setup(world.app);
        world.Load([this](MonsterWorld& w, engine::Transform* root) {
            engine::Application& app = w.app;
            coinsText = &app.CreateGameObject("CoinsCounter", &w.rig->transform())
                             .AddComponent<engine::Text>();
            w.rig->_coinsCounterTxtSpot = engine::Ref<engine::Text>(*coinsText);
            flashlight = &Panel<RefillFlashlightPanel>(app, *root, "FlashlightRefillPanel");
            lighter = &Panel<RefillLighterPanel>(app, *root, "LighterRefillPanel");
        });
        // After the run's start, which forgets the coins of a fresh run.
        world.app.prefs().SetInt(RefillLightPanel::kCoinsKey, coins);
    }
    // Builds a panel on an object that is already inactive, so that it does not open before its
    // buttons and mask are wired; Open activates it later. The casts to RefillLightPanel match the
    // handlers, which are members of that base. There is no video button here, so tests call its
    // handler directly.
    template <class P>
    static P& Panel(engine::Application& app, engine::Transform& parent, const char* name) {
        engine::GameObject& go = app.CreateGameObject(name, &parent);
        go.SetActive(false);
        auto& panel = go.AddComponent<P>();
        engine::Button& noThanks = Btn(app, go.transform(), "NoThanksBtn");
        noThanks.onClick.AddListener(static_cast<RefillLightPanel&>(panel),
                                     &RefillLightPanel::OnNoThanksBtnClicked);
        engine::Button& coins = Btn(app, go.transform(), "CoinsBtn");
        coins.onClick.AddListener(static_cast<RefillLightPanel&>(panel),
                                  &RefillLightPanel::OnRefillWithCoinsBtnClick);
        panel._noThanksBtn = engine::Ref<engine::Button>(noThanks);
        panel._refillWithCoinsBtn = engine::Ref<engine::Button>(coins);
        panel._refillWithCoinsMask =
            engine::Ref<engine::GameObject>(app.CreateGameObject("CoinsMask", &go.transform()));
        return panel;
    }
    void Open(RefillLightPanel& panel) {
        panel.gameObject().SetActive(true);
        world.Frames(1);
    }
    // Counts unscaled time because an open panel holds the time scale at 0, where a wait on game
    // time would not end. The 1e-9 absorbs rounding in the summed steps: 1.0 s is meant to take 50
    // frames of 0.02, not a 51st.
    void RunReal(double seconds) {
        const double end = world.app.time().unscaledTime + seconds - 1e-9;
        while (world.app.time().unscaledTime < end) world.app.RunFrame(0.02);
    }
    int Prefs(const char* key) { return world.app.prefs().GetInt(key, 0); }
    float MasterDb() {
        // Starts at a value that neither expected level (0 or -80) equals, so a read that leaves
        // it untouched fails the check instead of passing by luck.
        float db = 1.0f;
        world.app.audioMixer().GetFloat("MasterVolume", db);
        return db;
    }
    static bool IsOpen(const RefillLightPanel& panel) { return panel.gameObject().activeSelf(); }
    // Left the way every way out must: running and audible again.
    void ExpectResumed() {
        EXPECT_EQ(world.app.timeScale(), 1.0f);
        EXPECT_FLOAT_EQ(MasterDb(), 0.0f);
    }
};

// Needs a loaded RefillWorld. The members are initialised in the order they are declared, so the
// simulated service is installed before the manager is created.
struct Ads {
    sdk::SimulatedMediationSdk& sdk;
    MediationAdsManager& manager;
    explicit Ads(RefillWorld& w)
        : sdk(sdk::SimulatedMediationSdk::Install(w.world.app)),
          manager(w.world.app.CreateGameObject("Ads").AddComponent<MediationAdsManager>()) {
        // Timings are set before the manager initialises. A full ad lasts 2 s and one left early
        // ends after 1 s, which the waits in the tests are sized for. With no cooldown, an
        // interstitial can follow another straight away.
        sdk.SetInitDelay(0.0);
        sdk.SetLoadDelay(0.0);
        sdk.SetAdDuration(2.0);
        sdk.SetEarlyCloseAfter(1.0);
        manager.SetInterstitialsCooldown(0.0f);
        manager.InitMediationAds();
        // A few frames for initialisation and loading to finish before a panel asks for an ad.
        w.world.Frames(3);
    }
};

TEST(RefillLightPanelTest, TheCoinButtonAnswersTheBalance) {
    struct Case {
        int coins;
        bool canPay;
    };
    // The price is 10, so 9 and 10 sit on either side of the limit. The mask shows exactly when
    // the button cannot be used.
    for (const Case c : {Case{9, false}, Case{10, true}, Case{25, true}}) {
        SCOPED_TRACE(c.coins);
        RefillWorld w(c.coins);
        w.Open(*w.flashlight);
        EXPECT_EQ(w.world.app.timeScale(), 0.0f);
        EXPECT_FLOAT_EQ(w.MasterDb(), -80.0f);
        EXPECT_EQ(w.flashlight->_refillWithCoinsBtn->interactable(), c.canPay);
        EXPECT_EQ(w.flashlight->_refillWithCoinsMask->activeSelf(), !c.canPay);
    }
}

TEST(RefillLightPanelTest, PayingTenCoinsGivesTheChargeAndShowsTheNewBalance) {
    RefillWorld w(10);
    w.Open(*w.lighter);
    w.lighter->OnRefillWithCoinsBtnClick();  // no ads manager: the interstitial step passes at once
    // 10 coins less the price of 10 leaves 0, and the counter text must follow the saved balance
    // without a reload.
    EXPECT_EQ(w.Prefs(RefillLightPanel::kCoinsKey), 0);
    EXPECT_EQ(w.coinsText->text(), "0");
    EXPECT_EQ(w.Prefs(kLighterCharges), 1);
    EXPECT_EQ(w.Prefs(kFlashlightCharges), 0);
    EXPECT_FALSE(w.IsOpen(*w.lighter));
    w.ExpectResumed();
}

// Five real seconds from each opening, whatever the player does meanwhile: a video left early
// (closed after 1 s, answered after the 1 s grace) does not bring the decline sooner.
TEST(RefillLightPanelTest, TheDeclineWaitsFiveRealSecondsAfterEachOpening) {
    for (const bool videoLeftEarly : {false, true}) {
        SCOPED_TRACE(videoLeftEarly ? "a video left early" : "waited");
        RefillWorld w(0);
        std::unique_ptr<Ads> ads;
        if (videoLeftEarly) ads = std::make_unique<Ads>(w);
        // The second opening proves that the wait starts afresh: the decline button shown by the
        // first must be hidden again, for another five seconds.
        for (int opening = 0; opening < 2; ++opening) {
            SCOPED_TRACE(opening);
            w.Open(*w.flashlight);
            engine::Button& decline = *w.flashlight->_noThanksBtn;
            if (ads) {
                w.RunReal(1.0);
                // Set again for each opening, since it applies to the next show only.
                ads->sdk.SetNextShowOutcome(Outcome::ClosedEarly);
                w.flashlight->OnRefillWithRewardedVideoBtnClick();
                w.RunReal(2.5);
                ASSERT_FALSE(w.flashlight->AwaitingAnswer()) << "the early close is answered";
                // 1.0 + 2.5 + 1.4 makes 4.9 s since opening, the same as the plain wait below. The
                // further 0.2 s then crosses the five-second mark in both runs.
                w.RunReal(1.4);
            } else {
                w.RunReal(4.9);
            }
            EXPECT_FALSE(decline.gameObject().activeSelf());
            w.RunReal(0.2);
            EXPECT_TRUE(decline.gameObject().activeSelf());
            EXPECT_TRUE(decline.interactable());
            EXPECT_TRUE(decline.Click());
            if (ads) w.RunReal(3.0);  // its interstitial
            EXPECT_FALSE(w.IsOpen(*w.flashlight));
            EXPECT_EQ(w.Prefs(kFlashlightCharges), 0);
            w.ExpectResumed();
        }
    }
}

TEST(RefillLightPanelTest, EveryVideoButOneLeftEarlyGivesTheCharge) {
    struct Case {
        const char* what;
        bool adsRunning;
        Outcome outcome;
        bool granted;
    };
    // Only a video the player leaves early is refused; one that cannot be shown still earns the
    // charge. The outcome in the first row has no effect, as no ad service is installed for it.
    const Case cases[] = {
        {"ads not initialised", false, Outcome::Completed, true},
        {"watched", true, Outcome::Completed, true},
        {"failed to show", true, Outcome::ShowFailed, true},
        {"closed early", true, Outcome::ClosedEarly, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RefillWorld w(0);
        std::unique_ptr<Ads> ads;
        if (c.adsRunning) ads = std::make_unique<Ads>(w);
        w.Open(*w.flashlight);
        if (ads) ads->sdk.SetNextShowOutcome(c.outcome);
        w.flashlight->OnRefillWithRewardedVideoBtnClick();
        // Long enough for either ending: 2 s for a full video, or 1 s plus the 1 s grace for one
        // closed early.
        w.RunReal(4.0);
        EXPECT_EQ(w.Prefs(kFlashlightCharges), c.granted ? 1 : 0);
        EXPECT_EQ(w.IsOpen(*w.flashlight), !c.granted);
        if (c.granted) {
            w.ExpectResumed();
            continue;
        }
        // Still paused, open to another tap, and the decline is the way out once it shows.
        EXPECT_EQ(w.world.app.timeScale(), 0.0f);
        EXPECT_FALSE(w.flashlight->AwaitingAnswer());
        // 4.0 + 1.1 makes 5.1 s since opening, just past the wait for the decline button.
        w.RunReal(1.1);
        ASSERT_TRUE(w.flashlight->_noThanksBtn->Click());
        w.RunReal(3.0);  // its interstitial
        EXPECT_FALSE(w.IsOpen(*w.flashlight));
        EXPECT_EQ(w.Prefs(kFlashlightCharges), 0);
        w.ExpectResumed();
    }
}

TEST(RefillLightPanelTest, TwoQuickTapsPayOnceAndNeverBelowZero) {
    RefillWorld w(15);
    Ads ads(w);
    w.Open(*w.flashlight);
    ASSERT_TRUE(w.flashlight->_refillWithCoinsBtn->Click());
    EXPECT_TRUE(w.flashlight->AwaitingAnswer());
    // Called directly, so it is the panel's own waiting state that has to turn these taps away,
    // not the button. Were both coin taps paid, 15 would fall to -5; one payment leaves 5.
    w.flashlight->OnRefillWithCoinsBtnClick();  // while the interstitial plays
    w.flashlight->OnRefillWithRewardedVideoBtnClick();
    w.RunReal(3.0);
    EXPECT_EQ(w.Prefs(RefillLightPanel::kCoinsKey), 5);
    EXPECT_EQ(w.Prefs(kFlashlightCharges), 1);
    EXPECT_EQ(ads.sdk.CountCalls("ShowRewardedVideo"), 0u);

    // Coins spent elsewhere while the interstitial plays: nothing is paid, the panel waits.
    w.world.app.prefs().SetInt(RefillLightPanel::kCoinsKey, 12);
    w.Open(*w.flashlight);
    ASSERT_TRUE(w.flashlight->_refillWithCoinsBtn->Click());
    // 12 coins enable the button at opening, but the balance drops to 4 before the interstitial
    // ends. The price must therefore be checked again when paying, or the result would be -6.
    w.world.app.prefs().SetInt(RefillLightPanel::kCoinsKey, 4);
    w.RunReal(3.0);
    EXPECT_EQ(w.Prefs(RefillLightPanel::kCoinsKey), 4);
    EXPECT_EQ(w.Prefs(kFlashlightCharges), 1);
    EXPECT_TRUE(w.IsOpen(*w.flashlight));
    // The button and mask are brought into line with the new balance, though the panel was not
    // reopened. The charge count of 1 above is still the one from the first purchase.
    EXPECT_FALSE(w.flashlight->_refillWithCoinsBtn->interactable());
    EXPECT_TRUE(w.flashlight->_refillWithCoinsMask->activeSelf());
    EXPECT_FALSE(w.flashlight->AwaitingAnswer());
}

TEST(RefillLightPanelTest, APanelClosedFromOutsideGivesThePauseAndTheSoundBack) {
    RefillWorld w(0);
    w.Open(*w.lighter);
    EXPECT_EQ(w.world.app.timeScale(), 0.0f);
    // Bypasses every button handler, so the pause and the mute have to be undone by the
    // deactivation itself. No charge comes with it.
    w.lighter->gameObject().SetActive(false);
    w.ExpectResumed();
    EXPECT_EQ(w.Prefs(kLighterCharges), 0);
}

TEST(RefillLightPanelTest, OpensWithoutARunManager) {
    engine::Application app;
    GameMixer::Setup(app);
    engine::GameObject& go = app.CreateGameObject("Panel");
    go.SetActive(false);
    // Neither buttons nor mask are assigned, so opening and closing must also cope with those
    // references being empty.
    auto& panel = go.AddComponent<RefillFlashlightPanel>();
    go.SetActive(true);
    app.RunFrame(0.02);
    EXPECT_EQ(app.timeScale(), 0.0f);
    panel.OnRefillWithRewardedVideoBtnClick();  // no ads, no run manager: closed, nothing given
    EXPECT_FALSE(go.activeSelf());
    EXPECT_EQ(app.timeScale(), 1.0f);
}

}  // namespace
}  // namespace wendrimar
