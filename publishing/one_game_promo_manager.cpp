/*
 * Turns the remote promotion section into a switch, two links, a title and a picture file on disk.
 * The metadata handler copies the section and, when the promotion is on, starts the download; an
 * offline device or a failed attempt comes back through a delayed call by name after
 * kRetrySeconds. hasGrabbedTexture rises only once the PNG has been written, so the promotion
 * widget, which polls that flag, can then load the file by the name this manager gives. When the
 * metadata cannot be fetched, the switch, the flag and the texts are cleared.
 */
#include "publishing/one_game_promo_manager.h"

#include "engine/objects/application.h"
#include "engine/objects/application_settings.h"
#include "engine/objects/single_instance.h"
#include "engine/time/invoke_table.h"
#include "engine/web/web_client.h"
#include "publishing/downloaded_pictures.h"

namespace wendrimar {

OneGamePromoManager* OneGamePromoManager::Instance(engine::Application& app) {
    return engine::LiveInstance<OneGamePromoManager>(app);
}

std::string OneGamePromoManager::PromotedGameTextureFile() const {
    return DownloadedPictures::FileOf(promotedGameTextureName + ".png");
}

// -----------------------------------------------------------------------------------------------
// Lifecycle

void OneGamePromoManager::Awake() {
    engine::RegisterInstance(*this, engine::InstancePolicy::kPersistentFirst);
}

std::function<void()> OneGamePromoManager::FindInvokable(std::string_view methodName) {
    // Invoke finds its target by these strings, so they must match the names passed to it in this
    // class. A method renamed on one side alone would no longer be reached by its delayed call.
    static const engine::InvokeTable<OneGamePromoManager> table{
        {"DownloadPromoIcon", &OneGamePromoManager::DownloadPromoIcon},
        {"RetryPromoIconDownload", &OneGamePromoManager::RetryPromoIconDownload},
    };
    return table.Bind(*this, methodName);
}

// -----------------------------------------------------------------------------------------------
// Handlers

void OneGamePromoManager::AfterMetadataGrabbing(const OneGamePromoMetaData& section) {
    _promoteChapterTwoIsON = section.PromoOneGameIsON;
    // An absent text becomes an empty string, so a new section replaces all earlier values and no
    // old link or title lingers.
    _remoteIconLink = section.PromoIconLink.value_or("");
    _targetAppStoreLink = section.TargetAppStoreLink.value_or("");
    _promoTitleText = section.PromoTitleText.value_or("");
    if (_promoteChapterTwoIsON) DownloadPromoIcon();
}

void OneGamePromoManager::OnMetaDataGrabFail() {
    _promoteChapterTwoIsON = false;
    // This lowers the flag only; a picture already written stays on disk.
    hasGrabbedTexture = false;
    _remoteIconLink.clear();
    _targetAppStoreLink.clear();
    _promoTitleText.clear();
}

// Offline, it looks again later whether or not the promotion is still on by then.
void OneGamePromoManager::DownloadPromoIcon() {
    if (!App().settings().IsReachable()) {
        Invoke("DownloadPromoIcon", kRetrySeconds);
        return;
    }
    StartCoroutine(DownloadPromoIconRoutine());
}

// -----------------------------------------------------------------------------------------------
// Steps

// Bytes that do not decode, or a picture that cannot be written, fail like a lost connection and
// are tried again: a promotion without its picture cannot show.
engine::Routine OneGamePromoManager::DownloadPromoIconRoutine() {
    engine::WebRequestPtr request =
        App().web().GetPicture(DownloadedPictures::AddressOf(App(), _remoteIconLink));
    co_await engine::WaitForWebRequest(request);
    // The result is a reference into the request, so the request pointer must stay alive in this
    // routine until the last use below.
    const engine::WebResult& result = request->result();
    if (!result.succeeded() || !result.picture) {
        App().log().Warning("One-game promotion: the picture did not download: " + result.error);
        // This retry goes through the method that checks the switch again, so the attempts stop
        // once the promotion has been turned off.
        Invoke("RetryPromoIconDownload", kRetrySeconds);
        co_return;
    }
    // The file is written before the flag below is raised; the other order would let a waiting
    // widget try to load a picture that is not there yet.
    if (!DownloadedPictures::SaveAsPng(App(), PromotedGameTextureFile(), result.png)) {
        Invoke("RetryPromoIconDownload", kRetrySeconds);
        co_return;
    }
    hasGrabbedTexture = true;
    _promoteChapterTwoIsON = true;
}

void OneGamePromoManager::RetryPromoIconDownload() {
    if (_promoteChapterTwoIsON) DownloadPromoIcon();
}

}  // namespace wendrimar
