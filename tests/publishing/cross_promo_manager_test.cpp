/*
 * Checks when the cross-promotion pop-up is shown, by counting the shows a simulated package
 * records. Two things gate a show: whether the package initialised, which is settled as the
 * managers start, and a switch that the fetched settings or a failed fetch set. Some tests call
 * the manager directly; others reach it through the settings fetcher or the game-over flow and so
 * cover the wiring as well.
 */
#include "gameplay/game_over_and_revive.h"
#include "publishing/cross_promo_manager.h"

#include <gtest/gtest.h>

#include <string>

#include "content/cross_promo_analytics_systems.h"
#include "engine/objects/application.h"
#include "engine/web/web_client.h"
#include "gameplay/gameplay_manager_test_support.h"
#include "publishing/cross_promo_meta_data.h"
#include "publishing/events_system_manager.h"
#include "sdk/simulated_cross_promo.h"

namespace wendrimar {
namespace {

// The menu's kept managers from their factory, started.
struct PromoWorld {
    engine::Application app;
    explicit PromoWorld(bool initSucceeds = true) {
        // Has to come before the managers are added and the first frame runs, since the package is
        // started then and its outcome is settled.
        sdk::SimulatedCrossPromo::Of(app).SetInitSucceeds(initSucceeds);
        CrossPromoAnalyticsSystems::AddTo(app);
        app.RunFrame(0.02);
    }
    CrossPromoManager& promo() { return *CrossPromoManager::Instance(app); }
    sdk::SimulatedCrossPromo& package() { return sdk::SimulatedCrossPromo::Of(app); }
};

struct ShowCase {
    bool initialised;
    bool on;
    bool forced;
    // The two counters are separate: a forced show adds to forcedShown and leaves shown at 0.
    int shown;
    int forcedShown;
};

// Only a package that started and a pop-up the metadata switched on show anything; forcing picks
// the package's forced show.
TEST(CrossPromoManagerTest, ShowsOnlyWhenInitialisedAndSwitchedOn) {
    const ShowCase cases[] = {
        {false, false, false, 0, 0}, {false, false, true, 0, 0}, {false, true, false, 0, 0},
        {false, true, true, 0, 0},   {true, false, false, 0, 0}, {true, false, true, 0, 0},
        {true, true, false, 1, 0},   {true, true, true, 0, 1},
    };
    for (const ShowCase& c : cases) {
        // The rows are the 2 x 2 x 2 = 8 combinations of the three flags. Each gets a new world,
        // so the package's counters start from 0.
        PromoWorld world(c.initialised);
        CrossPromoMetaData section;
        section.crossPromoIsON = c.on;
        world.promo().AfterMetadataGrabbing(section);
        world.promo().ShowCrossPromoPopUp(c.forced);
        const std::string name = std::string(c.initialised ? "initialised" : "not initialised") +
                                 (c.on ? ", on" : ", off") + (c.forced ? ", forced" : "");
        EXPECT_EQ(world.promo().sucessfullyInitialized(), c.initialised) << name;
        EXPECT_EQ(world.package().popUpsShown(), c.shown) << name;
        EXPECT_EQ(world.package().popUpsForced(), c.forcedShown) << name;
    }
}

// Before the document the scene value holds; a failed fetch switches the pop-up off for good.
TEST(CrossPromoManagerTest, TheSceneValueHoldsUntilTheFetchEndsAndAFailureSwitchesItOff) {
    PromoWorld world;
    world.promo()._crossPromoSystemIsON = true;
    world.promo().ShowCrossPromoPopUp(false);
    EXPECT_EQ(world.package().popUpsShown(), 1);
    world.promo().OnMetaDataGrabFail();
    world.promo().ShowCrossPromoPopUp(false);
    world.promo().ShowCrossPromoPopUp(true);
    // The 1 is the show from before the failure; neither later call, forced or not, may add to it.
    EXPECT_EQ(world.package().popUpsShown(), 1);
    EXPECT_EQ(world.package().popUpsForced(), 0);
}

// The package starts once however often the menu is built again: a later copy removes itself.
TEST(CrossPromoManagerTest, ALaterCopyLeavesThePackageStartedOnce) {
    PromoWorld world;
    CrossPromoManager* first = &world.promo();
    CrossPromoAnalyticsSystems::AddTo(world.app);
    // The second copy gets this frame to start and remove itself; had it started the package as
    // well, initializations would be 2.
    world.app.RunFrame(0.02);
    EXPECT_EQ(&world.promo(), first);
    EXPECT_EQ(world.package().initializations(), 1);
}

// The fetcher's two outcomes reach the live manager.
TEST(CrossPromoManagerTest, TheFetchersDispatchReachesTheManager) {
    const char* const sections[] = {
        "socialMetaData",       "moreGamesPromMetaData", "internetMonitorMetaData",
        "oneGamePromoMetaData", "ratingManagerMetaData", "adsMetaData",
        "appOpenAdsMetaData",   "specialGameMetaData",
    };
    for (bool fetched : {true, false}) {
        PromoWorld world;
        // Starts at the opposite of the expected result, so a manager the fetcher did not reach
        // would fail the check in both rounds.
        world.promo()._crossPromoSystemIsON = !fetched;
        // With the eight names above this makes the nine sections the parser demands; with one
        // left out the document would be refused and the first round would fail.
        std::string document = "{\"crossPromoMetaData\":{\"crossPromoIsON\":true}";
        for (const char* key : sections) document += ",\"" + std::string(key) + "\":{}";
        document += "}";
        world.app.web().SetTransport([fetched, document](const engine::WebCall&) {
            if (fetched)
                return engine::WebResult{engine::WebResult::Outcome::Success, 200, document, "",
                                         nullptr};
            return engine::WebResult{engine::WebResult::Outcome::HttpError, 404, "", "", nullptr};
        });
        auto& fetcher = world.app.CreateGameObject("Fetcher").AddComponent<EventsSystemManager>();
        world.app.RunFrame(0.02);
        fetcher.StartCheckingForMetaData();
        // At most 1000 frames of 0.25 s, or 250 s. The failing round runs to that cap, because
        // MetaDataApplied stays false, which leaves the fetcher time to give up and report the
        // failure.
        for (int i = 0; i < 1000 && !fetcher.MetaDataApplied(); ++i) world.app.RunFrame(0.25);
        EXPECT_EQ(fetcher.MetaDataApplied(), fetched);
        EXPECT_EQ(world.promo().crossPromoSystemIsON(), fetched) << "fetched " << fetched;
    }
}

// The run manager's game over offers the pop-up, unforced, when the way out appears.
TEST(CrossPromoManagerTest, AGameOverOffersThePopUpUnforced) {
    testing::RunWorld world;
    sdk::SimulatedCrossPromo::Of(world.app).SetInitSucceeds(true);
    // Added before the gameplay scene loads, so the manager has to survive that load to be found
    // below.
    CrossPromoAnalyticsSystems::AddTo(world.app);
    world.LoadGameplay();
    CrossPromoMetaData on;
    on.crossPromoIsON = true;
    CrossPromoManager::Instance(world.app)->AfterMetadataGrabbing(on);

    world.manager().ShowPlayerGameOverUI();
    world.RunFor(GameOverAndRevive::kNoThanksDelaySeconds + 0.1);
    EXPECT_EQ(sdk::SimulatedCrossPromo::Of(world.app).popUpsShown(), 1);
    EXPECT_EQ(sdk::SimulatedCrossPromo::Of(world.app).popUpsForced(), 0);
    EXPECT_EQ(world.CountTraced("services", "ShowCrossPromoPopUp false"), 0);
}

}  // namespace
}  // namespace wendrimar
