/*
 * Checks how the metadata fetcher downloads, parses, caches and hands out its document, and how it
 * retries when that fails. The fixture runs the fetcher alone, with scripted replies in place of a
 * network, and advances game time frame by frame so that waits can be measured exactly. The later
 * tests boot a whole world instead, where consent settings and the country service decide which
 * document is asked for. Scripted replies have to be set before the request they are meant for,
 * since each is picked when its call comes in.
 */
#include "publishing/events_system_manager.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "content/consent_scene.h"
#include "engine/files/file_store.h"
#include "engine/objects/application.h"
#include "engine/objects/application_settings.h"
#include "engine/web/web_client.h"
#include "publishing/player_dawla_getter.h"
#include "publishing/remote_special_game_flags.h"
#include "publishing/remote_test_world.h"
#include "startup/consents_manager.h"
#include "startup/direct_ads_manager.h"
#include "support/frames.h"

namespace wendrimar {
namespace {

// The top-level keys of a complete document. One of the tests below leaves out a key and expects
// the fetcher to refuse the result, so a section the fetcher requires has to be listed here or the
// success tests would fail.
const char* const kSections[] = {
    "socialMetaData",       "moreGamesPromMetaData", "internetMonitorMetaData",
    "oneGamePromoMetaData", "ratingManagerMetaData", "crossPromoMetaData",
    "adsMetaData",          "appOpenAdsMetaData",    "specialGameMetaData",
};

// Builds a document in which the sections are empty objects, except for the intro video flag.
// Naming a key in skip leaves that section out, which makes an incomplete document; the default
// matches no key and so keeps them all.
std::string Document(bool intro = true, const std::string& skip = "") {
    std::string text = "{";
    for (const char* key : kSections) {
        if (key == skip) continue;
        // The text is longer than the opening brace only once a key has been written, so no comma
        // leads the list even when the first key is the one skipped.
        if (text.size() > 1) text += ",";
        text += "\"" + std::string(key) + "\":" +
                (std::string(key) == "specialGameMetaData"
                     ? std::string("{\"showIntroVideoAtStart\":") + (intro ? "true" : "false") + "}"
                     : "{}");
    }
    return text + "}";
}

// The fetcher alone on a persistent object; the transport answers from a script of replies (the
// last one repeats) and records every address asked for.
class EventsSystemManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The lock guards the address list, which this callback writes and the tests read through
        // Gets. Replies are chosen by call number, so the script must never be empty: size() - 1
        // would wrap around and the index would point past the end.
        app.web().SetTransport([this](const engine::WebCall& call) {
            std::lock_guard<std::mutex> hold(lock);
            addresses.push_back(call.url);
            // The address is already stored, so the first call gives index 0. With a script of two
            // replies, the third call gives min(2, 1) = 1 and gets the second reply again.
            const std::size_t i = std::min(addresses.size() - 1, replies.size() - 1);
            return replies[i];
        });
        // The component belongs to its game object inside app; the fixture keeps only a pointer to
        // it.
        fetcher = &app.CreateGameObject("Fetcher").AddComponent<EventsSystemManager>();
        // A frame of zero length lets the new component start up while the clock stays at 0.
        app.RunFrame(0.0);
    }
    static engine::WebResult Ok(std::string body) {
        return {engine::WebResult::Outcome::Success, 200, std::move(body), "", nullptr};
    }
    static engine::WebResult Http(long status) {
        return {engine::WebResult::Outcome::HttpError, status, "", "", nullptr};
    }
    // Runs until `seconds` of game time have passed, in frames of 0.25 s.
    void RunFor(double seconds) {
        wendrimar::testing::RunForGameTime(app, seconds, 0.25);
    }
    std::size_t Gets() {
        std::lock_guard<std::mutex> hold(lock);
        return addresses.size();
    }
    // Counts the trace entries of the metadata kind that contain the fragment. The tests use it to
    // see calls to other managers that do not exist in this small world.
    int Trace(const std::string& fragment) {
        int n = 0;
        for (const auto& e : app.trace().EventsOfKind("metadata"))
            if (e.text.find(fragment) != std::string::npos) ++n;
        return n;
    }

    engine::Application app;
    std::mutex lock;
    std::vector<std::string> addresses;
    std::vector<engine::WebResult> replies{Ok(Document())};
    EventsSystemManager* fetcher = nullptr;
};

