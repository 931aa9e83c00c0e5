#pragma once

namespace engine {
class Application;
class GameObject;
}  // namespace engine

namespace wendrimar {

// The first scene (build index 0): one persistent root that carries the consent flow and the
// services that outlive it, with the consent pop-up's canvas as its child, and an audio manager
// for the pop-up's clicks.
//
//   ConsentRoot                ConsentsManager, ConsentManagerIosATT, DirectAdsManager,
//   |                          MainThreadDispatcher (off), MediationAdsManager, PlayerDawlaGetter
//   +-- GdprPopUpCanvas        hidden until the consent form step asks for the pop-up
//       +-- NormalStylePanel   AppNameText, DetailsOneText, DetailsTwoText, IAcceptBtn
//       |                      (+ Checkmark), PlayNowBtn (+ PlayNowText), PrivacyPolicyBtn
//       +-- SdkStylePanel      TitleText, ConsentBtn (+ ConsentText), PlayNowBtn
//                              (+ PlayNowText), PrivacyPolicyBtn, PartnersPolicyBtn
//   AudioManager
//   Consent Camera
class ConsentScene {
public:
    static constexpr const char* kRootName = "ConsentRoot";
    static constexpr const char* kCanvasName = "GdprPopUpCanvas";
    static constexpr int kNextSceneIndex = 1;

    static void Build(engine::Application& app);
    // The root alone, for tests that build their own stage around it.
    static engine::GameObject& BuildRoot(engine::Application& app);
};

}  // namespace wendrimar
