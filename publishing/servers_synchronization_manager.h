#pragma once

#include "engine/objects/component.h"
#include "engine/objects/ref.h"
#include "engine/time/routine.h"
#include "publishing/servers_sync_meta_data.h"

namespace engine {
class Application;
class GameObject;
}  // namespace engine

namespace wendrimar {

// Watches the device's connection. Once the player has been in the application longer than a
// minimum, a lost connection pauses the game behind a full-screen no-internet pop-up, which goes
// away by itself, and the game resumes, as soon as the connection is back. The remote section
// switches it on or off and sets the minimum; the choice is kept so later runs watch from the
// start, and each showing of the pop-up shortens the minimum of later runs. A persistent single
// instance (the first one is kept).
class ServersSynchronizationManager : public engine::Component {
public:
    static constexpr const char* kStateKey = "LastRemotelySScState";
    static constexpr const char* kMinimumKey = "LastRemotelyGrabbedSScVal";
    static constexpr const char* kShownCountKey = "ServersSyncShownCountPOP";
    static constexpr float kFailedFetchMinimum = 70.0f;
    static constexpr float kSwitchedOffMinimum = 1200.0f;
    static constexpr double kCheckSeconds = 10.0;
    static constexpr double kPopUpCheckSeconds = 0.5;

    engine::Ref<engine::GameObject> _serversMsgUICanvasObj;
    bool monitoringOn = false;
    float minPlaytimeToMonitor = 50.0f;
    float baseMinPlaytimeToMonitor = 0.0f;
    int maxShownCountScale = 3;
    bool internetReachable = false;
    bool popUpAllowed = true;
    engine::RoutineHandle monitorRoutine;

    static ServersSynchronizationManager* Instance(engine::Application& app);

    void Awake() override;
    void Start() override;

    void AfterMetadataGrabbing(const ServersSyncMetaData& section);
    void OnMetaDataGrabFail(bool useSavedValue);

private:
    void ApplyMonitoringState();
    void ScaleMinPlaytimeByShownCount();
    void StartMonitorRoutine();
    engine::Routine MonitorInternetRoutine();
    void ShowNoInternetPopUp();
    void HidePopUpAndResume();
    void SendMonitorEvent(const char* value);
    void CheckReachability();
};

}  // namespace wendrimar
