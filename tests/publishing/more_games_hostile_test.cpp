// Hostile documents end to end, over a real HTTP server on 127.0.0.1: names that reach for other
// files, links with foreign schemes, a page served as a picture and a server that never answers.
// Whatever they say, pictures land only in their own folder, as bare names, and nothing that
// failed counts.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <mutex>
#include <thread>

#include "engine/files/file_store.h"
#include "engine/media/picture_encoder.h"
#include "engine/objects/application.h"
#include "engine/objects/game_object.h"
#include "engine/test_http_server.h"
#include "engine/web/web_client.h"
#include "more_games_test_world.h"
#include "publishing/downloaded_pictures.h"
#include "publishing/more_g_manager.h"
#include "publishing/one_game_promo_manager.h"
#include "startup/remote_origin.h"
#include "support/frames.h"

namespace wendrimar {
namespace {

namespace fs = std::filesystem;
using testing::MoreGamesTestWorld;

// Real server and real client in one process: the constructor lays out the routes, starts the
// server, and only then points the application at it. Handlers run on the server's threads while
// the tests run on their own, so the record of requests is shared and guarded by lock_.
class MoreGamesHostileTest : public ::testing::Test {
protected:
    MoreGamesHostileTest() {
        Route("/pics/ok.png", [](httplib::Response& res) {
            res.set_content(MoreGamesTestWorld::Picture(200), "image/png");
        });
        Route("/pics/page.png", [](httplib::Response& res) {
            // The request itself succeeds, so a status check lets this answer through. Only
            // looking at the body can tell that it is no picture.
            res.set_content("<html><body>Moved</body></html>", "text/html");
        });
        Route("/pics/silent.png", [](httplib::Response& res) {
            // The sleep has to outlast the client's timeout set in the constructor: 1.5 s against
            // 0.5 s. If the two came close, the picture could arrive in time and the silent case
            // would test nothing.
            std::this_thread::sleep_for(std::chrono::milliseconds(1500));
            res.set_content(MoreGamesTestWorld::Picture(10), "image/png");
        });
        Route("/MoreGames/Android-MoreGames.json",
              [](httplib::Response& res) { res.set_content(HostileList(), "application/json"); });
        server_.Start();
        RemoteOrigin::Use(app_, server_.Url(""));
        app_.web().settings().timeoutSeconds = 0.5;
    }

    // Records the request as it comes in (a silent answer never completes), then answers.
    void Route(const std::string& path, std::function<void(httplib::Response&)> answer) {
        // The handler takes copies of path and answer because it is called long after Route has
        // returned, when references to its parameters would dangle.
        server_.server().Get(path,
                             [this, path, answer](const httplib::Request&, httplib::Response& res) {
                                 {
                                     // The inner braces release the lock before the answer starts.
                                     // Held across the silent route's sleep, it would make Asked()
                                     // and the other handlers wait 1.5 s.
                                     std::lock_guard<std::mutex> hold(lock_);
                                     asked_.push_back(path);
                                 }
                                 answer(res);
                             });
    }

    static std::string HostileList() {
        using W = MoreGamesTestWorld;
        // The first three entries differ from the good one only in their names and share its
        // picture address. A refused name that was fetched after all would therefore show up as a
        // second request for /pics/ok.png. The other four have bare names and fail on their link
        // or their answer.
        return W::List({
            W::Entry("../preferences.sqlite", true, "/pics/ok.png"),
            W::Entry("../metaProgressData.json", false, "/pics/ok.png"),
            W::Entry("sub/dir.png", true, "/pics/ok.png"),
            W::Entry("ok.png", true, "/pics/ok.png"),
            W::Entry("local.png", true, "file:///etc/passwd"),
            W::Entry("ftp.png", true, "ftp://127.0.0.1/pics/ok.png"),
            W::Entry("page.png", true, "/pics/page.png"),
            W::Entry("silent.png", true, "/pics/silent.png"),
        });
    }
    std::vector<std::string> Asked() {
        std::lock_guard<std::mutex> hold(lock_);
        return asked_;
    }
    // Every file in the data folder, relative to it.
    std::vector<std::string> DataFiles() {
        std::vector<std::string> names;
        // Walks subfolders too, so a picture written to a wrong depth is also found. Directory
        // order is unspecified, hence the sort before tests compare the whole list.
        for (const auto& entry : fs::recursive_directory_iterator(app_.files().Folder()))
            if (entry.is_regular_file())
                names.push_back(fs::relative(entry.path(), app_.files().Folder()).string());
        std::sort(names.begin(), names.end());
        return names;
    }
    void Run(double seconds) {
        wendrimar::testing::RunForRealTime(app_, seconds, 0.05);
    }

