#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/objects/component.h"
#include "engine/objects/ref.h"
#include "publishing/game_data.h"

namespace engine {
class GameObject;
class Random;
}  // namespace engine

namespace wendrimar {

// The more-games panel: each time it opens it fills its spots with a new random choice of the
// promoted games, each spot showing the game's picture and opening its store page when tapped.
// Closing it passes through an interstitial request.
class PanelMoreGUser : public engine::Component {
public:
    static constexpr float kNotReadyRecheckSeconds = 7.0f;

    std::vector<engine::Ref<engine::GameObject>> _moreGamesSpots;

    void OnEnable() override;
    void OnDisable() override;
    std::function<void()> FindInvokable(std::string_view methodName) override;

    void OnOpenMoreGameBtnClicked(const std::string& link);
    void OnClosePanelBtnClicked();
    void ClosePanelAfterAd();

    // `count` distinct indices into `games` in the order drawn when there are enough games,
    // otherwise every index in order.
    static std::vector<int> PickRandomGameIndices(int count, const std::vector<GameData>& games,
                                                  engine::Random& random);

private:
    void FillMoreGamesSpots();
    void FillSpot(engine::GameObject& spot, const GameData& game);
    void PlayClickSound();
};

}  // namespace wendrimar
