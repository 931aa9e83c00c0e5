#include "startup/android_pp_box_manager.h"

#include <utility>

#include "engine/files/preferences.h"
#include "engine/objects/application.h"
#include "engine/objects/application_settings.h"
#include "engine/objects/single_instance.h"

namespace wendrimar {

AndroidPPBoxManager* AndroidPPBoxManager::Instance(engine::Application& app) {
    return engine::LiveInstance<AndroidPPBoxManager>(app);
}

void AndroidPPBoxManager::Awake() {
    engine::RegisterInstance(*this, engine::InstancePolicy::kFirstStays);
}

void AndroidPPBoxManager::Start() {
    SetNoticeShown(false);
}

void AndroidPPBoxManager::ShowPpNoticeMessage(Callback callback) {
    if (App().prefs().HasKey(kPlayerSawBoxBeforeKey)) {
        SetNoticeShown(false);
        if (callback) callback();
        return;
    }
    SetNoticeShown(true);
    afterNoticeCallback = std::move(callback);
}

void AndroidPPBoxManager::OnPpLinkBtnClick() {
    App().settings().OpenURL(PrivacyPolicyLink);
}

// The time scale goes back to 1 whether or not the caller paused the game for the notice. The
// answer is stored before the caller goes on, so a caller that asks for the notice again (or
// fails) still finds it answered.
void AndroidPPBoxManager::OnAgreeOrNotBtnClick() {
    SetNoticeShown(false);
    App().SetTimeScale(1.0f);
    App().prefs().SetInt(kPlayerSawBoxBeforeKey, 1);
    Callback callback = std::move(afterNoticeCallback);
    afterNoticeCallback = nullptr;
    if (callback) callback();
}

void AndroidPPBoxManager::SetNoticeShown(bool shown) {
    if (engine::GameObject* canvas = _ppNoticeCanvas.Get()) canvas->SetActive(shown);
}

}  // namespace wendrimar
