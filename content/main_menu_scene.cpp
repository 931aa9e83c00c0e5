#include "content/main_menu_scene.h"
#include "content/cross_promo_analytics_systems.h"
#include "content/privacy_widgets.h"
#include "content/rating_systems.h"
#include "content/social_systems.h"
#include "content/start_up_systems.h"
#include "content/publishing_systems.h"
#include "content/more_games_menu.h"

#include "content/audio_manager_template.h"
#include "content/game_mixer.h"
#include "content/settings_pop_up_template.h"
#include "content/sound_table.h"
#include "content/widgets.h"
#include "engine/audio/audio_source.h"
#include "engine/media/video_player.h"
#include "engine/objects/application.h"
#include "engine/scene/camera.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/text.h"
#include "startup/mediation_ads_manager.h"
#include "ui/main_menu_ui_manager.h"
#include "ui/settings_pop_up_manager.h"

namespace wendrimar {

namespace {

using engine::GameObject;
using engine::Ref;

// The intro film runs a little longer than the menu waits on it; the wait decides, not the film.
const engine::VideoClip kIntroClip{"Intro Story", 47.0f};

// A menu button: its action through the menu, and the click sound on every press.
engine::Button& MenuButton(engine::Application& app, engine::Transform* parent, const char* name,
                           MainMenuUIManager& menu, void (MainMenuUIManager::*action)()) {
    engine::Button& button = widgets::Button(app, parent, name);
    button.onClick.AddListener(menu, action);
    button.onClick.AddListener(menu, &MainMenuUIManager::OnBtnClickedUISFX);
    return button;
}

}  // namespace

void MainMenuScene::Build(engine::Application& app) {
    GameObject& cameraObj = app.CreateGameObject("MainMenu Camera");
    cameraObj.SetTag("MainCamera");
    cameraObj.AddComponent<engine::Camera>();

    // The managers that come with the first scenes; a copy met again later removes itself.
    GameObject& services = app.CreateGameObject("Services");
    services.AddComponent<MediationAdsManager>();
    StartUpSystems::AddTo(app);
    PublishingSystems::AddTo(app);
    MoreGamesMenu::AddManagers(app);
    CrossPromoAnalyticsSystems::AddTo(app);
    RatingSystems::AddTo(app);
    SocialSystems::AddTo(app);

    // The interface's sound service, with the mixer every scene shares. The menu plays its own
    // music and clicks through the two sources below, in the same groups, so the mute and the
    // music and effect switches reach them too.
    GameMixer::Setup(app);
    AudioManagerTemplate::Build(app);

    GameObject& managerObj = app.CreateGameObject("MainMenuManager");
    auto& menu = managerObj.AddComponent<MainMenuUIManager>();
    auto& music = managerObj.AddComponent<engine::AudioSource>();
    music.SetPlayOnAwake(false);
    music.SetLoop(true);
    music.SetClip(SoundTable::MenuMusic());
    music.SetOutputGroup(GameMixer::kMusicGroup);
    auto& click = managerObj.AddComponent<engine::AudioSource>();
    click.SetPlayOnAwake(false);
    click.SetClip(SoundTable::Click());
    click.SetOutputGroup(GameMixer::kSfxGroup);
    menu._bgMusicPlayer = Ref<engine::AudioSource>(music);
    menu._btnClickSFXPlayer = Ref<engine::AudioSource>(click);

    GameObject& canvasObj = app.CreateGameObject("MainMenuCanvas");
    canvasObj.AddComponent<engine::Canvas>();
    engine::Transform* canvas = &canvasObj.transform();

    GameObject& panel = widgets::Panel(app, canvas, "MenuPanel");
    engine::Transform* p = &panel.transform();
    MenuButton(app, p, "NewGameBtn", menu, &MainMenuUIManager::OnNewGameBtnClicked);
    engine::Button& resume =
        MenuButton(app, p, "ContinueBtn", menu, &MainMenuUIManager::OnContinueGameBtnClicked);
    MenuButton(app, p, "SettingsBtn", menu, &MainMenuUIManager::ShowSettingsBtnClicked);
    engine::Button& leaderboard =
        MenuButton(app, p, "LeaderboardBtn", menu, &MainMenuUIManager::OnPlayerClickedLeaderBoardBtn);
    engine::Button& achievements =
        MenuButton(app, p, "AchievementsBtn", menu, &MainMenuUIManager::OnPlayerClickedAchievementsBtn);
    menu._continueGameButton = Ref<engine::Button>(resume);
    menu._scoreLeaderboardObj = Ref<GameObject>(leaderboard.gameObject());
    menu._achievementsObj = Ref<GameObject>(achievements.gameObject());
    menu._coinsStatSpot = Ref<engine::Text>(widgets::Text(app, p, "CoinsText", "0"));
    menu._deathStatTxtSpot = Ref<engine::Text>(widgets::Text(app, p, "DeathsText"));
    menu._lastRoomStatSpot = Ref<engine::Text>(widgets::Text(app, p, "LastRoomText"));
    PrivacyWidgets::AddButtons(app, p);
    RatingSystems::AddRateUsButton(app, p);
    SocialSystems::AddButtons(app, p);

    MoreGamesMenu::AddWidgets(app, canvas, p);

    SettingsPopUpManager& settings = SettingsPopUpTemplate::Build(app, canvas);
    menu._settingsPopupManager = Ref<SettingsPopUpManager>(settings);
    menu._settingsPanel = Ref<GameObject>(SettingsPopUpTemplate::PanelOf(settings));

    GameObject& video = widgets::Panel(app, canvas, "VideoHolder", false);
    engine::Transform* v = &video.transform();
    auto& player = app.CreateGameObject("IntroVideo", v).AddComponent<engine::VideoPlayer>();
    player.SetClip(kIntroClip);
    engine::Button& skip = widgets::Button(app, v, "SkipBtn", false);
    skip.onClick.AddListener(menu, &MainMenuUIManager::OnSkipCutSceneIntroBtn);
    menu._videoStuffObj = Ref<GameObject>(video);
    menu._videoPlayer = Ref<engine::VideoPlayer>(player);
    menu._skipCutsceneBtn = Ref<engine::Button>(skip);
    menu._subtitleTxtSpot = Ref<engine::Text>(widgets::Text(app, v, "SubtitleText"));

    // Last, so that it covers the menu while it shows; shown from the first frame, so the menu
    // never flashes before the set-up puts the panel up.
    GameObject& loading = widgets::Panel(app, canvas, "LoadingPanel");
    menu._loadingPanel = Ref<GameObject>(loading);
    menu._loadingTextSpot = Ref<engine::Text>(widgets::Text(app, &loading.transform(), "LoadingText", "Loading"));
    // Above even the loading panel: a caller that asks for the notice wants it seen.
    PrivacyWidgets::AddNoticeBox(app, canvas);
}

}  // namespace wendrimar
