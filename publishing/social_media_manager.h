#pragma once

#include <string>

#include "engine/objects/component.h"
#include "publishing/social_media_meta_data.h"

namespace engine {
class Application;
}

namespace wendrimar {

// Whether the social buttons show and where each leads, from the remote social section. The
// addresses go through the device's opener, which opens only web addresses and store pages. A
// persistent single instance (the first one is kept).
class SocialMediaManager : public engine::Component {
public:
    bool _socialPromIsON = false;
    std::string youtubeLink;
    std::string discordLink;
    std::string twitterLink;

    static SocialMediaManager* instance(engine::Application& app);

    bool SocialMediaPromoIsON() const { return _socialPromIsON; }
    void SetSocialMediaPromoIsON(bool on) { _socialPromIsON = on; }
    const std::string& YoutubeLink() const { return youtubeLink; }
    void SetYoutubeLink(std::string link) { youtubeLink = std::move(link); }
    const std::string& DiscordLink() const { return discordLink; }
    void SetDiscordLink(std::string link) { discordLink = std::move(link); }
    const std::string& TwitterLink() const { return twitterLink; }
    void SetTwitterLink(std::string link) { twitterLink = std::move(link); }
    bool StateHasBeenDetected() const { return stateHasBeenDetected; }

    void Awake() override;

    void AfterMetadataGrabbing(const SocialMediaMetaData& section);
    void OnMetaDataGrabFail();

    void OnYoutubeLinkClicked();
    void OnDiscordLinkClicked();
    void OnTwitterLinkClicked();

private:
    void Open(const std::string& link);

    bool stateHasBeenDetected = false;
};

}  // namespace wendrimar
