// The one-game promotion: the manager's download of the picture and the menu's widget, built by
// the menu's own factory.
#include <gtest/gtest.h>

#include <optional>

#include "engine/objects/application_settings.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/ui_driver.h"
#include "more_games_test_world.h"
#include "publishing/one_game_promo_manager.h"
#include "publishing/one_game_promo_widget.h"

namespace wendrimar {
namespace {

using testing::MoreGamesTestWorld;

constexpr const char* kPicturePath = "/promo/icon.png";
constexpr const char* kWidget = "Canvas/Menu/PromoWidget";
// Shown() looks at this child and not at the widget itself, so a widget that exists and is still
// waiting counts as hidden.
constexpr const char* kContent = "Canvas/Menu/PromoWidget/PromoContent";

// A complete section that switches the promotion on. Tests that need a different case change one
// field of the copy they get, as the foreign-scheme test does with the store link.
OneGamePromoMetaData SectionOn() {
    OneGamePromoMetaData section;
    section.PromoOneGameIsON = true;
    section.PromoIconLink = kPicturePath;
    section.TargetAppStoreLink = "market://details?id=com.example.chaptertwo";
    section.PromoTitleText = "Chapter Two";
    return section;
}

class OneGamePromoTest : public ::testing::Test {
protected:
    engine::Application& app() { return world_.app; }
    // Dereferences whatever the lookup returns, as widget() does, so the tests call BuildMenu()
    // before using either.
    OneGamePromoManager& manager() { return *OneGamePromoManager::Instance(app()); }
    OneGamePromoWidget& widget() { return *ui().FindWidget<OneGamePromoWidget>(kWidget); }
    engine::UiDriver ui() { return engine::UiDriver(app()); }
    bool Shown() { return ui().IsShown(kContent); }
    // Seconds from now until the promotion shows, or none within `limit`.
    std::optional<double> SecondsUntilShown(double limit) {
        const double from = world_.Now();
        // The check comes before the frame, so a promotion already showing gives 0. Otherwise the
        // answer can be up to one 0.05 s frame late, and one that appears in the very last frame
        // is not reported.
        while (world_.Now() - from < limit) {
            if (Shown()) return world_.Now() - from;
            app().RunFrame(0.05);
        }
        return std::nullopt;
    }