    // Before the server, whose handlers write here until it has stopped.
    std::mutex lock_;
    std::vector<std::string> asked_;
    engine::testing::TestHttpServer server_;
    // Declared last and so destroyed first: the application is gone before the server stops, and
    // the server before the record its handlers write to.
    engine::Application app_;
};

TEST_F(MoreGamesHostileTest, OnlyTheSoundEntryLandsAndTheListNeverCountsAsReady) {
    // These two files sit where the climbing names would lead: from downloaded-pictures,
    // "../preferences.sqlite" is the file in the data folder itself. Their text must come through
    // unchanged.
    ASSERT_TRUE(app_.files().WriteText("preferences.sqlite", "keep"));
    ASSERT_TRUE(app_.files().WriteText("metaProgressData.json", "keep"));
    auto& catalogue = app_.CreateGameObject("MoreGames").AddComponent<MoreGManager>();
    catalogue.AfterMetadataGrabbing(MoreGamesTestWorld::SectionOn());
    // Long enough for the catalogue to use up its 200 readiness checks. The failed pictures keep
    // it from being ready at any of them.
    Run(52.0);
    EXPECT_FALSE(catalogue.HAS_GRABBED_DATA());
    EXPECT_EQ(catalogue.readyChecks, 200);
    EXPECT_EQ(catalogue.downloadedImages.size(), 1u) << "only ok.png";
    // Eight entries less the three with a path in the name leave ok, local, ftp, page and silent.
    // A failed download does not take a game off this list; it only keeps its picture out of
    // downloadedImages.
    EXPECT_EQ(catalogue.PROMOTABLE_GAMESDATA().size(), 5u) << "the bare names";
    // Comparing the complete listing also catches leftovers, such as a file kept from page.png or
    // the unfinished silent.png.
    EXPECT_EQ(DataFiles(),
              (std::vector<std::string>{"downloaded-pictures/ok.png", "metaProgressData.json",
                                        "preferences.sqlite"}));
    EXPECT_EQ(app_.files().ReadText("preferences.sqlite"), "keep");
    EXPECT_EQ(app_.files().ReadText("metaProgressData.json"), "keep");
    // The foreign schemes never left the machine; the refused names asked for nothing.
    std::vector<std::string> asked = Asked();
    // Requests may arrive in any order, so they are sorted. Duplicates stay in, which makes the
    // comparison prove that each address was asked for exactly once.
    std::sort(asked.begin(), asked.end());
    EXPECT_EQ(asked, (std::vector<std::string>{"/MoreGames/Android-MoreGames.json", "/pics/ok.png",
                                               "/pics/page.png", "/pics/silent.png"}));
}

TEST_F(MoreGamesHostileTest, ARefusedListNameAsksTheServerForNothing) {
    auto& catalogue = app_.CreateGameObject("MoreGames").AddComponent<MoreGManager>();
    catalogue.AfterMetadataGrabbing(
        MoreGamesTestWorld::SectionOn("../MoreGames/Android-MoreGames.json"));
    Run(20.0);
    // The climbing path leads to a name the server does have a route for, so an empty record shows
    // that the name was refused before any request.
    EXPECT_TRUE(Asked().empty());
    EXPECT_FALSE(catalogue.allGames);
}

TEST_F(MoreGamesHostileTest, APromotionPictureFromASilentServerIsTriedAgainAndNeverShown) {
    auto& promo = app_.CreateGameObject("OneGamePromo").AddComponent<OneGamePromoManager>();
    OneGamePromoMetaData section;
    section.PromoOneGameIsON = true;
    section.PromoIconLink = "/pics/silent.png";
    promo.AfterMetadataGrabbing(section);
    // Stops just short of the second try, which the next Run brings: one request after 14.9 s, two
    // after 15.9 s. The handler records a request on arrival, so tries that time out are counted
    // as well.
    Run(14.9);
    EXPECT_EQ(Asked().size(), 1u) << "the first try timed out before the server answered";
    EXPECT_FALSE(promo.HasGrabbedTexture());
    Run(1.0);
    EXPECT_EQ(Asked().size(), 2u);
    EXPECT_FALSE(app_.files().Exists(promo.PromotedGameTextureFile()));
}

TEST_F(MoreGamesHostileTest, APromotionPictureLinkWithAForeignSchemeNeverLeavesTheMachine) {
    auto& promo = app_.CreateGameObject("OneGamePromo").AddComponent<OneGamePromoManager>();
    // One component takes all four sections in turn, so a refused link must not stop the next from
    // being judged. The last link has no scheme of its own but still names a host, and must not be
    // taken for a path on the game's server.
    for (const char* link : {"file:///etc/passwd", "ftp://127.0.0.1/pics/ok.png",
                             "gopher://127.0.0.1/", "//127.0.0.1/pics/ok.png"}) {
        OneGamePromoMetaData section;
        section.PromoOneGameIsON = true;
        section.PromoIconLink = link;
        promo.AfterMetadataGrabbing(section);
        Run(1.0);
        EXPECT_FALSE(promo.HasGrabbedTexture()) << link;
    }
    EXPECT_TRUE(Asked().empty());
}

}  // namespace
}  // namespace wendrimar
