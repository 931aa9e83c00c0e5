#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/objects/component.h"
#include "engine/time/routine.h"
#include "publishing/all_games_data.h"
#include "publishing/more_g_manager_meta_data.h"

namespace engine {
class Application;
}

namespace wendrimar {

// The more-games catalogue: once the remote document switches the panel on, fetches the list of
// the maker's other games from the publishing server, downloads the picture of every game to be
// promoted into the data folder and says when all of them are on disk. The panel and its button
// wait for that. A persistent single instance (the first one is kept).
//
// The list's file name and every picture file name come from downloaded documents: each is used
// only as a bare file name ("Android-MoreGames.json"), and the pictures live in a folder of their
// own, so no document can make the game fetch, write or delete anything else.
class MoreGManager : public engine::Component {
public:
    static constexpr const char* kListFolder = "MoreGames/";
    static constexpr float kRetrySeconds = 15.0f;
    static constexpr float kFirstCheckSeconds = 1.0f;
    static constexpr float kCheckSeconds = 0.25f;

    bool _isCrossPromotionON = false;
    std::string moreGamesListFileName = "Android-MoreGames.json";
    std::optional<allGamesData> allGames;
    std::vector<GameData> promotableGames;
    std::vector<int> downloadedImages;
    int maxReadyChecks = 200;
    int readyChecks = 0;
    bool hasGrabbedData = false;

    static MoreGManager* Instance(engine::Application& app);

    bool IsCrossPromoON() const { return _isCrossPromotionON; }
    const std::vector<GameData>& PROMOTABLE_GAMESDATA() const { return promotableGames; }
    bool HAS_GRABBED_DATA() const { return hasGrabbedData; }

    void Awake() override;
    std::function<void()> FindInvokable(std::string_view methodName) override;

    void AfterMetadataGrabbing(const MoreGManagerMetaData& section);
    void OnMetaDataGrabFail();
    void FetchMoreGamesList();

private:
    engine::Routine DownloadMoreGamesListRoutine();
    engine::Routine DownloadPromotedImage(GameData game);
    void CheckPromotedImagesReady();
    void RemovePicture(const GameData& game);
};

}  // namespace wendrimar
