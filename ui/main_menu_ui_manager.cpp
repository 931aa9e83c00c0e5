#include "ui/main_menu_ui_manager.h"

#include <string_view>

#include "engine/audio/audio_source.h"
#include "engine/files/preferences.h"
#include "engine/maths/random.h"
#include "engine/media/video_player.h"
#include "engine/objects/application.h"
#include "engine/objects/game_object.h"
#include "engine/objects/scene_manager.h"
#include "engine/objects/single_instance.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "gameplay/gameplay_manager.h"
#include "gameplay/progress_save_data.h"
#include "publishing/game_services_manager.h"
#include "publishing/remote_special_game_flags.h"
#include "shared/stored_counter.h"
#include "startup/direct_ads_manager.h"
#include "startup/mediation_ads_manager.h"
#include "ui/settings_pop_up_manager.h"

namespace wendrimar {

namespace {

constexpr float kAppOpenMinWaitSeconds = 0.21f;
constexpr float kAppOpenMaxWaitSeconds = 0.51f;
constexpr float kLoadingPanelTailSeconds = 0.5f;

// "Deaths: {0}" with the number in place of the marker.
std::string Fill(std::string_view format, int value) {
    std::string text(format);
    if (auto at = text.find("{0}"); at != std::string::npos)
        text.replace(at, 3, std::to_string(value));
    return text;
}

}  // namespace

MainMenuUIManager* MainMenuUIManager::Instance(engine::Application& app) {
    return engine::LiveInstance<MainMenuUIManager>(app);
}

// ---------------------------------------------------------------------------------------------
// Lifecycle

void MainMenuUIManager::Awake() {
    // The menu of an earlier load is gone by now, so a new menu scene's object takes over; a
    // second menu in the same scene leaves the first in charge.
    engine::RegisterInstance(*this, engine::InstancePolicy::kFirstStays);
}

void MainMenuUIManager::Start() {
    StartMainMenuFlow();
}

// ---------------------------------------------------------------------------------------------
// Menu

void MainMenuUIManager::StartMainMenuFlow() {
    if (menuFlowStarted) return;
    menuFlowStarted = true;

    SetShown(_settingsPanel, false);
    StartLoadingPanel(false);
    if (engine::Button* resume = _continueGameButton.Get())
        resume->SetInteractable(GetLastSavedRoomNumber() > 1);
    if (SettingsPopUpManager* settings = _settingsPopupManager.Get())
        settings->MakeTheDefaultChecks();

    engine::Preferences& prefs = App().prefs();
    if (engine::Text* coins = _coinsStatSpot.Get())
        coins->SetText(std::to_string(StoredCounter(prefs, GameplayManager::kCoinsKey).Get()));
    if (engine::Text* deaths = _deathStatTxtSpot.Get())
        deaths->SetText(
            Fill(kDeathsFormat, StoredCounter(prefs, GameplayManager::kDeathsKey).Get()));
    if (engine::Text* lastRoom = _lastRoomStatSpot.Get())
        lastRoom->SetText(Fill(
            kLastRoomFormat,
            StoredCounter(prefs, GameplayManager::kLastRoomKey, 0, kHotelRoomCount).Get()));

    if (engine::AudioSource* music = _bgMusicPlayer.Get())
        if (!music->isPlaying()) music->Play();
    if (_videoStuffObj) {
        SetShown(_videoStuffObj, false);
        if (engine::Button* skip = _skipCutsceneBtn.Get()) skip->gameObject().SetActive(false);
    }
    SetShown(_achievementsObj, false);
    SetShown(_scoreLeaderboardObj, false);
}

int MainMenuUIManager::GetLastSavedRoomNumber() {
    // A file that cannot be read, does not parse or could not have been written by the game
    // counts as none: there is nothing to continue, and the menu carries on.
    std::optional<ProgressSaveData> saved = ProgressSaveData::Load(App(), progressFileName);
    if (!saved || saved->savedRooms.empty()) return 0;
    return saved->savedRooms.back();
}

void MainMenuUIManager::DeletePlayerProgressFile() {
    ProgressSaveData::Delete(App(), progressFileName);
}

bool MainMenuUIManager::HasReachedAnyMilestone() {
    const engine::Preferences& prefs = App().prefs();
    for (const GameplayManager::Milestone& milestone : GameplayManager::kMilestones)
        if (prefs.HasKey(milestone.prefKey)) return true;
    return false;
}

// ---------------------------------------------------------------------------------------------
// Scene bindings

void MainMenuUIManager::OnNewGameBtnClicked() {
    AfterInterstitial(&MainMenuUIManager::ResetProgressAndStartNewGame);
}

void MainMenuUIManager::OnContinueGameBtnClicked() {
    AfterInterstitial(&MainMenuUIManager::ContinueGame);
}

void MainMenuUIManager::ShowSettingsBtnClicked() {
    AfterInterstitial(&MainMenuUIManager::OpenSettingsPanel);
}

void MainMenuUIManager::OnPlayerClickedLeaderBoardBtn() {
    AfterInterstitial(&MainMenuUIManager::ShowLeaderboardsUI);
}

void MainMenuUIManager::OnPlayerClickedAchievementsBtn() {
    AfterInterstitial(&MainMenuUIManager::ShowAchievementsUI);
}

void MainMenuUIManager::OnSkipCutSceneIntroBtn() {
    StopRoutineIfRunning(loadGameplayRoutine);
    if (engine::VideoPlayer* video = _videoPlayer.Get()) video->Pause();
    if (engine::Button* skip = _skipCutsceneBtn.Get()) skip->gameObject().SetActive(false);
    SetShown(_loadingPanel, true);
    App().scenes().LoadScene(kGameplaySceneName);
}

void MainMenuUIManager::OnBtnClickedUISFX() {
    if (engine::AudioSource* click = _btnClickSFXPlayer.Get()) click->Play();
}

// ---------------------------------------------------------------------------------------------
// Interstitial callbacks

void MainMenuUIManager::ResetProgressAndStartNewGame() {
    // A load is under way already: nothing is reset, so a second tap cannot wipe a continue.
    if (loadGameplayRoutine) return;
    DeletePlayerProgressFile();
    engine::Preferences& prefs = App().prefs();
    prefs.SetInt(GameplayManager::kCoinsKey, 0);
    prefs.SetInt(GameplayManager::kDeathsKey, 0);
    prefs.SetInt(GameplayManager::kLastRoomKey, 0);
    prefs.SetFloat(GameplayManager::kTotalPlaytimeKey, 0.0f);
    loadGameplayRoutine = StartCoroutine(LoadGameplay(true));
}

void MainMenuUIManager::ContinueGame() {
    if (loadGameplayRoutine) return;
    loadGameplayRoutine = StartCoroutine(LoadGameplay(false));
}

void MainMenuUIManager::OpenSettingsPanel() {
    if (engine::AudioSource* click = _btnClickSFXPlayer.Get()) click->Play();
    SetShown(_settingsPanel, true);
}

// ---------------------------------------------------------------------------------------------
// Routines

engine::Routine MainMenuUIManager::ShowLoadingPanel(bool _showUnlimitely) {
    SetShown(_loadingPanel, true);
    dotsRoutine = StartCoroutine(AnimateLoadingDots());
    const float _maxTime = _showUnlimitely ? kUnlimitedLoadingPanelSeconds : kLoadingPanelSeconds;
    float _timer = 0.0f;
    co_await engine::NextFrame();
    while (_timer < _maxTime) {
        _timer += App().time().deltaTime;
        co_await engine::NextFrame();
    }
    const float randomWait =
        randomRange ? randomRange(kAppOpenMinWaitSeconds, kAppOpenMaxWaitSeconds)
                    : App().random().Range(kAppOpenMinWaitSeconds, kAppOpenMaxWaitSeconds);
    co_await engine::WaitForSeconds(randomWait);
    if (!_showUnlimitely) GiveAppOpenAdAChance();
    co_await engine::WaitForSeconds(kLoadingPanelTailSeconds);
    StopRoutineIfRunning(dotsRoutine);
    SetShown(_loadingPanel, false);
}

engine::Routine MainMenuUIManager::AnimateLoadingDots() {
    static constexpr std::array<const char*, 4> kLabels{"Loading", "Loading.", "Loading..",
                                                        "Loading..."};
    engine::Text* label = _loadingTextSpot.Get();
    if (label != nullptr) label->SetText(kLabels[0]);
    int _pointsToAdd = 0;
    while (true) {
        co_await engine::WaitForSeconds(kLoadingDotsStepSeconds);
        // The label may be gone with its panel; the count goes on so the cycle keeps its beat.
        label = _loadingTextSpot.Get();
        if (label != nullptr && _pointsToAdd < static_cast<int>(kLabels.size()))
            label->SetText(kLabels[_pointsToAdd]);
        _pointsToAdd = _pointsToAdd + 1 >= 5 ? 0 : _pointsToAdd + 1;
    }
}

engine::Routine MainMenuUIManager::LoadGameplay(bool isItNewGame) {
    _isVideoStuffON = RemoteSpecialGameFlags::Of(App()).showIntroVideoAtStart;
    // The menu's own loading panel may still be counting down: left running, it would hide the
    // panel in the middle of the load and could put an app-open ad over it.
    StopLoadingPanelAndDots();
    StartLoadingPanel(true);

    if (_isVideoStuffON && isItNewGame) {
        co_await engine::WaitForSeconds(kIntroLeadSeconds);
        if (engine::AudioSource* music = _bgMusicPlayer.Get()) music->Pause();
        StopLoadingPanelAndDots();
        SetShown(_loadingPanel, false);
        SetShown(_videoStuffObj, true);
        if (engine::VideoPlayer* video = _videoPlayer.Get()) video->Play();
        StartCoroutine(PlayIntroSubtitles());
        if (engine::Button* skip = _skipCutsceneBtn.Get()) skip->gameObject().SetActive(true);
        co_await engine::WaitForSeconds(kIntroSeconds);

        StartLoadingPanel(true);
        if (engine::AudioSource* music = _bgMusicPlayer.Get()) music->Play();
        co_await engine::WaitForSeconds(kIntroLeadSeconds);
    } else {
        co_await engine::WaitForSeconds(kContinueLoadSeconds);
    }
    App().scenes().LoadScene(kGameplaySceneName);
}

engine::Routine MainMenuUIManager::PlayIntroSubtitles() {
    for (const SubtitleLine& line : kIntroSubtitles) {
        if (engine::Text* subtitle = _subtitleTxtSpot.Get()) subtitle->SetText(line.text);
        if (line.holdSeconds <= 0.0f) break;
        co_await engine::WaitForSeconds(line.holdSeconds);
    }
}

void MainMenuUIManager::StopRoutineIfRunning(engine::RoutineHandle routine) {
    if (routine) StopCoroutine(routine);
}

void MainMenuUIManager::StartLoadingPanel(bool showUnlimitely) {
    loadingPanelRoutine = StartCoroutine(ShowLoadingPanel(showUnlimitely));
}

// ---------------------------------------------------------------------------------------------
// Steps

void MainMenuUIManager::AfterInterstitial(void (MainMenuUIManager::*action)()) {
    engine::Ref<MainMenuUIManager> self(*this);
    auto callback = [self, action] {
        if (MainMenuUIManager* menu = self.Get()) (menu->*action)();
    };
    if (MediationAdsManager* ads = MediationAdsManager::Instance(App()))
        ads->ShowInterstitialsAds(callback);
    else
        callback();
}

// Without the game-services manager (a menu built on its own) the request is only recorded.
void MainMenuUIManager::ShowLeaderboardsUI() {
    if (GameServicesManager* services = GameServicesManager::Instance(App())) {
        services->ShowLeaderboardsUI();
        return;
    }
    App().trace().Record("services", "ShowLeaderboardsUI",
                         {{"manager", "GameServicesManager"}, {"delivered", "false"}});
}

void MainMenuUIManager::ShowAchievementsUI() {
    if (GameServicesManager* services = GameServicesManager::Instance(App())) {
        services->ShowAchievementsUI();
        return;
    }
    App().trace().Record("services", "ShowAchievementsUI",
                         {{"manager", "GameServicesManager"}, {"delivered", "false"}});
}

// The end of the menu's own loading panel is where an app-open ad may show. The direct ad
// network that serves those is not in the game yet; until it is, the panel simply closes and no
// counter changes.
// With a frequency of 0 at most one app-open ad per run; with N, one every N openings on which an
// ad is available. The counter keeps falling while none is.
void MainMenuUIManager::GiveAppOpenAdAChance() {
    DirectAdsManager* direct = DirectAdsManager::Instance(App());
    if (direct == nullptr) return;
    direct->SetAppOpenInMainMenuImpCounter(direct->AppOpenInMainMenuImpCounter() - 1);
    if (!direct->IsAppOpenAdAvailable() || direct->AppOpenInMainMenuImpCounter() > 0) return;
    const int frequency = direct->AppOpenInMainMenuFrequency();
    direct->SetAppOpenInMainMenuImpCounter(frequency);
    if (frequency != 0 || !direct->AppOpenAdShownAtStartUp) {
        direct->AppOpenAdShownAtStartUp = true;
        direct->ShowAppOpenAd();
    }
}

void MainMenuUIManager::StopLoadingPanelAndDots() {
    StopRoutineIfRunning(loadingPanelRoutine);
    StopRoutineIfRunning(dotsRoutine);
}

void MainMenuUIManager::SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* go = object.Get()) go->SetActive(shown);
}

}  // namespace wendrimar
