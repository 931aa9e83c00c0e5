#include "publishing/servers_synchronization_manager.h"

#include <gtest/gtest.h>

#include "engine/files/preferences.h"
#include "engine/objects/application.h"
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
    void RunUntil(double realSeconds) {
        while (app.time().unscaledTime + 1e-9 < realSeconds) app.RunFrame(0.1);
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
    w.RunUntil(120.05);  // the check at exactly 120 s is not past the minimum
    EXPECT_FALSE(w.popUp->activeSelf());
    w.RunUntil(130.5);
    EXPECT_TRUE(w.popUp->activeSelf());
    EXPECT_EQ(w.app.timeScale(), 0.0f);
    w.app.settings().SetReachable(true);
    w.RunUntil(131.6);  // seen at the next half-second check, closed after its wait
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
