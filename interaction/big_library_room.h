#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/objects/component.h"
#include "engine/objects/ref.h"

namespace engine {
class Application;
class GameObject;
}  // namespace engine

namespace wendrimar {

class KeyCubeFindHelper;
class MobileRigBtnsRefs;
class PickableKeyCube;

// The big library's key cubes: which still lie in the room, and whether the key-cube help is
// still worth offering. The help button comes up when the challenge starts and goes once every
// remaining cube sparkles or none is left. One per gameplay scene.
class BigLibraryRoom : public engine::Component {
public:
    static constexpr float kRefreshDelaySeconds = 1.75f;

    // Scene values.
    engine::Ref<MobileRigBtnsRefs> _mobileRigBtnsRefs;
    engine::Ref<KeyCubeFindHelper> _findHelperUiPanelController;
    std::vector<engine::Ref<engine::GameObject>> _allRoomKeyCubes;  // in scene order

    // State.
    std::vector<engine::Ref<PickableKeyCube>> _pickabeKeyCubesScripts;
    bool challengeStarted = false;

    // The registered room of this application, or null.
    static BigLibraryRoom* Instance(engine::Application& app);

    void Awake() override;
    void Start() override;
    std::function<void()> FindInvokable(std::string_view methodName) override;

    // Scene event: brings the help button up, once.
    void OnPlayerStartedBigLibraryChallenge();
    // A cube was picked up: the list is refreshed once it has gone.
    void UpdateKeyCubesList();
    // The help was earned: the first cube still lying about without sparkle lights up.
    void RewardPlayerForWatchingVideoAdForHelp();
    // Run by name, 1.75 s after a pick-up.
    void RefreshKeyCubes();
    bool AnyCubeWithoutHelp() const;

private:
    // Not picked up and not going away: a cube the help can still point at.
    static bool StillLyingAbout(const PickableKeyCube* cube);
    void RebuildKeyCubeScripts();
    void HideHelpFrame();
};

}  // namespace wendrimar
