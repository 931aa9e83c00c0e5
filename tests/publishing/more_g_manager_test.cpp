/*
 * Checks how the catalogue of promoted games fetches its list, downloads the pictures and decides
 * that its data is ready. A metadata section starts the request for the list, the answer starts
 * the picture downloads, and repeated checks then compare what has arrived with what is promoted.
 * The tests serve lists and pictures from a simulated world and measure times from the moment the
 * list was answered. Several of them make sure that names taken from a list cannot reach files
 * outside the pictures folder.
 */
#include "publishing/more_g_manager.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/diagnostics/log.h"
#include "engine/objects/application_settings.h"
#include "engine/objects/game_object.h"
#include "more_games_test_world.h"
#include "publishing/downloaded_pictures.h"

namespace wendrimar {
namespace {

using testing::MoreGamesTestWorld;

// Holds one world with one catalogue. Tests that loop over several inputs build their own world on
// each pass, so that requests, files and log lines from one input do not count for the next.
class MoreGManagerTest : public ::testing::Test {
protected:
    MoreGManager& catalogue() { return catalogue_; }

    // Runs until the list has been answered: the frame after its request.
    void GrabSection(const MoreGManagerMetaData& section = MoreGamesTestWorld::SectionOn()) {
        catalogue_.AfterMetadataGrabbing(section);
        world_.app.RunFrame(0.05);
        listAt_ = world_.Now();
    }
    // Seconds from the list's answer until the data became ready, or none within `limit`.
    std::optional<double> SecondsUntilReady(double limit = 60.0) {
        while (world_.Now() - listAt_ < limit) {
            if (catalogue_.HAS_GRABBED_DATA()) return world_.Now() - listAt_;
            world_.app.RunFrame(0.05);
        }
        return std::nullopt;
    }
    std::string File(const std::string& name) { return DownloadedPictures::FileOf(name); }
    int Warnings() const {
        int n = 0;
        for (const auto& line : world_.app.log().Lines())
            if (line.level == engine::LogLevel::Warning) ++n;
        return n;
    }

