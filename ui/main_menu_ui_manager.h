#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/objects/component.h"
#include "engine/objects/ref.h"
#include "engine/time/routine.h"

namespace engine {
class Application;
class AudioSource;
class Button;
class GameObject;
class Text;
class VideoPlayer;
}  // namespace engine

namespace wendrimar {

class SettingsPopUpManager;

// The menu scene's director. When the menu opens it shows the loading panel for a while with its
// animated dots, fills in the statistics (coins, deaths, last room) and lets the player continue
// only when a run was saved. A new game forgets the saved run, may play the intro film with its
// story lines, and loads the hotel; a continued game loads it after 5 s behind the loading panel.
// Every button first asks for an interstitial and acts in the ad's callback. One per menu scene.
class MainMenuUIManager final : public engine::Component {
public:
    static constexpr const char* kGameplaySceneName = "Gameplay";
    static constexpr const char* kDeathsFormat = "Deaths: {0}";
    static constexpr const char* kLastRoomFormat = "Last Room: {0}";
    static constexpr float kLoadingPanelSeconds = 13.0f;
    static constexpr float kUnlimitedLoadingPanelSeconds = 150.0f;
    static constexpr float kLoadingDotsStepSeconds = 0.2f;
    static constexpr float kContinueLoadSeconds = 5.0f;
    static constexpr float kIntroLeadSeconds = 2.5f;
    static constexpr float kIntroSeconds = 45.0f;
    // The story told over the intro film, each line with the wait before the next.
    struct SubtitleLine {
        const char* text;
        float holdSeconds;
    };
    static constexpr std::array<SubtitleLine, 5> kIntroSubtitles{{
        {"STORY: During a week-end, you decided to travel to a country hotel outside the city to "
         "have some rest time",
         7.0f},
        {"STORY: Everything was normal, the hotel was very quiet and peaceful. Even though you "
         "didn't meet any other visitors",
         7.0f},
        {"STORY: In the evening, when you decided to have dinner at the hotel restaurant. The "
         "lights turned off and you lost consciouness few minutes later.",
         10.0f},
        {"VILLAIN: Welcome To My Spooky Hotel, I show the dark side of this hotel to some lucky "
         "visitors like you",
         10.0f},
        {"VILLAIN: The only way to get out of here alive is to go through all the rooms maze and "
         "find the exit! Good luck!",
         0.0f},
    }};

    // --- Scene values ----------------------------------------------------------------------------
    engine::Ref<SettingsPopUpManager> _settingsPopupManager;
    engine::Ref<engine::GameObject> _loadingPanel;
    engine::Ref<engine::GameObject> _settingsPanel;
    engine::Ref<engine::Text> _loadingTextSpot;
    engine::Ref<engine::AudioSource> _btnClickSFXPlayer;
    engine::Ref<engine::AudioSource> _bgMusicPlayer;
    engine::Ref<engine::Text> _deathStatTxtSpot;
    engine::Ref<engine::Text> _lastRoomStatSpot;
    engine::Ref<engine::Text> _coinsStatSpot;
    engine::Ref<engine::Button> _continueGameButton;
    engine::Ref<engine::GameObject> _scoreLeaderboardObj;
    engine::Ref<engine::GameObject> _achievementsObj;
    bool _isVideoStuffON = false;
    engine::Ref<engine::GameObject> _videoStuffObj;
    engine::Ref<engine::VideoPlayer> _videoPlayer;
    engine::Ref<engine::Button> _skipCutsceneBtn;
    engine::Ref<engine::Text> _subtitleTxtSpot;

    // The registered menu of this application, or null when none is alive.
    static MainMenuUIManager* Instance(engine::Application& app);

    // Draws the random part of the loading panel's wait, in [min, max] seconds. The
    // application's generator unless a test puts its own in.
    using RandomRange = std::function<float(float min, float max)>;
    void SetRandomRange(RandomRange range) { randomRange = std::move(range); }

    // --- Lifecycle -------------------------------------------------------------------------------
    void Awake() override;
    void Start() override;

    // --- Menu ------------------------------------------------------------------------------------
    // Sets the menu up; once per menu object, whoever calls first.
    void StartMainMenuFlow();
    int GetLastSavedRoomNumber();
    void DeletePlayerProgressFile();
    bool HasReachedAnyMilestone();
    bool MenuFlowStarted() const { return menuFlowStarted; }
    bool LoadUnderWay() const { return static_cast<bool>(loadGameplayRoutine); }

    // --- Scene bindings --------------------------------------------------------------------------
    void OnNewGameBtnClicked();
    void OnContinueGameBtnClicked();
    void ShowSettingsBtnClicked();
    void OnPlayerClickedLeaderBoardBtn();
    void OnPlayerClickedAchievementsBtn();
    void OnSkipCutSceneIntroBtn();
    void OnBtnClickedUISFX();

    // --- Interstitial callbacks ------------------------------------------------------------------
    void ResetProgressAndStartNewGame();
    void ContinueGame();
    void OpenSettingsPanel();

    // --- Routines --------------------------------------------------------------------------------
    engine::Routine ShowLoadingPanel(bool _showUnlimitely);
    engine::Routine AnimateLoadingDots();
    engine::Routine LoadGameplay(bool isItNewGame);
    engine::Routine PlayIntroSubtitles();
    void StopRoutineIfRunning(engine::RoutineHandle routine);
    void StartLoadingPanel(bool showUnlimitely);

private:
    // Asks for an interstitial and runs `action` on this menu when it is done (at once without
    // one); nothing when the menu is gone by then.
    void AfterInterstitial(void (MainMenuUIManager::*action)());
    void ShowLeaderboardsUI();
    void ShowAchievementsUI();
    void GiveAppOpenAdAChance();
    void StopLoadingPanelAndDots();
    void SetShown(const engine::Ref<engine::GameObject>& object, bool shown);

    bool menuFlowStarted = false;
    engine::RoutineHandle loadingPanelRoutine;
    engine::RoutineHandle loadGameplayRoutine;
    engine::RoutineHandle dotsRoutine;
    std::string progressFileName = "metaProgressData.json";
    RandomRange randomRange;
};

}  // namespace wendrimar