TEST_F(EventsSystemManagerTest, ASuccessCachesTheDocumentAndHandsEverySectionOut) {
    // The flag is false here because the flags read true after a failed fetch; only a value taken
    // from the document can make the last check of this test pass.
    replies = {Ok(Document(false))};
    fetcher->StartCheckingForMetaData();
    // Two seconds cover the frame of the reply and the 1 s parse pause.
    RunFor(2.0);
    ASSERT_TRUE(fetcher->MetaDataApplied());
    EXPECT_EQ(Gets(), 1u);
    EXPECT_EQ(addresses[0], "https://publish.tolvessa.example/publish/metadata/docs/" +
                                std::string(EventsSystemManager::kMetaDataDocId) + ".json");
    EXPECT_EQ(fetcher->CacheFileName(), "gfed00hyr478gtrdf.json");
    const auto cached = app.files().ReadText(fetcher->CacheFileName());
    ASSERT_TRUE(cached);
    // The cache holds the parsed data written out again, not the body as it was received.
    EXPECT_EQ(*cached, fetcher->readAllGameMetaData()->ToCacheText());
    EXPECT_TRUE(RemoteSpecialGameFlags::Of(app).remoteDataReceived);
    EXPECT_FALSE(RemoteSpecialGameFlags::Of(app).showIntroVideoAtStart);
    // Later checks do nothing.
    fetcher->StartCheckingForMetaData();
    // Longer than both the 10 s retry wait and the 20 s delay of a postponed check, so a second
    // request from either would show up.
    RunFor(30.0);
    EXPECT_EQ(Gets(), 1u);
}

TEST_F(EventsSystemManagerTest, EightFailuresThenASuccessAppliesNearEightyOneSeconds) {
    replies = {Http(500), Http(500), Http(500), Http(500),     Http(500),
               Http(500), Http(500), Http(500), Ok(Document())};
    fetcher->StartCheckingForMetaData();
    // Short frames keep the measured time close to the sum of the waits: nine replies cost at most
    // 9 * 0.02 = 0.18 s. The 200 s limit ends the loop if the document is never applied.
    const double start = app.time().time;
    while (!fetcher->MetaDataApplied() && app.time().time - start < 200.0) app.RunFrame(0.02);
    ASSERT_TRUE(fetcher->MetaDataApplied());
    // Eight waits of 10 s and the 1 s parse pause, plus a frame per reply.
    EXPECT_NEAR(app.time().time - start, 81.0, 9 * 0.02 + 1e-6);
    EXPECT_EQ(Gets(), 9u);
    EXPECT_EQ(Trace("given up"), 0);
}

TEST_F(EventsSystemManagerTest, NineFailuresDispatchTheFailureOnceAndNoTenthGet) {
    // The one reply repeats for every request. Nine failures with eight waits of 10 s are over
    // after about 80 s, so 200 s leaves ample time for a tenth request to appear.
    replies = {Http(404)};
    fetcher->StartCheckingForMetaData();
    RunFor(200.0);
    EXPECT_EQ(Gets(), 9u);
    EXPECT_EQ(Trace("given up"), 1);
    EXPECT_EQ(Trace("CrossPromoManager.OnMetaDataGrabFail"), 1);
    EXPECT_TRUE(RemoteSpecialGameFlags::Of(app).showIntroVideoAtStart);
    EXPECT_FALSE(app.files().Exists(fetcher->CacheFileName()));
}

TEST_F(EventsSystemManagerTest, WhatIsNoDocumentFailsOneSecondAfterItArrives) {
    for (const std::string& body : {std::string("not json"), Document(true, "adsMetaData"),
                                    std::string("{\"adsMetaData\":null}")}) {
        engine::Application fresh;
        // A new application for each body starts the clock at 0 and carries over no retry count or
        // cache file. The transport keeps its own copy of the body.
        fresh.web().SetTransport([body](const engine::WebCall&) { return Ok(body); });
        auto& f = fresh.CreateGameObject("Fetcher").AddComponent<EventsSystemManager>();
        fresh.RunFrame(0.0);
        f.StartCheckingForMetaData();
        fresh.RunFrame(0.25);  // the reply arrives
        EXPECT_TRUE(f.ParsingInProgress());
        while (f.ParsingInProgress() && fresh.time().time < 5.0) fresh.RunFrame(0.25);
        // The reply comes at 0.25 s and the pause lasts 1 s, which gives 1.25 s. The 10 s wait for
        // the next attempt has not run out by then, so exactly one retry is counted.
        EXPECT_NEAR(fresh.time().time, 1.25, 1e-6) << body;
        EXPECT_EQ(f.ErrorRetries(), 1) << body;
        EXPECT_FALSE(f.MetaDataApplied());
        EXPECT_FALSE(fresh.files().Exists(f.CacheFileName())) << body;
    }
}

