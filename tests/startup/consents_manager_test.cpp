/*
 * Runs the consent scene from its first frame to the next scene and checks the settings fetch, the
 * custom pop-up and the consent step. The flow sends a GET for the settings, waits a little over
 * five seconds at most for the reply, asks the consent SDK and then loads the next scene; offline
 * it does without the GET and the consent update. The settings record decides the pop-up's style,
 * whether acceptance is forced and whether it appears at all, and without a record the defaults
 * hold. The manager stays reachable after the next scene has loaded, so tests can ask it for the
 * pop-up directly.
 */
#include "startup/consents_manager.h"

#include <gtest/gtest.h>

#include <string>

#include "content/consent_scene.h"
#include "engine/files/preferences.h"
#include "engine/objects/application.h"
#include "engine/objects/application_settings.h"
#include "engine/objects/scene_manager.h"
#include "engine/web/web_client.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "sdk/simulated_analytics.h"
#include "sdk/simulated_consent_sdk.h"
#include "startup/direct_ads_manager.h"

namespace wendrimar {
namespace {

constexpr const char* kNext = "Next";

// The consent scene with a stand-in transport that answers the settings GET with `reply`
// (status and body), and an empty scene at build index 1.
class ConsentsManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        app.scenes().Register("Consent", [](engine::Application& a) { ConsentScene::Build(a); });
        app.scenes().Register(kNext, [](engine::Application& a) { a.CreateGameObject("marker"); });
        // The lambda reads reply when a request is made, so Answer has to be called before the
        // frames that send the GET.
        app.web().SetTransport([this](const engine::WebCall&) { return reply; });
    }

    // Only 200 counts as success here; another status becomes an HTTP error that still carries the
    // body.
    void Answer(long status, std::string body) {
        reply.status = status;
        reply.outcome = status == 200 ? engine::WebResult::Outcome::Success
                                      : engine::WebResult::Outcome::HttpError;
        reply.body = std::move(body);
    }

    void Boot() {
        app.scenes().LoadScene("Consent");
        app.RunFrame(0.0);  // the scene is built at the end of this frame
    }

    // Runs frames of `dt` until the next scene is active; returns how many ran.
    int RunUntilNextScene(double dt = 0.02, int limit = 500) {
        for (int i = 1; i <= limit; ++i) {
            app.RunFrame(dt);
            if (app.scenes().GetActiveScene().name == kNext) return i;
        }
        // Frames are counted from 1, so callers can test for a positive number; -1 means the limit
        // ran out.
        return -1;
    }

    ConsentsManager& consents() { return *ConsentsManager::Instance(app); }
    template <class T>
    T& Widget(const std::string& path) {
        engine::GameObject* go = app.Find(path);
        EXPECT_NE(go, nullptr) << path;
        return *go->GetComponent<T>();
    }
    int Events(const std::string& text) { return sdk::SimulatedAnalytics::Of(app)->Count(text); }

    engine::Application app;
    // The reply for a test that never calls Answer: a failed fetch.
    engine::WebResult reply{engine::WebResult::Outcome::HttpError, 404, "", "", nullptr};
};

TEST_F(ConsentsManagerTest, OfflineLoadsTheNextSceneInTheFrameTheAuthorisationAnswers) {
    app.settings().SetReachable(false);
    Boot();
    // One frame after Boot is enough because there is nothing to wait for: no GET is sent and the
    // consent SDK gets no update request.
    EXPECT_EQ(RunUntilNextScene(), 1);
    EXPECT_EQ(app.trace().EventsOfKind("web").size(), 0u);
    EXPECT_EQ(sdk::SimulatedConsentSdk::Of(app).updates(), 0);
    EXPECT_FALSE(consents().RemoteGdprDataGrabbed());
}

TEST_F(ConsentsManagerTest, WithoutAReplyTheConsentStepComesOnceMoreThanFiveSecondsPassed) {
    struct Case {
        double dt;
        int framesBeforeTheConsentStep;
    };
    // The wait has to exceed 5 s. With 0.5 s frames the tenth reaches exactly 5.0 and the eleventh
    // passes it; with 0.25 s frames that is the twentieth and the twenty-first. Both steps are
    // exact in binary, so rounding cannot shift the counts.
    for (const Case c : {Case{0.5, 11}, Case{0.25, 21}}) {
        engine::Application fresh;
        fresh.scenes().Register("Consent", [](engine::Application& a) { ConsentScene::Build(a); });
        fresh.scenes().Register(kNext, [](engine::Application&) {});
        fresh.web().settings().replyDelaySeconds = 1000.0;  // the reply never comes in time
        fresh.web().SetTransport([](const engine::WebCall&) {
            return engine::WebResult{engine::WebResult::Outcome::Success, 200, "{}", "", nullptr};
        });
        fresh.scenes().LoadScene("Consent");
        fresh.RunFrame(0.0);
        fresh.RunFrame(c.dt);  // Start: the flow begins and the GET goes out
        int frames = 0;
        // The cap of 100 frames makes a step that never comes end in a wrong count instead of a
        // hang.
        while (sdk::SimulatedConsentSdk::Of(fresh).updates() == 0 && frames < 100) {
            fresh.RunFrame(c.dt);
            ++frames;
        }
        EXPECT_EQ(frames, c.framesBeforeTheConsentStep) << "dt " << c.dt;
    }
}

