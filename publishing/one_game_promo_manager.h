#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/objects/component.h"
#include "engine/time/routine.h"
#include "publishing/one_game_promo_meta_data.h"

namespace engine {
class Application;
}

namespace wendrimar {

// The one-game promotion: the remote document switches it on and gives the other game's
// picture, store page and title; the manager downloads the picture into the data folder (kept as
// PNG in the downloaded pictures' folder) and the promotion widgets show it once it is there.
// A persistent single instance (the first one is kept).
class OneGamePromoManager : public engine::Component {
public:
    static constexpr float kRetrySeconds = 15.0f;

    bool _promoteChapterTwoIsON = false;
    std::string _remoteIconLink;
    std::string _targetAppStoreLink;
    std::string _promoTitleText;
    bool hasGrabbedTexture = false;
    std::string promotedGameTextureName = "OneGamePromIcon";

    static OneGamePromoManager* Instance(engine::Application& app);

    bool PromoteChapterTwoIsON() const { return _promoteChapterTwoIsON; }
    const std::string& TargetAppStoreLink() const { return _targetAppStoreLink; }
    const std::string& PromoTitleText() const { return _promoTitleText; }
    bool HasGrabbedTexture() const { return hasGrabbedTexture; }
    const std::string& PromotedGameTextureName() const { return promotedGameTextureName; }
    // The data-folder name of the picture file ("downloaded-pictures/OneGamePromIcon.png").
    std::string PromotedGameTextureFile() const;

    void Awake() override;
    std::function<void()> FindInvokable(std::string_view methodName) override;

    void AfterMetadataGrabbing(const OneGamePromoMetaData& section);
    void OnMetaDataGrabFail();
    void DownloadPromoIcon();

private:
    engine::Routine DownloadPromoIconRoutine();
    void RetryPromoIconDownload();
};

}  // namespace wendrimar
