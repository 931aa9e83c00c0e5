#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/files/file_store.h"
#include "engine/files/preferences.h"
#include "engine/objects/application.h"
#include "engine/objects/game_object.h"
#include "engine/objects/scene_manager.h"
#include "gameplay/gameplay_manager.h"
#include "gameplay/light_power.h"
#include "gameplay/music_and_horror_effects.h"
#include "gameplay/progress_save_data.h"
#include "gameplay/room_manager.h"
#include "interaction/rotating_door.h"
#include "sdk/simulated_analytics.h"
#include "sdk/simulated_mediation_sdk.h"
#include "shared/mobile_rig_btns_refs.h"
#include "startup/mediation_ads_manager.h"
#include "support/frames.h"
#include "support/run_test_scene.h"

namespace wendrimar::testing {

inline constexpr double kFrame = 0.02;  // one fixed step per frame
inline constexpr const char* kProgressFile = ProgressSaveData::kFileName;

// One application with the small hotel registered; the gameplay scene is loaded on demand.
struct RunWorld {
    engine::Application app;

    explicit RunWorld(int roomCount = 12) { RunTestScene::Register(app, roomCount); }

    // Requests the gameplay scene and runs until its objects have started.
    void LoadGameplay() {
        app.scenes().LoadScene(RunTestScene::kGameplayScene);
        Frames(2);
    }
    void Frames(int count) {
        RunFrames(app, count, kFrame);
    }
    // Runs frames until this much more real time has passed.
    void RunFor(double seconds) {
        RunForRealTime(app, seconds, kFrame);
    }
    // Runs frames until the active scene changes (a load was applied), at most `limit` frames.
    bool RunUntilSceneChanges(int limit = 2000) {
        const int handle = app.scenes().GetActiveScene().handle;
        for (int i = 0; i < limit; ++i) {
            app.RunFrame(kFrame);
            if (app.scenes().GetActiveScene().handle != handle) {
                Frames(1);  // the new scene's objects start
                return true;
            }
        }
        return false;
    }

    GameplayManager& manager() { return *RunTestScene::Manager(app); }
    MobileRigBtnsRefs& hud() { return *manager()._mobileRigBtnsRefs; }
    engine::Transform& player() { return *manager().PlayerTR(); }
    RoomManager* room(int number) { return RunTestScene::Room(app, number); }
    bool RoomShown(int number) {
        RoomManager* r = room(number);
        return r != nullptr && r->gameObject().activeSelf();
    }
    bool ExitDoorLocked(int number) {
        RoomManager* r = room(number);
        return r != nullptr && r->RoomExitDoor() && r->RoomExitDoor().As<RotatingDoor>()->DoorIsLocked();
    }
    engine::Preferences& prefs() { return app.prefs(); }
    sdk::SimulatedAnalytics& analytics() { return *sdk::SimulatedAnalytics::Of(app); }
    GameplayManagerStatics& statics() { return GameplayManager::Statics(app); }

    void WriteProgress(const ProgressSaveData& data) {
        app.files().WriteText(kProgressFile, data.ToText());
    }
    std::optional<ProgressSaveData> ReadProgress() {
        return ProgressSaveData::Load(app, kProgressFile);
    }
    bool ProgressFileExists() { return app.files().Exists(kProgressFile); }

    // The trace texts of one kind, in order.
    std::vector<std::string> Traced(const std::string& kind) const {
        std::vector<std::string> texts;
        for (const auto& event : app.trace().EventsOfKind(kind)) texts.push_back(event.text);
        return texts;
    }
    int CountTraced(const std::string& kind, const std::string& text) const {
        int count = 0;
        for (const auto& event : app.trace().EventsOfKind(kind)) count += event.text == text;
        return count;
    }
};

// A save with rooms 1..last, each at its own spot, and the checkpoint given.
inline ProgressSaveData SaveUpTo(int last, int checkpoint = 0) {
    ProgressSaveData data;
    for (int room = 1; room <= last; ++room) {
        data.savedRooms.push_back(room);
        data.savedPositions.emplace_back(1.0f, 0.0f, 10.0f * static_cast<float>(room));
    }
    data.lastRotationY = 90.0f;
    data.checkpointRoom = checkpoint;
    if (checkpoint != 0) {
        data.checkpointPosition = SerializableVector3(2.0f, 0.0f, 10.0f * checkpoint);
        data.checkpointRotationY = 180.0f;
    }
    return data;
}

// The simulated mediation SDK and a started ads manager, with instant loads.
struct Ads {
    sdk::SimulatedMediationSdk& sdk;
    MediationAdsManager& manager;

    explicit Ads(RunWorld& world, bool rewardedFill = true)
        : sdk(sdk::SimulatedMediationSdk::Install(world.app)),
          manager(world.app.CreateGameObject("MediationAdsManager")
                      .AddComponent<MediationAdsManager>()) {
        sdk.SetFill(sdk::AdUnit::RewardedVideo, rewardedFill);
        sdk.SetInitDelay(0.0);
        sdk.SetLoadDelay(0.0);
        sdk.SetAdDuration(2.0);
        sdk.SetEarlyCloseAfter(1.0);
        manager.SetInterstitialsCooldown(0.0f);
        manager.InitMediationAds();
        world.Frames(3);
    }
};

}  // namespace wendrimar::testing