struct SettingsCase {
    long status;
    const char* body;
    bool grabbed;
    bool normalStyle;
    const char* privacyLink;
};

TEST_F(ConsentsManagerTest, TheSettingsReplyIsAppliedOnlyWhenItIsARecord) {
    // Kept as a string of its own because the table below stores pointers into it.
    const std::string maker = CustomGdprPopUpSettings::kMakerPrivacyPolicyLink;
    // A reply is taken or dropped as a whole: a wrong type in one field, as in the row with "no",
    // means no record. An empty object is a record of defaults. A refused or empty link does not
    // drop the record; the maker's own link stays in use.
    const SettingsCase cases[] = {
        {404, "{}", false, true, maker.c_str()},
        {200, "null", false, true, maker.c_str()},
        {200, "[]", false, true, maker.c_str()},
        {200, "garbage", false, true, maker.c_str()},
        {200, "{\"useNormalStylePopUp\":\"no\"}", false, true, maker.c_str()},
        {200, "{}", true, true, maker.c_str()},
        {200, "{\"useNormalStylePopUp\":false}", true, false, maker.c_str()},
        {200, "{\"privacyPolicyLink\":\"javascript:x\"}", true, true, maker.c_str()},
        {200, "{\"privacyPolicyLink\":\"\"}", true, true, maker.c_str()},
        {200, "{\"privacyPolicyLink\":\"https://privacy.example/p\"}", true, true,
         "https://privacy.example/p"},
    };
    for (const SettingsCase& c : cases) {
        engine::Application fresh;
        fresh.scenes().Register("Consent", [](engine::Application& a) { ConsentScene::Build(a); });
        fresh.scenes().Register(kNext, [](engine::Application&) {});
        const engine::WebResult result{c.status == 200 ? engine::WebResult::Outcome::Success
                                                       : engine::WebResult::Outcome::HttpError,
                                       c.status, c.body, "", nullptr};
        fresh.web().SetTransport([result](const engine::WebCall&) { return result; });
        fresh.scenes().LoadScene("Consent");
        // 15 frames of 0.5 s make 7.5 s, so even a row that waits the full time reaches the next
        // scene.
        for (int i = 0; i < 15; ++i) fresh.RunFrame(0.5);  // past the 5 s wait
        ConsentsManager* manager = ConsentsManager::Instance(fresh);
        ASSERT_NE(manager, nullptr);
        EXPECT_EQ(manager->RemoteGdprDataGrabbed(), c.grabbed) << c.body;
        EXPECT_EQ(manager->GrabbedGdprSettings().has_value(), c.grabbed) << c.body;
        // The style is compared just for accepted replies; in the other rows normalStyle has no
        // effect.
        if (manager->GrabbedGdprSettings()) {
            EXPECT_EQ(manager->GrabbedGdprSettings()->useNormalStylePopUp, c.normalStyle) << c.body;
        }
        EXPECT_EQ(ConsentsManager::DevPrivacyPolicyLink(fresh), c.privacyLink) << c.body;
        EXPECT_EQ(fresh.scenes().GetActiveScene().name, kNext) << c.body;
    }
}

