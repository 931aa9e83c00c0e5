#pragma once

namespace engine {
class Application;
}

namespace wendrimar {

// The "MainMenu" scene: the menu canvas with its buttons and statistics, the loading panel, the
// settings panel, the intro film with its skip button and subtitles, the menu music and click
// sources, and the services the menu is the first scene to hold.
//
//   MainMenuCanvas/MenuPanel/{NewGameBtn, ContinueBtn, SettingsBtn, LeaderboardBtn,
//                             AchievementsBtn, CoinsText, DeathsText, LastRoomText,
//                             PrivacyOptions/PrivacyOptionsBtn, PrivacyPolicyBtn}
//   MainMenuCanvas/SettingsPanel/SettingsPopUp/...
//   MainMenuCanvas/VideoHolder/{IntroVideo, SkipBtn, SubtitleText}
//   MainMenuCanvas/LoadingPanel/LoadingText
//   MainMenuCanvas/PpNoticeBox/{NoticeText, PpLinkBtn, AgreeBtn, DisagreeBtn}, PpNoticeManager
class MainMenuScene {
public:
    static void Build(engine::Application& app);
};

}  // namespace wendrimar