TEST_F(EventsSystemManagerTest, OfflineChecksRepeatAndTellTheMonitorOnceAtTheTwelfth) {
    app.settings().SetReachable(false);
    fetcher->StartCheckingForMetaData();
    // Checks run at 0, 10, ... 100 s, which makes eleven by 109 s. The twelfth falls at 110 s.
    RunFor(109.0);
    EXPECT_EQ(fetcher->OfflineChecks(), 11);
    EXPECT_EQ(Trace("useSavedValue true"), 0);
    RunFor(1.0);
    EXPECT_EQ(fetcher->OfflineChecks(), 12);
    EXPECT_EQ(Trace("useSavedValue true"), 1);
    RunFor(100.0);
    EXPECT_EQ(Trace("useSavedValue true"), 1);
    EXPECT_EQ(Gets(), 0u);
    // Online again: the next check downloads.
    app.settings().SetReachable(true);
    // The next check is at most 10 s away, and the reply and parse pause take a little over 1 s
    // more.
    RunFor(12.0);
    EXPECT_TRUE(fetcher->MetaDataApplied());
}

TEST_F(EventsSystemManagerTest, OfflineAgainBeforeADocumentTellsTheMonitorAtTheNextCheck) {
    app.settings().SetReachable(false);
    fetcher->StartCheckingForMetaData();
    RunFor(110.0);
    ASSERT_EQ(Trace("useSavedValue true"), 1);
    replies = {Http(503)};
    app.settings().SetReachable(true);
    RunFor(10.0);  // a download starts (and fails): the report is cleared
    app.settings().SetReachable(false);
    // The retry is timed from the failed reply, which can come a frame after the request, hence
    // the extra half second. One offline check is enough here; the fetcher does not wait for
    // another twelve.
    RunFor(10.5);
    EXPECT_EQ(Trace("useSavedValue true"), 2);
}

TEST_F(EventsSystemManagerTest, ACheckDuringTheParsePauseOnlyComesBackInTwentySeconds) {
    fetcher->StartCheckingForMetaData();
    app.RunFrame(0.25);
    ASSERT_TRUE(fetcher->ParsingInProgress());
    fetcher->StartCheckingForMetaData();
    EXPECT_TRUE(fetcher->IsInvoking("StartCheckingForMetaData"));
    // Runs past the parse pause and the postponed check at 20 s. That check finds the document
    // applied, so it neither downloads nor schedules itself again.
    RunFor(25.0);
    EXPECT_TRUE(fetcher->MetaDataApplied());
    EXPECT_EQ(Gets(), 1u);
    EXPECT_FALSE(fetcher->IsInvoking("StartCheckingForMetaData"));
}

TEST_F(EventsSystemManagerTest, TimeScaleZeroStallsTheRetries) {
    replies = {Http(500), Ok(Document())};
    fetcher->StartCheckingForMetaData();
    app.RunFrame(0.25);
    app.SetTimeScale(0.0f);
    // The retry wait follows game time, which stands still now. RunFor would never finish for the
    // same reason, so frames are counted instead: 400 of 0.25 s are 100 s, ten times the wait.
    for (int i = 0; i < 400; ++i) app.RunFrame(0.25);
    EXPECT_EQ(Gets(), 1u);
    app.SetTimeScale(1.0f);
    RunFor(12.0);
    EXPECT_EQ(Gets(), 2u);
    EXPECT_TRUE(fetcher->MetaDataApplied());
}

}  // namespace
}  // namespace wendrimar

