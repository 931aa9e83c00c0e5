/*
 * Fetches the game list, downloads the pictures of the promoted games and raises hasGrabbedData
 * once they are all stored. AfterMetadataGrabbing starts the chain: FetchMoreGamesList waits for a
 * connection and starts the list routine, which sorts the games by gameState, starts one picture
 * download for each promoted game and schedules the readiness check. The routines and the check
 * share promotableGames and downloadedImages, whose equal sizes are the sign that everything has
 * arrived.
 */
#include "publishing/more_g_manager.h"

#include <exception>

#include "engine/files/bare_file_name.h"
#include "engine/files/file_store.h"
#include "engine/objects/application.h"
#include "engine/objects/application_settings.h"
#include "engine/objects/single_instance.h"
#include "engine/time/invoke_table.h"
#include "engine/web/web_client.h"
#include "publishing/downloaded_pictures.h"
#include "startup/remote_origin.h"

namespace wendrimar {

MoreGManager* MoreGManager::Instance(engine::Application& app) {
    return engine::LiveInstance<MoreGManager>(app);
}

// -----------------------------------------------------------------------------------------------
// Lifecycle

void MoreGManager::Awake() {
    engine::RegisterInstance(*this, engine::InstancePolicy::kPersistentFirst);
}

std::function<void()> MoreGManager::FindInvokable(std::string_view methodName) {
    // Both names are passed to Invoke as strings elsewhere in the class, so a renamed method needs
    // its key and those strings changed together.
    static const engine::InvokeTable<MoreGManager> table{
        {"FetchMoreGamesList", &MoreGManager::FetchMoreGamesList},
        {"CheckPromotedImagesReady", &MoreGManager::CheckPromotedImagesReady},
    };
    return table.Bind(*this, methodName);
}

// -----------------------------------------------------------------------------------------------
// Handlers

void MoreGManager::AfterMetadataGrabbing(const MoreGManagerMetaData& section) {
    // Set before the switch is tested, so the default name is replaced even when the section
    // leaves the panel off.
    moreGamesListFileName = section.MoreGJsonFileName.value_or("");
    if (!section.PromoteMoreGIsON) {
        _isCrossPromotionON = false;
        return;
    }
    _isCrossPromotionON = true;
    FetchMoreGamesList();
}

void MoreGManager::OnMetaDataGrabFail() {
    _isCrossPromotionON = false;
}

// A refused list name fetches nothing and is not retried: the same name would be refused again.
void MoreGManager::FetchMoreGamesList() {
    if (!engine::IsBareFileName(moreGamesListFileName)) {
        App().log().Warning(
            "More games: the list's file name from the metadata is not a bare file name; "
            "no list is fetched");
        return;
    }
    if (!App().settings().IsReachable()) {
        // Being offline is treated as temporary: the method schedules itself again every 15 s,
        // with no limit on the number of tries.
        Invoke("FetchMoreGamesList", kRetrySeconds);
        return;
    }
    StartCoroutine(DownloadMoreGamesListRoutine());
}

// -----------------------------------------------------------------------------------------------
// Steps

engine::Routine MoreGManager::DownloadMoreGamesListRoutine() {
    std::string address;
    // Building the address can throw. That failure is logged and ends the routine without a retry,
    // unlike a failed request below.
    try {
        address = RemoteOrigin::Plain(App()) + "/" + kListFolder + moreGamesListFileName;
    } catch (const std::exception& e) {
        App().log().Error(std::string("More games: the server's address does not decipher: ") +
                          e.what());
        co_return;
    }
    engine::WebRequestPtr request = App().web().Get(address);
    co_await engine::WaitForWebRequest(request);
    if (!request->result().succeeded()) {
        // Goes back through FetchMoreGamesList and not straight to the download, so the connection
        // is tested again before the next request.
        Invoke("FetchMoreGamesList", kRetrySeconds);
        co_return;
    }
    std::string error;
    std::vector<std::string> skipped;
    // Problems come at two levels: skipped entries are only logged and the rest of the list is
    // used, whereas a list that does not parse leaves allGames empty and ends the routine for
    // good.
    allGames = allGamesData::Parse(request->result().body, error, skipped);
    for (const std::string& why : skipped) App().log().Warning("More games: skipped " + why);
    if (!allGames) {
        App().log().Warning("More games: the list does not parse: " + error);
        co_return;
    }
    for (const GameData& game : allGames->allData) {
        if (game.gameState) {
            promotableGames.push_back(game);
            // The routine takes its game by value, so its own copy lasts across the wait for the
            // download and does not depend on the list's storage.
            StartCoroutine(DownloadPromotedImage(game));
        } else {
            RemovePicture(game);
        }
    }
    Invoke("CheckPromotedImagesReady", kFirstCheckSeconds);
}

// A picture that fails to come (or to decode, or to reach the disk) is not counted, so the list
// never becomes ready: the panel would otherwise offer a game it cannot show.
engine::Routine MoreGManager::DownloadPromotedImage(GameData game) {
    engine::WebRequestPtr request =
        App().web().GetPicture(DownloadedPictures::AddressOf(App(), game.advertisingImageLink));
    co_await engine::WaitForWebRequest(request);
    const engine::WebResult& result = request->result();
    if (!result.succeeded() || !result.picture) {
        App().log().Warning("More games: the picture " + game.textureFullName +
                            " did not download: " + result.error);
        co_return;
    }
    // The name is reduced to a file of the pictures' folder by the same FileOf that RemovePicture
    // uses, so both act on the same file.
    const std::string file = DownloadedPictures::FileOf(game.textureFullName);
    // A new picture comes under a new file name; an existing file is kept as it is.
    if (!App().files().Exists(file) && !DownloadedPictures::SaveAsPng(App(), file, result.png))
        co_return;
    // Only the number of entries matters to the check, not the value pushed. A picture that was
    // already on disk counts as well.
    downloadedImages.push_back(1);
}

void MoreGManager::CheckPromotedImagesReady() {
    // With 3 promoted games and 2 stored pictures the check fails and is repeated. A list whose
    // games are all unpromoted passes at once, as 0 equals 0, but a list with no games does not.
    if (allGames && !allGames->allData.empty() && downloadedImages.size() == promotableGames.size())
        hasGrabbedData = true;
    // With the defaults the first check comes after 1 s and up to 200 more follow at 0.25 s
    // intervals, so the checks end about 51 s after the list was read.
    if (!hasGrabbedData && readyChecks < maxReadyChecks) {
        ++readyChecks;
        Invoke("CheckPromotedImagesReady", kCheckSeconds);
    }
}

// A game no longer promoted loses its picture.
void MoreGManager::RemovePicture(const GameData& game) {
    const std::string file = DownloadedPictures::FileOf(game.textureFullName);
    engine::FileStore& files = App().files();
    if (files.Exists(file)) files.Delete(file);
}

}  // namespace wendrimar