    MoreGamesTestWorld world_;
    // Created from world_, so it must stay declared after it: members are initialised in the order
    // of their declaration.
    MoreGManager& catalogue_ =
        world_.app.CreateGameObject("MoreGames").AddComponent<MoreGManager>();
    double listAt_ = 0.0;
};

TEST_F(MoreGManagerTest, ReadyAtTheFirstCheckOneSecondAfterTheListWhenEveryPictureIsIn) {
    world_.Serve(MoreGamesTestWorld::kListPath,
                 MoreGamesTestWorld::List({MoreGamesTestWorld::Entry("a.png", true, "/p/a.png"),
                                           MoreGamesTestWorld::Entry("b.png", true, "/p/b.png")}));
    world_.ServePicture("/p/a.png");
    world_.ServePicture("/p/b.png");
    GrabSection();
    EXPECT_TRUE(catalogue().IsCrossPromoON());
    std::optional<double> ready = SecondsUntilReady();
    ASSERT_TRUE(ready);
    EXPECT_NEAR(*ready, 1.0, 0.051);
    // A first check that succeeds leaves the counter at 0; it counts the checks that found
    // something still to wait for.
    EXPECT_EQ(catalogue().readyChecks, 0);
    ASSERT_EQ(catalogue().PROMOTABLE_GAMESDATA().size(), 2u);
    EXPECT_EQ(catalogue().PROMOTABLE_GAMESDATA()[1].textureFullName, "b.png");
    EXPECT_TRUE(world_.app.files().Exists(File("a.png")));
    EXPECT_TRUE(world_.app.files().Exists(File("b.png")));
}

TEST_F(MoreGManagerTest, APictureThatComesLateIsSeenAtTheNextQuarterSecondCheck) {
    world_.Serve(MoreGamesTestWorld::kListPath,
                 MoreGamesTestWorld::List({MoreGamesTestWorld::Entry("a.png", true, "/p/a.png")}));
    world_.ServePicture("/p/a.png");
    // Every answer takes 3 s: the picture, asked for when the list came, too.
    world_.app.web().settings().replyDelaySeconds = 3.0;
    // GrabSection would set the starting time after one frame, long before the delayed list is in.
    // The loop waits for the list itself, and the 3 s of the picture count from there.
    catalogue().AfterMetadataGrabbing(MoreGamesTestWorld::SectionOn());
    while (!catalogue().allGames) world_.app.RunFrame(0.05);
    listAt_ = world_.Now();
    std::optional<double> ready = SecondsUntilReady();
    ASSERT_TRUE(ready);
    EXPECT_GE(*ready, 3.0);
    // The picture may arrive just after a check, so up to 0.25 s until the next one and a frame
    // for measuring are added to its 3 s.
    EXPECT_LE(*ready, 3.0 + 0.25 + 0.051);
}

TEST_F(MoreGManagerTest, AFailedPictureKeepsTheListFromEverBeingReadyAndTheChecksStopAt51Seconds) {
    world_.Serve(
        MoreGamesTestWorld::kListPath,
        MoreGamesTestWorld::List({MoreGamesTestWorld::Entry("a.png", true, "/p/a.png"),
                                  MoreGamesTestWorld::Entry("b.png", true, "/p/gone.png")}));
    world_.ServePicture("/p/a.png");
    GrabSection();
    // The first check comes at 1 s and 200 steps of 0.25 s follow, which ends at 51 s. One check
    // is therefore still pending at 50.9 s and none is left at 51.2 s.
    world_.Run(50.9);
    EXPECT_TRUE(catalogue().IsInvoking("CheckPromotedImagesReady"));
    world_.Run(0.3);
    EXPECT_EQ(catalogue().readyChecks, 200);
    EXPECT_FALSE(catalogue().IsInvoking("CheckPromotedImagesReady"));
    EXPECT_FALSE(catalogue().HAS_GRABBED_DATA());
    // Only a.png arrived while two pictures are promoted, so the count can never match.
    EXPECT_EQ(catalogue().downloadedImages.size(), 1u);
    // Not retried.
    EXPECT_EQ(world_.TimesAsked("/p/gone.png"), 1);
}

TEST_F(MoreGManagerTest, WithNoGamePromotedTheirPicturesGoAndTheListIsReadyAtTheFirstCheck) {
    // Files left from an earlier run, when these games were still promoted.
    ASSERT_TRUE(world_.app.files().WriteText(File("a.png"), "old"));
    ASSERT_TRUE(world_.app.files().WriteText(File("b.png"), "old"));
    world_.Serve(MoreGamesTestWorld::kListPath,
                 MoreGamesTestWorld::List({MoreGamesTestWorld::Entry("a.png", false, "/p/a.png"),
                                           MoreGamesTestWorld::Entry("b.png", false, "/p/b.png")}));
    GrabSection();
    EXPECT_FALSE(world_.app.files().Exists(File("a.png")));
    EXPECT_FALSE(world_.app.files().Exists(File("b.png")));
    std::optional<double> ready = SecondsUntilReady();
    ASSERT_TRUE(ready);
    // With nothing promoted there is no picture to wait for, so the first check passes. This
    // differs from a list without entries, which the next test expects never to become ready.
    EXPECT_NEAR(*ready, 1.0, 0.051);
    EXPECT_TRUE(catalogue().PROMOTABLE_GAMESDATA().empty());
    EXPECT_EQ(world_.TimesAsked("/p/a.png") + world_.TimesAsked("/p/b.png"), 0);
}

TEST_F(MoreGManagerTest, AnEmptyListIsNeverReady) {
    world_.Serve(MoreGamesTestWorld::kListPath, MoreGamesTestWorld::List({}));
    GrabSection();
    // Goes beyond the 51 s at which the checks stop, so the data cannot become ready later either.
    EXPECT_FALSE(SecondsUntilReady(55.0));
    EXPECT_EQ(catalogue().readyChecks, 200);
}

TEST_F(MoreGManagerTest, AnExistingPictureFileIsKeptAsItIsButItsDownloadCounts) {
    ASSERT_TRUE(world_.app.files().WriteText(File("a.png"), "from an earlier run"));
    world_.Serve(MoreGamesTestWorld::kListPath,
                 MoreGamesTestWorld::List({MoreGamesTestWorld::Entry("a.png", true, "/p/a.png")}));
    world_.ServePicture("/p/a.png");
    GrabSection();
    EXPECT_TRUE(SecondsUntilReady());
    // The old text is still there although the picture was downloaded again: the download counts
    // towards being ready but does not overwrite the file.
    EXPECT_EQ(world_.app.files().ReadText(File("a.png")), "from an earlier run");
}

TEST_F(MoreGManagerTest, AListThatDoesNotParseEndsTheAttemptWithoutChecksOrRetries) {
    // In turn: no JSON at all, a number where the array belongs, a string where a flag belongs,
    // and an array in place of the outer object.
    const char* bodies[] = {
        "<html>maintenance</html>",
        "{\"allData\": 5}",
        "{\"allData\": [{\"gameState\": \"yes\", \"textureFullName\": \"a.png\"}]}",
        "[1, 2]",
    };
    for (const char* body : bodies) {
        MoreGamesTestWorld world;
        auto& catalogue = world.app.CreateGameObject("MoreGames").AddComponent<MoreGManager>();
        world.Serve(MoreGamesTestWorld::kListPath, body);
        catalogue.AfterMetadataGrabbing(MoreGamesTestWorld::SectionOn());
        // Long enough for two retries at 15 s intervals. A list that was answered but cannot be
        // read must cause none, unlike a request that failed.
        world.Run(40.0);
        EXPECT_FALSE(catalogue.allGames) << body;
        EXPECT_EQ(catalogue.readyChecks, 0) << body;
        EXPECT_FALSE(catalogue.IsInvoking()) << body;
        EXPECT_EQ(world.TimesAsked(MoreGamesTestWorld::kListPath), 1) << body;
        EXPECT_FALSE(world.app.log().Lines().empty()) << body;
    }
}

TEST_F(MoreGManagerTest, EntriesWhosePictureNameIsNoBareFileNameAreSkippedEntirely) {
    world_.Serve(
        MoreGamesTestWorld::kListPath,
        MoreGamesTestWorld::List({MoreGamesTestWorld::Entry("../x.png", true, "/p/x.png"),
                                  MoreGamesTestWorld::Entry("a/b.png", true, "/p/b.png"),
                                  MoreGamesTestWorld::Entry("", true, "/p/e.png"),
                                  MoreGamesTestWorld::Entry("../y.png", false, "/p/y.png"),
                                  MoreGamesTestWorld::Entry("ok.png", true, "/p/ok.png")}));
    for (const char* path : {"/p/x.png", "/p/b.png", "/p/e.png", "/p/ok.png"})
        world_.ServePicture(path);
    // The entry for ../y.png is not promoted, so the danger is deletion and not a download. This
    // file lies outside the pictures folder, where a step up from it could lead.
    ASSERT_TRUE(world_.app.files().WriteText("y.png", "the game's own"));
    GrabSection();
    ASSERT_TRUE(SecondsUntilReady());
    ASSERT_EQ(catalogue().PROMOTABLE_GAMESDATA().size(), 1u);
    EXPECT_EQ(catalogue().PROMOTABLE_GAMESDATA()[0].textureFullName, "ok.png");
    EXPECT_EQ(world_.Requests(), 2);  // the list and ok.png
    EXPECT_EQ(world_.app.files().ReadText("y.png"), "the game's own");
    EXPECT_EQ(world_.app.files().FilesIn(DownloadedPictures::kFolder),
              std::vector<std::string>{File("ok.png")});
    // One warning for each refused name: two that start with ../, one with a folder in it and the
    // empty one.
    EXPECT_EQ(Warnings(), 4);
}

// Whatever a document says about them, the game's own files are neither fetched over, written
// nor deleted, whether the entry is promoted or not.
TEST_F(MoreGManagerTest, TheGamesOwnFilesAreOutOfReachOfTheList) {
    const char* ownFiles[] = {"preferences.sqlite", "metaProgressData.json",
                              "gfed00hyr478gtrdf.json", "navmesh-0123456789abcdef.bin"};
    // Both values matter because they lead to different actions: a promoted entry has its picture
    // fetched and written, an unpromoted one has its file deleted.
    for (bool promoted : {true, false}) {
        MoreGamesTestWorld world;
        auto& catalogue = world.app.CreateGameObject("MoreGames").AddComponent<MoreGManager>();
        std::vector<std::string> entries;
        for (const char* name : ownFiles) {
            ASSERT_TRUE(world.app.files().WriteText(name, "keep"));
            entries.push_back(MoreGamesTestWorld::Entry(name, promoted, "/p/any.png"));
            entries.push_back(
                MoreGamesTestWorld::Entry(std::string("../") + name, promoted, "/p/any.png"));
        }
        // The picture is really available, so the zero requests expected below come from the
        // refused names and not from a missing answer.
        world.ServePicture("/p/any.png");
        world.Serve(MoreGamesTestWorld::kListPath, MoreGamesTestWorld::List(entries));
        catalogue.AfterMetadataGrabbing(MoreGamesTestWorld::SectionOn());
        world.Run(3.0);
        for (const char* name : ownFiles)
            EXPECT_EQ(world.app.files().ReadText(name), "keep") << name << " promoted " << promoted;
        EXPECT_EQ(world.TimesAsked("/p/any.png"), 0) << promoted;
        EXPECT_TRUE(world.app.files().FilesIn(DownloadedPictures::kFolder).empty()) << promoted;
        // Nothing is left of such a list.
        EXPECT_FALSE(catalogue.HAS_GRABBED_DATA()) << promoted;
    }
}

TEST_F(MoreGManagerTest, APageInsteadOfAPictureIsNotCounted) {
    world_.Serve(MoreGamesTestWorld::kListPath,
                 MoreGamesTestWorld::List({MoreGamesTestWorld::Entry("a.png", true, "/p/a.png")}));
    // The request itself succeeds, so the content has to give the page away; going by the status
    // alone would count it as a picture.
    world_.Serve("/p/a.png", "<html><body>Moved</body></html>");
    GrabSection();
    EXPECT_FALSE(SecondsUntilReady(55.0));
    EXPECT_TRUE(catalogue().downloadedImages.empty());
    EXPECT_FALSE(world_.app.files().Exists(File("a.png")));
}

TEST_F(MoreGManagerTest, OfflineOrAFailedListTriesAgainEvery15Seconds) {
    world_.app.settings().SetReachable(false);
    catalogue().AfterMetadataGrabbing(MoreGamesTestWorld::SectionOn());
    world_.Run(20.0);
    EXPECT_EQ(world_.Requests(), 0);
    world_.app.settings().SetReachable(true);
    world_.Serve(MoreGamesTestWorld::kListPath, "down", 503);
    // Tries fall at 0, 15 and 30 s. The first two happen offline and send nothing, so the request
    // at 30 s is the first one and gets the 503.
    world_.Run(10.0 + 0.1);  // the second offline retry at 30 s asks
    EXPECT_EQ(world_.TimesAsked(MoreGamesTestWorld::kListPath), 1);
    // Brings the time to 44.9 s, just short of the next try. The 0.3 s after that carry it past 45
    // s.
    world_.Run(14.8);
    EXPECT_EQ(world_.TimesAsked(MoreGamesTestWorld::kListPath), 1);
    world_.Run(0.3);
    EXPECT_EQ(world_.TimesAsked(MoreGamesTestWorld::kListPath), 2);
}

TEST_F(MoreGManagerTest, TheSectionSetsTheListNameAlwaysAndARefusedNameFetchesNothing) {
    MoreGManagerMetaData off = MoreGamesTestWorld::SectionOn("iOS-MoreGames.json");
    off.PromoteMoreGIsON = false;
    // The list name is taken over even though this section turns promotion off.
    catalogue().AfterMetadataGrabbing(off);
    EXPECT_EQ(catalogue().moreGamesListFileName, "iOS-MoreGames.json");
    EXPECT_FALSE(catalogue().IsCrossPromoON());
    for (const char* name : {"../preferences.sqlite", "a/b.json", "", "x.json?y=../z"}) {
        catalogue().AfterMetadataGrabbing(MoreGamesTestWorld::SectionOn(name));
        // Longer than the 15 s retry interval, so this also shows that a refused name is not tried
        // again later.
        world_.Run(20.0);
        EXPECT_EQ(world_.Requests(), 0) << name;
        EXPECT_FALSE(catalogue().IsInvoking()) << name;
    }
    // The sections just given asked for promotion, so this checks that it is off once the metadata
    // could not be fetched.
    catalogue().OnMetaDataGrabFail();
    EXPECT_FALSE(catalogue().IsCrossPromoON());
}

}  // namespace
}  // namespace wendrimar