    MoreGamesTestWorld world_;
};

TEST_F(OneGamePromoTest, SwitchedOnAfterTheWidgetStartedItShowsWithinHalfASecondOfTheChecks) {
    world_.BuildMenu();
    world_.ServePicture(kPicturePath);
    // Long enough for the widget to be well into its waiting before the section arrives, so the
    // time measured below depends on its repeated checks and not on its start.
    world_.Run(10.02);
    EXPECT_FALSE(Shown());
    manager().AfterMetadataGrabbing(SectionOn());
    std::optional<double> shown = SecondsUntilShown(5.0);
    ASSERT_TRUE(shown);
    // Half a second is the longest gap between two checks; the extra 0.1 allows for two polling
    // frames.
    EXPECT_LE(*shown, 0.5 + 0.1);
    EXPECT_EQ(ui().ReadText(std::string(kContent) + "/PromoTitle"), "Chapter Two");
    // The sprite carries the manager's texture file name, which ties the displayed picture to the
    // downloaded one.
    EXPECT_EQ(ui().FindWidget<engine::Image>(std::string(kContent) + "/PromoImage")->spriteName(),
              manager().PromotedGameTextureFile());
    EXPECT_EQ(ui().FindWidget<engine::Image>(std::string(kContent) + "/PromoCTABtn")->spriteName(),
              "PromoCTA_Android");
    ASSERT_EQ(ui().Click(std::string(kContent) + "/PromoCTABtn"), engine::UiDriver::Result::Ok);
    EXPECT_EQ(app().settings().openedAddresses(),
              std::vector<std::string>{"market://details?id=com.example.chaptertwo"});
}

TEST_F(OneGamePromoTest, TwoFailedDownloadsThenASuccessShowItAfterAbout30Seconds) {
    world_.BuildMenu();
    world_.Serve(kPicturePath, "busy", 503);
    manager().AfterMetadataGrabbing(SectionOn());
    // Failed downloads are repeated 15 s apart, so by 20 s the requests at about 0 and 15 s have
    // both met the 503. The picture is served from here on, in time for the third request at about
    // 30 s.
    world_.Run(20.0);
    EXPECT_EQ(world_.TimesAsked(kPicturePath), 2);
    world_.ServePicture(kPicturePath);
    std::optional<double> shown = SecondsUntilShown(20.0);
    ASSERT_TRUE(shown);
    // The wait was measured from the 20 s mark, so 20 is added back: a picture fetched at 30 s
    // gives about 10 here. The tolerance leaves room for the frames and the widget's half-second
    // check.
    EXPECT_NEAR(20.0 + *shown, 30.0, 1.3);
    EXPECT_EQ(world_.TimesAsked(kPicturePath), 3);
}

// Bytes that are no picture fail like a lost connection: tried again 15 s later, never shown.
TEST_F(OneGamePromoTest, APictureThatDoesNotDecodeIsTriedAgainAfter15Seconds) {
    world_.BuildMenu();
    world_.Serve(kPicturePath, "<html>gone</html>");
    manager().AfterMetadataGrabbing(SectionOn());
    world_.Run(14.9);
    EXPECT_EQ(world_.TimesAsked(kPicturePath), 1);
    // The total is now 15.2 s, just past the retry, while 14.9 s was just short of it. Together
    // the two counts pin the delay from both sides.
    world_.Run(0.3);
    EXPECT_EQ(world_.TimesAsked(kPicturePath), 2);
    EXPECT_FALSE(manager().HasGrabbedTexture());
    // Bytes that fail to decode must leave no file behind either, not merely no texture in memory.
    EXPECT_FALSE(app().files().Exists(manager().PromotedGameTextureFile()));
    EXPECT_FALSE(SecondsUntilShown(5.0));
}

TEST_F(OneGamePromoTest, ATimeLimitedPromotionHidesAfter30RealSecondsEvenWhilePaused) {
    world_.BuildMenu([](engine::Application& a) {
        engine::UiDriver(a).FindWidget<OneGamePromoWidget>(kWidget)->_showForALimitedTime = true;
    });
    world_.ServePicture(kPicturePath);
    manager().AfterMetadataGrabbing(SectionOn());
    ASSERT_TRUE(SecondsUntilShown(3.0));
    // Scaled time stands still from here, so only a countdown in real time can still end the
    // showing.
    app().SetTimeScale(0.0f);
    // The showing may have begun up to one 0.05 s frame before it was noticed, and 29.95 s is
    // still under the limit. The next 0.2 s brings the total to at least 30.1 s.
    world_.Run(29.9);
    EXPECT_TRUE(Shown());
    world_.Run(0.2);
    EXPECT_FALSE(Shown());
}

TEST_F(OneGamePromoTest, AWidgetDisabledWhileWaitingNeverShowsThePromotion) {
    world_.BuildMenu();
    world_.Run(1.0);
    // Disabling drops the wait, and enabling the widget again does not start a new one, so nothing
    // is left to notice the download.
    widget().SetEnabled(false);
    EXPECT_FALSE(widget().waitRoutine);
    widget().SetEnabled(true);
    world_.ServePicture(kPicturePath);
    manager().AfterMetadataGrabbing(SectionOn());
    world_.Run(5.0);
    // Shows that the picture did arrive, so the hidden content is due to the widget and not to a
    // failed download.
    EXPECT_TRUE(manager().HasGrabbedTexture());
    EXPECT_FALSE(Shown());
}

TEST_F(OneGamePromoTest, AFailedFetchTurnsThePromotionOffAndEmptiesItsTexts) {
    world_.BuildMenu();
    // Filled in first so that the empty strings below can only come from the failure handler, not
    // from fields that were never set.
    manager()._targetAppStoreLink = "market://details?id=com.example.scene";
    manager()._promoTitleText = "From the scene";
    manager().OnMetaDataGrabFail();
    EXPECT_FALSE(manager().PromoteChapterTwoIsON());
    EXPECT_FALSE(manager().HasGrabbedTexture());
    EXPECT_EQ(manager().TargetAppStoreLink(), "");
    EXPECT_EQ(manager().PromoTitleText(), "");
    EXPECT_EQ(manager()._remoteIconLink, "");
    world_.Run(5.0);
    EXPECT_EQ(world_.Requests(), 0);
    EXPECT_FALSE(Shown());
}

// The store page comes from the downloaded document: a link that is no web address or store page
// opens nothing.
TEST_F(OneGamePromoTest, TheCallToActionOpensNoForeignScheme) {
    world_.BuildMenu();
    world_.ServePicture(kPicturePath);
    OneGamePromoMetaData section = SectionOn();
    section.TargetAppStoreLink = "javascript:location='file:///data/preferences.sqlite'";
    manager().AfterMetadataGrabbing(section);
    ASSERT_TRUE(SecondsUntilShown(3.0));
    // Ok means that the click reached the button, so the empty list below shows a refused address
    // and not a missed click.
    ASSERT_EQ(ui().Click(std::string(kContent) + "/PromoCTABtn"), engine::UiDriver::Result::Ok);
    EXPECT_TRUE(app().settings().openedAddresses().empty());
}

TEST_F(OneGamePromoTest, OnAnIPhoneTheCallToActionShowsTheIOSPicture) {
    // Set before the menu is built, because the picture is checked with no section delivered: it
    // depends on the platform alone.
    app().settings().SetPlatform(engine::RuntimePlatform::IPhonePlayer);
    world_.BuildMenu();
    EXPECT_EQ(ui().FindWidget<engine::Image>(std::string(kContent) + "/PromoCTABtn")->spriteName(),
              "PromoCTA_iOS");
}

}  // namespace
}  // namespace wendrimar
