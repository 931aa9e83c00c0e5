/*
 * Checks when the menu's link buttons appear and which addresses they open. A SocialWorld builds
 * the menu from the scene's own factory; a test then hands the manager a section, or a failure,
 * and runs frames. The buttons take up the manager's state at a repeating look, every 7.5 s of
 * game time, so a test has to run past a look before it expects a change. Clicks end up in the
 * list of opened addresses kept by the application settings.
 */
#include "publishing/social_media_manager.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "content/social_systems.h"
#include "engine/objects/application.h"
#include "engine/objects/application_settings.h"
#include "engine/objects/game_object.h"
#include "engine/objects/scene_manager.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/ui_driver.h"
#include "publishing/social_media_btns.h"

namespace wendrimar {
namespace {

// The order matches the links in Section, so clicking through this list opens the addresses in
// that same order.
const char* const kButtons[] = {"MenuPanel/YoutubeBtn", "MenuPanel/DiscordBtn", "MenuPanel/TwitterBtn"};

// The menu's social manager and buttons, from the scene's own factory.
struct SocialWorld {
    explicit SocialWorld(bool withManager = true) {
        app.scenes().Register("Menu", [withManager](engine::Application& a) {
            if (withManager) SocialSystems::AddTo(a);
            SocialSystems::AddButtons(a, &a.CreateGameObject("MenuPanel").transform());
        });
        // The load is carried out by the first frame, and the second lets the new objects start.
        // Both last 0 s, so the looks still count from time 0.
        app.scenes().LoadScene("Menu");
        app.RunFrame(0.0);
        app.RunFrame(0.0);
    }
    // Counts in game time, so it would never end with the time scale at 0; the paused test counts
    // frames instead. The 1e-9 absorbs the rounding of repeated 0.1 steps, which could otherwise
    // add a frame.
    void Run(double seconds) {
        const double end = app.time().time + seconds;
        while (app.time().time + 1e-9 < end) app.RunFrame(0.1);
    }
    engine::GameObject& Object(const char* path) { return *engine::UiDriver(app).FindObject(path); }
    bool Shown(const char* path) {
        engine::GameObject& go = Object(path);
        return go.GetComponent<engine::Button>()->enabled() && go.GetComponent<engine::Image>()->enabled();
    }
    bool AnyShown() {
        for (const char* path : kButtons)
            if (Shown(path)) return true;
        return false;
    }
    // Not the opposite of AnyShown: with one button of three visible, AnyShown is true and
    // AllShown false. ButtonsFollowTheOutcome checks both to rule out a partial result.
    bool AllShown() {
        for (const char* path : kButtons)
            if (!Shown(path)) return false;
        return true;
    }
    SocialMediaManager* Manager() { return SocialMediaManager::instance(app); }
    static SocialMediaMetaData Section(bool on) {
        return {on, "https://video.example/wendrimar", "https://chat.example/invite", "https://social.example/maker"};
    }

    engine::Application app;
};

TEST(SocialMediaBtnsTest, ALateSectionShowsTheButtonsAtTheFirstLookAfterIt) {
    SocialWorld w;
    EXPECT_FALSE(w.AnyShown());
    w.Run(20.0);
    EXPECT_FALSE(w.AnyShown());
    // The look at 15 s has already passed. Running on to 22 s changes nothing, and the further
    // second crosses the look at 22.5 s.
    w.Manager()->AfterMetadataGrabbing(SocialWorld::Section(true));
    w.Run(2.0);  // the looks come at 7.5, 15 and 22.5 s
    EXPECT_FALSE(w.AnyShown());
    w.Run(1.0);
    EXPECT_TRUE(w.AllShown());
}

TEST(SocialMediaBtnsTest, ThePollingStandsStillWhileTheGameIsPaused) {
    SocialWorld w;
    w.Manager()->AfterMetadataGrabbing(SocialWorld::Section(true));
    w.app.SetTimeScale(0.0f);
    // A hundred frames of 0.1 s make 10 s of real time, longer than the 7.5 s interval, yet game
    // time stands still and no look comes.
    for (int i = 0; i < 100; ++i) w.app.RunFrame(0.1);
    EXPECT_FALSE(w.AnyShown());
    w.app.SetTimeScale(1.0f);
    w.Run(7.6);
    EXPECT_TRUE(w.AllShown());
}

struct OutcomeCase {
    const char* name;
    std::optional<bool> sectionOn;  // none: the fetch failed
    bool autoCheck;
    bool shown;
};

class SocialOutcomeTest : public ::testing::TestWithParam<OutcomeCase> {};

TEST_P(SocialOutcomeTest, ButtonsFollowTheOutcome) {
    const OutcomeCase& c = GetParam();
    SocialWorld w;
    for (const char* path : kButtons) w.Object(path).GetComponent<SocialMediaBtns>()->_activateAutoCheck = c.autoCheck;
    if (c.sectionOn)
        w.Manager()->AfterMetadataGrabbing(SocialWorld::Section(*c.sectionOn));
    else
        w.Manager()->OnMetaDataGrabFail();
    w.Run(8.0);
    EXPECT_EQ(w.AllShown(), c.shown);
    EXPECT_EQ(w.AnyShown(), c.shown);
}

INSTANTIATE_TEST_SUITE_P(Cases, SocialOutcomeTest,
                         ::testing::Values(OutcomeCase{"On", true, true, true}, OutcomeCase{"Off", false, true, false},
                                           OutcomeCase{"FetchFailed", std::nullopt, true, false},
                                           OutcomeCase{"AutoCheckOff", true, false, false}),
                         [](const ::testing::TestParamInfo<OutcomeCase>& info) { return std::string(info.param.name); });

TEST(SocialMediaBtnsTest, WithoutAManagerHiddenAtOnceAndNoPolling) {
    SocialWorld w(false);
    EXPECT_FALSE(w.AnyShown());
    for (const char* path : kButtons) EXPECT_FALSE(w.Object(path).GetComponent<SocialMediaBtns>()->IsInvoking());
}

TEST(SocialMediaBtnsTest, EachButtonOpensItsOwnLink) {
    SocialWorld w;
    w.Manager()->AfterMetadataGrabbing(SocialWorld::Section(true));
    w.Run(8.0);
    for (const char* path : kButtons) engine::UiDriver(w.app).Click(path);
    EXPECT_EQ(w.app.settings().openedAddresses(),
              (std::vector<std::string>{"https://video.example/wendrimar", "https://chat.example/invite",
                                        "https://social.example/maker"}));
}

TEST(SocialMediaManagerTest, AFailureKeepsTheLinksAndAForeignLinkOpensNothing) {
    SocialWorld w;
    SocialMediaMetaData section = SocialWorld::Section(true);
    section.TwitterProfileLink = "javascript:alert(1)";
    section.DiscordServerLink = std::nullopt;
    w.Manager()->AfterMetadataGrabbing(section);
    // The failure follows a good section: it switches the promotion off but leaves the links
    // stored. The clicks below go straight to the manager, where the missing Discord link opens
    // nothing and the Twitter link is refused and logged.
    w.Manager()->OnMetaDataGrabFail();
    EXPECT_FALSE(w.Manager()->SocialMediaPromoIsON());
    EXPECT_EQ(w.Manager()->YoutubeLink(), "https://video.example/wendrimar");
    w.Manager()->OnTwitterLinkClicked();
    w.Manager()->OnDiscordLinkClicked();
    EXPECT_TRUE(w.app.settings().openedAddresses().empty());
    EXPECT_TRUE(w.app.log().Contains("Refused to open the address \"javascript:alert(1)\""));
}

}  // namespace
}  // namespace wendrimar
