#pragma once

namespace engine {
class Application;
class Transform;
}  // namespace engine

namespace wendrimar {

class AndroidPPBoxManager;

// The privacy widgets the menu and the settings pop-up carry.
//
// The two buttons, under the screen's panel:
//   PrivacyOptions/PrivacyOptionsBtn      the holder decides on each showing whether the button is up
//   PrivacyPolicyBtn/PrivacyPolicyText    the text goes when the button is switched off
// The notice box, built hidden, under the menu's canvas, with its manager on a root object:
//   PpNoticeManager
//   PpNoticeBox/{NoticeText, PpLinkBtn, AgreeBtn, DisagreeBtn}
struct PrivacyWidgets {
    static constexpr const char* kOptionsHolderName = "PrivacyOptions";
    static constexpr const char* kOptionsButtonName = "PrivacyOptionsBtn";
    static constexpr const char* kPolicyButtonName = "PrivacyPolicyBtn";
    static constexpr const char* kNoticeManagerName = "PpNoticeManager";
    static constexpr const char* kNoticeBoxName = "PpNoticeBox";

    static void AddButtons(engine::Application& app, engine::Transform* parent);
    static AndroidPPBoxManager& AddNoticeBox(engine::Application& app, engine::Transform* canvas);
};

}  // namespace wendrimar