TEST_F(ConsentsManagerTest, ALateReplyStillRestylesAPopUpAskedForAfterIt) {
    Answer(200, "{\"useNormalStylePopUp\":false,\"forceAcceptPopupToContinue\":false}");
    // Later than the consent step's answer, which lands in the frame after the 5 s wait ends.
    app.web().settings().replyDelaySeconds = 7.0;
    Boot();
    ASSERT_GT(RunUntilNextScene(0.5), 0);
    EXPECT_FALSE(consents().RemoteGdprDataGrabbed());
    // Four frames add 2 s, which takes the clock past the 7 s delay. The reply is still stored
    // although the flow has moved on, and the pop-up takes its style from the record when it is
    // asked for.
    for (int i = 0; i < 4; ++i) app.RunFrame(0.5);
    ASSERT_TRUE(consents().RemoteGdprDataGrabbed());
    int calls = 0;
    consents().ShowCustomGdprPopUpBeforeCmp([&calls] { ++calls; });
    EXPECT_NE(app.Find("ConsentRoot/GdprPopUpCanvas/SdkStylePanel"), nullptr);
    EXPECT_EQ(app.Find("ConsentRoot/GdprPopUpCanvas/NormalStylePanel"), nullptr);
    // Acceptance is not forced: continue is usable at once.
    EXPECT_TRUE(
        Widget<engine::Button>("ConsentRoot/GdprPopUpCanvas/SdkStylePanel/PlayNowBtn").Click());
    EXPECT_EQ(calls, 1);
}

// The pop-up, asked for directly: style x forced acceptance x what the player taps.
struct PopUpCase {
    const char* record;
    int taps;          // taps on the accept toggle before trying to continue
    bool canContinue;  // the continue button is interactable
};

TEST_F(ConsentsManagerTest, PopUpMatrix) {
    // Each tap flips the acceptance, so an odd number leaves it given. Forced acceptance lets the
    // player continue only then; with forceAcceptPopupToContinue false the taps make no
    // difference.
    const PopUpCase cases[] = {
        {"{}", 0, false},
        {"{}", 1, true},
        {"{}", 2, false},
        {"{\"forceAcceptPopupToContinue\":false}", 0, true},
        {"{\"forceAcceptPopupToContinue\":false}", 2, true},
        {"{\"useNormalStylePopUp\":false}", 0, false},
        {"{\"useNormalStylePopUp\":false}", 1, true},
        {"{\"useNormalStylePopUp\":false}", 2, false},
        {"{\"useNormalStylePopUp\":false,\"forceAcceptPopupToContinue\":false}", 2, true},
    };
    for (const PopUpCase& c : cases) {
        engine::Application fresh;
        fresh.scenes().Register("Consent", [](engine::Application& a) { ConsentScene::Build(a); });
        fresh.scenes().Register(kNext, [](engine::Application&) {});
        const engine::WebResult result{engine::WebResult::Outcome::Success, 200, c.record, "",
                                       nullptr};
        fresh.web().SetTransport([result](const engine::WebCall&) { return result; });
        fresh.scenes().LoadScene("Consent");
        // The record has to be in hand after these frames, as the style is read from it below.
        for (int i = 0; i < 5; ++i) fresh.RunFrame(0.02);
        ConsentsManager& manager = *ConsentsManager::Instance(fresh);
        const bool normal = manager.GrabbedGdprSettings()->useNormalStylePopUp;
        const std::string panel = std::string("ConsentRoot/GdprPopUpCanvas/") +
                                  (normal ? "NormalStylePanel" : "SdkStylePanel");
        int calls = 0;
        manager.ShowCustomGdprPopUpBeforeCmp([&calls] { ++calls; });
        ASSERT_NE(fresh.Find(panel), nullptr) << c.record;
        EXPECT_EQ(sdk::SimulatedAnalytics::Of(fresh)->Count("event \"GDPR_MyPopUp_SHOWN\""), 1);
        // The two styles name the toggle differently and also take the disabled label colour from
        // different places: the normal one from a constant, the other from a field of the manager.
        auto& toggle = *fresh.Find(panel + (normal ? "/IAcceptBtn" : "/ConsentBtn"))
                            ->GetComponent<engine::Button>();
        for (int t = 0; t < c.taps; ++t) EXPECT_TRUE(toggle.Click());
        auto& playNow = *fresh.Find(panel + "/PlayNowBtn")->GetComponent<engine::Button>();
        auto& label = *fresh.Find(panel + "/PlayNowBtn/PlayNowText")->GetComponent<engine::Text>();
        EXPECT_EQ(playNow.interactable(), c.canContinue) << c.record << " taps " << c.taps;
        const engine::Color disabledLabel =
            normal ? ConsentsManager::kPlayNowDisabledTextColor : manager._greyTextColor;
        // Fails both when a blocked button looks usable and when a usable one looks blocked.
        EXPECT_EQ(label.color() == disabledLabel, !c.canContinue) << c.record << " " << c.taps;
        if (normal) {
            // The checkmark follows the taps and not canContinue: with acceptance not forced, two
            // taps leave no mark and the player can still continue.
            EXPECT_EQ(fresh.Find(panel + "/IAcceptBtn/Checkmark") != nullptr, c.taps % 2 == 1);
        }
        // Click returns false on a button that is not interactable, so in the blocked rows no
        // callback runs, no accepted event is sent and the pop-up stays open.
        EXPECT_EQ(playNow.Click(), c.canContinue);
        EXPECT_EQ(calls, c.canContinue ? 1 : 0);
        EXPECT_EQ(sdk::SimulatedAnalytics::Of(fresh)->Count("event \"GDPR_MyPopUp_Accepted\""),
                  c.canContinue ? 1 : 0);
        EXPECT_EQ(fresh.Find("ConsentRoot/GdprPopUpCanvas") != nullptr, !c.canContinue);
    }
}