namespace wendrimar {
namespace {

const std::string kMetaDataPath = "/publish/metadata/docs/";
const std::string kConsentPath =
    "/publish/consent/docs/" + std::string(ConsentsManager::kRemoteConsentDocId) + ".json";

struct CountryCase {
    const char* consentSettings;  // null: the settings are not fetched (404)
    const char* geolocation;      // the country service's reply
    std::string documentId;       // what the fetcher asks for
};

// The position of the country code in the first list picks the id at the same position in the
// second: FR is at index 1, which gives fr2. A code that is not listed, or an id that is absent or
// malformed, leads to the default document.
TEST(EventsSystemManagerCountryTest, TheCountryPicksItsOwnDocumentOnlyWhenListedAndSound) {
    const std::string fallback = EventsSystemManager::kMetaDataDocId;
    const CountryCase cases[] = {
        {R"({"customDawlasConfigs":["DE","FR"],"customDawlasLinks":["de1","fr2"]})",
         R"({"countryCode":"FR"})", "fr2"},
        {R"({"customDawlasConfigs":["DE"],"customDawlasLinks":["de1"]})", R"({"countryCode":"IT"})",
         fallback},
        {R"({"customDawlasConfigs":["DE"],"customDawlasLinks":["de1"]})", R"({"countryCode":""})",
         fallback},
        {nullptr, R"({"countryCode":"DE"})", fallback},
        {R"({"customDawlasConfigs":["DE","FR"],"customDawlasLinks":["de1"]})",
         R"({"countryCode":"FR"})", fallback},  // past the list of ids
        {R"({"customDawlasConfigs":["fr"],"customDawlasLinks":["fr1"]})", R"({"countryCode":"FR"})",
         fallback},  // exact, case-sensitive
        {R"({"customDawlasConfigs":["FR"],"customDawlasLinks":["../x"]})",
         R"({"countryCode":"FR"})", fallback},  // not letters and digits
        {R"({"customDawlasConfigs":["FR"],"customDawlasLinks":[""]})", R"({"countryCode":"FR"})",
         fallback},
    };
    for (const CountryCase& c : cases) {
        testing::RemoteTestWorld world;
        if (c.consentSettings) world.Serve(kConsentPath, c.consentSettings);
        world.Serve("/net/address.txt", "203.0.113.7");
        world.Serve("/net/geo/203.0.113.7/json/", c.geolocation);
        world.Boot();
        // Outlasts the 5 s the first scene waits when its settings are not served, so the case
        // without settings also gets as far as its request.
        world.Run(7.0);
        EventsSystemManager* fetcher = EventsSystemManager::instance(world.app);
        ASSERT_NE(fetcher, nullptr);
        // No metadata document is served in this world, so the test judges the address asked for
        // and not a result.
        EXPECT_EQ(fetcher->LastAddress(), std::string(testing::RemoteTestWorld::kOrigin) +
                                              kMetaDataPath + c.documentId + ".json")
            << (c.consentSettings ? c.consentSettings : "no settings") << " " << c.geolocation;
    }
}

struct BannerCase {
    bool bannerOn;
    int provider;
    bool wanted;
};

TEST(EventsSystemManagerCountryTest, TheDirectBannerIsWantedOnlyWhenOnAndGivenToTheDirectNetwork) {
    const BannerCase cases[] = {{true, 1, true}, {true, 0, false}, {false, 1, false}};
    for (const BannerCase& c : cases) {
        testing::RemoteTestWorld world;
        std::string document = Document();
        const std::string ads = std::string("\"adsMetaData\":{\"BannerStateIsON\":") +
                                (c.bannerOn ? "true" : "false") +
                                ",\"BannerProvider\":" + std::to_string(c.provider) + "}";
        // The 16 characters replaced are the whole empty section, key and braces included. If
        // Document wrote it differently, find would return npos and replace would throw.
        document.replace(document.find("\"adsMetaData\":{}"), 16, ads);
        world.Serve(kMetaDataPath + EventsSystemManager::kMetaDataDocId + ".json", document);
        world.Boot();
        world.Run(8.0);  // the first scene waits 5 s for its settings (none served)
        ASSERT_NE(EventsSystemManager::instance(world.app), nullptr);
        ASSERT_TRUE(EventsSystemManager::instance(world.app)->MetaDataApplied());
        EXPECT_EQ(DirectAdsManager::Instance(world.app)->isBannerWanted(), c.wanted)
            << c.bannerOn << " " << c.provider;
    }
}

TEST(EventsSystemManagerCountryTest, GivingUpLeavesTheIntroVideoOn) {
    testing::RemoteTestWorld world;  // every metadata GET is a 404
    world.Boot();
    // Waiting for the settings takes 5 s and the eight retries 80 s, so the fetcher has given up
    // well before 100 s.
    world.Run(100.0, 0.5);
    ASSERT_NE(EventsSystemManager::instance(world.app), nullptr);
    EXPECT_FALSE(RemoteSpecialGameFlags::Of(world.app).remoteDataReceived);
    EXPECT_TRUE(RemoteSpecialGameFlags::Of(world.app).showIntroVideoAtStart);
    // The counter stops at 8 although nine requests failed, because the ninth failure ends the
    // attempts and schedules no retry.
    EXPECT_EQ(EventsSystemManager::instance(world.app)->ErrorRetries(), 8);
}

}  // namespace
}  // namespace wendrimar
