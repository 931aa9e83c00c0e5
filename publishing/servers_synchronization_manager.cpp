/*
 * Pauses the game behind a pop-up while the device is offline, once enough time has passed since
 * startup. Saved preferences, a fetched section or a failed fetch each set the switch and the
 * minimum, then call ApplyMonitoringState, which starts or stops a single polling coroutine. That
 * coroutine reads the shared fields on each pass, so new settings reach it without a restart.
 * popUpAllowed is false exactly while the pop-up is up, and it guards both showing and closing.
 */
#include "publishing/servers_synchronization_manager.h"

#include <algorithm>
#include <string>

#include "engine/files/preferences.h"
#include "engine/objects/application.h"
#include "engine/objects/application_settings.h"
#include "engine/objects/game_object.h"
#include "engine/objects/single_instance.h"
#include "sdk/sdk_services.h"
#include "shared/stored_counter.h"

namespace wendrimar {

ServersSynchronizationManager* ServersSynchronizationManager::Instance(engine::Application& app) {
    return engine::LiveInstance<ServersSynchronizationManager>(app);
}

// -----------------------------------------------------------------------------------------------
// Lifecycle

void ServersSynchronizationManager::Awake() {
    // Done before registration, so an instance that fails to register has put its pop-up away too.
    if (engine::GameObject* popUp = _serversMsgUICanvasObj.Get()) popUp->SetActive(false);
    if (!engine::RegisterInstance(*this, engine::InstancePolicy::kPersistentFirst)) return;
    monitorRoutine = {};
}

// An earlier run's choice holds until this run's document says otherwise.
void ServersSynchronizationManager::Start() {
    engine::Preferences& prefs = App().prefs();
    // Both keys are needed: switching off stores state 0 and deletes the minimum, and either one
    // alone keeps the monitor from starting here.
    if (prefs.HasKey(kMinimumKey) && prefs.HasKey(kStateKey) && prefs.GetInt(kStateKey) == 1) {
        monitoringOn = true;
        minPlaytimeToMonitor = baseMinPlaytimeToMonitor = prefs.GetFloat(kMinimumKey);
        ApplyMonitoringState();
    }
}

// -----------------------------------------------------------------------------------------------
// Handlers

void ServersSynchronizationManager::AfterMetadataGrabbing(const ServersSyncMetaData& section) {
    monitoringOn = section.InternetMonitoringSystemIsON;
    minPlaytimeToMonitor = baseMinPlaytimeToMonitor = section.MinimumPlaytimeToStartMonitoring;
    engine::Preferences& prefs = App().prefs();
    prefs.SetInt(kStateKey, monitoringOn ? 1 : 0);
    // When the section is off, the minimum is not saved; ApplyMonitoringState deletes any older
    // one.
    if (monitoringOn) prefs.SetFloat(kMinimumKey, section.MinimumPlaytimeToStartMonitoring);
    ApplyMonitoringState();
}

// The failure is not kept: the next run starts from the saved state again.
void ServersSynchronizationManager::OnMetaDataGrabFail(bool useSavedValue) {
    // A failed fetch turns monitoring on even if the saved state was off. With no usable saved
    // minimum, the limit is kFailedFetchMinimum, 70.
    monitoringOn = true;
    engine::Preferences& prefs = App().prefs();
    const float value = useSavedValue && prefs.HasKey(kMinimumKey) ? prefs.GetFloat(kMinimumKey)
                                                                   : kFailedFetchMinimum;
    baseMinPlaytimeToMonitor = minPlaytimeToMonitor = value;
    ApplyMonitoringState();
}

// -----------------------------------------------------------------------------------------------
// Steps

void ServersSynchronizationManager::ApplyMonitoringState() {
    if (monitoringOn) {
        ScaleMinPlaytimeByShownCount();
        StartMonitorRoutine();
        return;
    }
    if (monitorRoutine) StopCoroutine(monitorRoutine);
    // StartMonitorRoutine does nothing while this handle is set, so it must be cleared for
    // monitoring to start again later.
    monitorRoutine = {};
    // The stopped routine can no longer close a pop-up that is up, so it closes here: otherwise
    // the game would stay paused with no way out.
    if (!popUpAllowed) HidePopUpAndResume();
    engine::Preferences& prefs = App().prefs();
    if (prefs.HasKey(kMinimumKey)) prefs.DeleteKey(kMinimumKey);
    if (prefs.HasKey(kShownCountKey)) prefs.DeleteKey(kShownCountKey);
    minPlaytimeToMonitor = baseMinPlaytimeToMonitor = kSwitchedOffMinimum;
    monitoringOn = false;
}

void ServersSynchronizationManager::ScaleMinPlaytimeByShownCount() {
    const int count = StoredCounter(App().prefs(), kShownCountKey).Get();
    if (count == 0) return;
    // With the default scale of 3, the divisor runs from 2 to 4. A base of 60 and a count of 2
    // give 60 / 3 = 20; a count of 9 is capped at 4 and gives 15. Dividing the base, not the
    // current minimum, keeps repeated calls from compounding.
    const int divisor = std::clamp(count + 1, 1, maxShownCountScale + 1);
    minPlaytimeToMonitor = baseMinPlaytimeToMonitor / static_cast<float>(divisor);
}

void ServersSynchronizationManager::StartMonitorRoutine() {
    if (monitorRoutine) return;
    monitorRoutine = StartCoroutine(MonitorInternetRoutine());
}

engine::Routine ServersSynchronizationManager::MonitorInternetRoutine() {
    for (;;) {
        CheckReachability();
        const bool overMinimum = App().time().realtimeSinceStartup() > minPlaytimeToMonitor;
        if (!internetReachable && overMinimum && monitoringOn) {
            // ShowNoInternetPopUp is called on every turn, but popUpAllowed makes the repeats
            // return at once, so one outage counts as one showing.
            do {
                ShowNoInternetPopUp();
                CheckReachability();
                // The wait must use real time: the pop-up sets the time scale to 0, and a scaled
                // wait would not end.
                co_await engine::WaitForSecondsRealtime(kPopUpCheckSeconds);
            } while (!internetReachable && monitoringOn);
            continue;  // the connection is back: the next pass closes the pop-up at once
        }
        // A pop-up is still up from an earlier pass, so this pass closes it and reports the return
        // once.
        if (!popUpAllowed) {
            HidePopUpAndResume();
            SendMonitorEvent("Player_Activated_Internet");
        }
        co_await engine::WaitForSecondsRealtime(kCheckSeconds);
    }
}

void ServersSynchronizationManager::ShowNoInternetPopUp() {
    if (!popUpAllowed) return;
    popUpAllowed = false;
    App().SetTimeScale(0.0f);
    if (engine::GameObject* popUp = _serversMsgUICanvasObj.Get()) popUp->SetActive(true);
    engine::Preferences& prefs = App().prefs();
    if (prefs.HasKey(kShownCountKey)) {
        StoredCounter(prefs, kShownCountKey).Add(1);
        ScaleMinPlaytimeByShownCount();
    } else {
        // The first showing only stores the count and leaves the current minimum as it is; later
        // showings rescale it immediately.
        prefs.SetInt(kShownCountKey, 1);
    }
    SendMonitorEvent("Pop_Up_Shown");
}

void ServersSynchronizationManager::HidePopUpAndResume() {
    if (engine::GameObject* popUp = _serversMsgUICanvasObj.Get()) popUp->SetActive(false);
    // Sets normal speed outright; the scale in force before the pause is not remembered.
    App().SetTimeScale(1.0f);
    popUpAllowed = true;
}

void ServersSynchronizationManager::SendMonitorEvent(const char* value) {
    sdk::SdkServices::Of(App()).eventAnalytics->CustomEvent("Internet_Monitor", std::string(value));
}

void ServersSynchronizationManager::CheckReachability() {
    internetReachable = App().settings().IsReachable();
}

}  // namespace wendrimar
