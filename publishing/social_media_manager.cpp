/*
 * Holds the outcome of the remote social section and opens the link a button asks for. Success and
 * failure both mark the state as detected, which is what the waiting buttons poll for.
 */
#include "publishing/social_media_manager.h"

#include "engine/objects/application.h"
#include "engine/objects/application_settings.h"
#include "engine/objects/single_instance.h"

namespace wendrimar {

SocialMediaManager* SocialMediaManager::instance(engine::Application& app) {
    return engine::LiveInstance<SocialMediaManager>(app);
}

void SocialMediaManager::Awake() { engine::RegisterInstance(*this, engine::InstancePolicy::kPersistentFirst); }

void SocialMediaManager::AfterMetadataGrabbing(const SocialMediaMetaData& section) {
    // A link absent from the section becomes an empty string, replacing whatever was held before.
    youtubeLink = section.YoutubeChannelLink.value_or("");
    discordLink = section.DiscordServerLink.value_or("");
    twitterLink = section.TwitterProfileLink.value_or("");
    stateHasBeenDetected = true;
    _socialPromIsON = section.SocialPromotionIsON;
}

// The links keep what they held.
void SocialMediaManager::OnMetaDataGrabFail() {
    // Failure counts as an outcome too: polling buttons stop waiting and, with the promotion off,
    // stay hidden.
    stateHasBeenDetected = true;
    _socialPromIsON = false;
}

void SocialMediaManager::OnYoutubeLinkClicked() { Open(youtubeLink); }
void SocialMediaManager::OnDiscordLinkClicked() { Open(discordLink); }
void SocialMediaManager::OnTwitterLinkClicked() { Open(twitterLink); }

void SocialMediaManager::Open(const std::string& link) { App().settings().OpenURL(link); }

}  // namespace wendrimar
