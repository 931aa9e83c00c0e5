#include "publishing/servers_synchronization_manager.h"

#include <gtest/gtest.h>

#include "engine/files/preferences.h"
#include "engine/objects/application.h"
#include "engine/objects/application_settings.h"
#include "engine/objects/game_object.h"

namespace wendrimar {
namespace {

struct MonitorWorld {
    MonitorWorld() {
        engine::GameObject& obj = app.CreateGameObject("ServersSync");
        popUp = &app.CreateGameObject("NoInternetPopUp", &obj.transform());
        // Outside a scene build Awake runs at once, before the reference is set; the scene sets
        // it first, so the pop-up starts hidden there.
        popUp->SetActive(false);
        monitor = &obj.AddComponent<ServersSynchronizationManager>();
        monitor->_serversMsgUICanvasObj = engine::Ref<engine::GameObject>(*popUp);
        app.RunFrame(0.0);
    }
    // Frames of 1/8 s add up exactly, so the check due at a whole number of seconds runs at
    // exactly that real time.
    static constexpr double kFrame = 0.125;
    void RunUntil(double realSeconds) {
        while (app.time().unscaledTime < realSeconds) app.RunFrame(kFrame);
    }
    engine::Application app;
    engine::GameObject* popUp = nullptr;
    ServersSynchronizationManager* monitor = nullptr;
};

TEST(ServersSynchronizationManagerTest, OfflineShowsThePopUpOnlyPastTheMinimum) {
    MonitorWorld w;
    w.monitor->AfterMetadataGrabbing({true, 120.0f});
    w.app.settings().SetReachable(false);
    w.RunUntil(100.0);
    EXPECT_FALSE(w.popUp->activeSelf());
    w.RunUntil(120.0);  // the check at exactly 120 s is not past the minimum
    ASSERT_EQ(w.app.time().realtimeSinceStartup(), 120.0);
    EXPECT_FALSE(w.popUp->activeSelf());
    EXPECT_EQ(w.app.timeScale(), 1.0f);
    w.RunUntil(130.5);
    EXPECT_TRUE(w.popUp->activeSelf());
    EXPECT_EQ(w.app.timeScale(), 0.0f);
    // Back just after the check at 130.5 s: seen at 131 s, and that pass still ends with its
    // half-second wait, so the pop-up goes a whole second after the connection came back.
    w.app.settings().SetReachable(true);
    w.RunUntil(131.375);
    EXPECT_TRUE(w.popUp->activeSelf());
    w.RunUntil(131.5);
    EXPECT_FALSE(w.popUp->activeSelf());
    EXPECT_EQ(w.app.timeScale(), 1.0f);
}

TEST(ServersSynchronizationManagerTest, EarlierShowingsShortenTheMinimum) {
    MonitorWorld w;
    w.app.prefs().SetInt(ServersSynchronizationManager::kShownCountKey, 2);
    w.monitor->AfterMetadataGrabbing({true, 300.0f});
    EXPECT_FLOAT_EQ(w.monitor->minPlaytimeToMonitor, 100.0f);
}

TEST(ServersSynchronizationManagerTest, SwitchedOffWhileUpTheGameRunsAgain) {
    MonitorWorld w;
    w.monitor->OnMetaDataGrabFail(false);
    w.app.settings().SetReachable(false);
    w.RunUntil(81.0);
    ASSERT_TRUE(w.popUp->activeSelf());
    w.monitor->AfterMetadataGrabbing({false, 0.0f});
    EXPECT_FALSE(w.popUp->activeSelf());
    EXPECT_EQ(w.app.timeScale(), 1.0f);
    EXPECT_TRUE(w.monitor->popUpAllowed);
    EXPECT_FALSE(w.app.prefs().HasKey(ServersSynchronizationManager::kShownCountKey));
    EXPECT_EQ(w.app.prefs().GetInt(ServersSynchronizationManager::kStateKey), 0);
}

}  // namespace
}  // namespace wendrimar