TEST_F(ConsentsManagerTest, ASecondRequestWhileOpenKeepsOnlyTheNewCallback) {
    app.settings().SetReachable(false);
    Boot();
    RunUntilNextScene();
    int first = 0;
    int second = 0;
    consents().ShowCustomGdprPopUpBeforeCmp([&first] { ++first; });
    consents().ShowCustomGdprPopUpBeforeCmp([&second] { ++second; });
    // No record in hand: the defaults, so the normal style with acceptance forced.
    ASSERT_TRUE(
        Widget<engine::Button>("ConsentRoot/GdprPopUpCanvas/NormalStylePanel/IAcceptBtn").Click());
    ASSERT_TRUE(
        Widget<engine::Button>("ConsentRoot/GdprPopUpCanvas/NormalStylePanel/PlayNowBtn").Click());
    // The second request replaces the stored callback, so the first caller gets no answer.
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(ConsentsManagerTest, TheSwitchedOffPopUpCallsBackAtOnce) {
    Answer(200, "{\"showCustomPopupUIBeforeCmp\":false}");
    Boot();
    RunUntilNextScene();
    int calls = 0;
    consents().ShowCustomGdprPopUpBeforeCmp([&calls] { ++calls; });
    // The callback has run before the call returns, with no frame in between and no pop-up built.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(app.Find("ConsentRoot/GdprPopUpCanvas"), nullptr);
}

TEST_F(ConsentsManagerTest, TheConsentFormStepAnswersEveryWaitingRequestOnceAndTheMenuLoads) {
    // A second request (the ads manager's own, from a saved app-open switch) comes before the
    // first answer; with one shared slot the first scene would wait for ever.
    app.prefs().SetInt(DirectAdsManager::kAppOpenRegisteredPrefKey, 1);
    sdk::SimulatedConsentSdk& consent = sdk::SimulatedConsentSdk::Of(app);
    consent.SetRequired(true);
    // Hold keeps the updates unanswered, so both requests are waiting together before either gets
    // its answer.
    consent.SetUpdateMode(sdk::SimulatedConsentSdk::UpdateMode::Hold);
    Answer(200, "{}");
    Boot();
    // 400 frames of 0.02 s allow up to 8 s; the loop ends as soon as both requests are held.
    for (int i = 0; i < 400 && consent.heldUpdates() < 2; ++i) app.RunFrame(0.02);
    ASSERT_EQ(consent.heldUpdates(), 2u);
    // Switching the mode is what answers the held updates; the pop-up is expected two frames
    // later.
    consent.SetUpdateMode(sdk::SimulatedConsentSdk::UpdateMode::Ok);
    app.RunFrame(0.02);  // the dispatcher runs the form step
    app.RunFrame(0.02);
    const std::string panel = "ConsentRoot/GdprPopUpCanvas/NormalStylePanel";
    ASSERT_NE(app.Find(panel), nullptr);
    ASSERT_TRUE(Widget<engine::Button>(panel + "/IAcceptBtn").Click());
    ASSERT_TRUE(Widget<engine::Button>(panel + "/PlayNowBtn").Click());
    EXPECT_GT(RunUntilNextScene(), 0);
    // Two requests were answered, yet the form is shown once, and so is the pop-up.
    EXPECT_EQ(consent.formsShown(), 1);
    EXPECT_EQ(app.prefs().GetInt(DirectAdsManager::kPlayerIsInEeaPrefKey), 1);
    EXPECT_EQ(Events("event \"GDPR_MyPopUp_SHOWN\""), 1);
    // The network reports its start-up a moment later, from its own thread.
    for (int i = 0; i < 100 && !DirectAdsManager::Instance(app)->isSdkInitialized(); ++i)
        app.RunFrame(0.02);
    EXPECT_TRUE(DirectAdsManager::Instance(app)->isSdkInitialized());
}

}  // namespace
}  // namespace wendrimar
