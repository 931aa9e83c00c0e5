#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/objects/component.h"
#include "engine/objects/event.h"
#include "engine/objects/ref.h"

namespace engine {
class Button;
class GameObject;
class Image;
}  // namespace engine

namespace wendrimar {

// The button that opens the more-games panel. It stays greyed out, its picture off, until the
// catalogue has every promoted game's picture on disk, and gives up after its checks run out
// (75 s with the defaults): the button then stays inert for this scene.
class MoreGBtnActivator : public engine::Component {
public:
    engine::Ref<engine::GameObject> _moreGamesPanel;
    int _maxCheckingAttempts = 300;
    float _checkingDelay = 0.25f;
    engine::Ref<engine::Button> _moreGBtn;
    engine::Ref<engine::Image> _moreGImage;
    std::vector<engine::Ref<engine::GameObject>> _additionalObjsArray;
    engine::Event<> _additionalCallback;
    std::vector<engine::Ref<engine::GameObject>> _additionalStuff;
    int checkingAttempts = 0;

    void Start() override;
    std::function<void()> FindInvokable(std::string_view methodName) override;

    void HandleOnMoreGBtnClicked();

private:
    void WaitForMoreGamesData();
    void ActivateButton();
};

}  // namespace wendrimar
