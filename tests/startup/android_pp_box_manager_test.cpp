#include "startup/android_pp_box_manager.h"

#include <gtest/gtest.h>

#include "engine/files/preferences.h"
#include "engine/objects/application_settings.h"
#include "startup/privacy_menu_world.h"

namespace wendrimar {
namespace {

using testing::PrivacyMenuWorld;

// The notice comes once per installation: the caller waits for the answer the first time and
// goes on at once after that. Any answer counts, and the game runs again at full speed whatever
// the time scale stood at.
TEST(AndroidPPBoxManagerTest, ShownOnceThenTheCallerGoesOnAtOnce) {
    for (const char* answer : {"AgreeBtn", "DisagreeBtn"}) {
        for (float scaleBefore : {0.0f, 1.0f, 0.5f}) {
            PrivacyMenuWorld world;
            world.Open();
            EXPECT_FALSE(world.ui.IsShown(PrivacyMenuWorld::kNoticeBox));
            AndroidPPBoxManager& box = *AndroidPPBoxManager::Instance(world.app);
            int goneOn = 0;
            world.app.SetTimeScale(scaleBefore);
            box.ShowPpNoticeMessage([&goneOn] { ++goneOn; });
            EXPECT_TRUE(world.ui.IsShown(PrivacyMenuWorld::kNoticeBox));
            EXPECT_EQ(goneOn, 0);

            ASSERT_EQ(world.ui.Click(std::string(PrivacyMenuWorld::kNoticeBox) + "/" + answer),
                      engine::UiDriver::Result::Ok);
            EXPECT_FALSE(world.ui.IsShown(PrivacyMenuWorld::kNoticeBox)) << answer;
            EXPECT_EQ(world.app.timeScale(), 1.0f) << answer << " from " << scaleBefore;
            EXPECT_EQ(goneOn, 1) << answer;
            EXPECT_EQ(world.app.prefs().GetInt(AndroidPPBoxManager::kPlayerSawBoxBeforeKey, 0), 1);

            box.ShowPpNoticeMessage([&goneOn] { ++goneOn; });
            EXPECT_FALSE(world.ui.IsShown(PrivacyMenuWorld::kNoticeBox)) << answer;
            EXPECT_EQ(goneOn, 2) << answer;
            box.ShowPpNoticeMessage(nullptr);  // no caller to go on: nothing to run
            EXPECT_FALSE(world.ui.IsShown(PrivacyMenuWorld::kNoticeBox));
        }
    }
}

// A caller that asks again from its own callback finds the notice answered, not shown again.
TEST(AndroidPPBoxManagerTest, ACallbackAskingAgainFindsTheNoticeAnswered) {
    PrivacyMenuWorld world;
    world.Open();
    AndroidPPBoxManager& box = *AndroidPPBoxManager::Instance(world.app);
    int goneOn = 0;
    box.ShowPpNoticeMessage([&] { box.ShowPpNoticeMessage([&goneOn] { ++goneOn; }); });
    ASSERT_EQ(world.ui.Click(std::string(PrivacyMenuWorld::kNoticeBox) + "/AgreeBtn"),
              engine::UiDriver::Result::Ok);
    EXPECT_EQ(goneOn, 1);
    EXPECT_FALSE(world.ui.IsShown(PrivacyMenuWorld::kNoticeBox));
}

TEST(AndroidPPBoxManagerTest, TheLinkOpensTheMakersPrivacyPage) {
    PrivacyMenuWorld world;
    world.Open();
    AndroidPPBoxManager::Instance(world.app)->ShowPpNoticeMessage(nullptr);
    ASSERT_EQ(world.ui.Click(std::string(PrivacyMenuWorld::kNoticeBox) + "/PpLinkBtn"),
              engine::UiDriver::Result::Ok);
    ASSERT_EQ(world.app.settings().openedAddresses().size(), 1u);
    EXPECT_EQ(world.app.settings().openedAddresses()[0], AndroidPPBoxManager::PrivacyPolicyLink);
    EXPECT_TRUE(world.ui.IsShown(PrivacyMenuWorld::kNoticeBox));
}

}  // namespace
}  // namespace wendrimar
