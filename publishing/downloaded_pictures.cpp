/*
 * Works out where a downloaded picture is stored and fetched from, and writes its bytes. SaveAsPng
 * takes the name FileOf built, since it adds no folder of its own.
 */
#include "publishing/downloaded_pictures.h"

#include <exception>

#include "engine/files/file_store.h"
#include "engine/objects/application.h"
#include "startup/remote_origin.h"

namespace wendrimar {

std::string DownloadedPictures::FileOf(std::string_view bareName) {
    return std::string(kFolder) + "/" + std::string(bareName);
}

std::string DownloadedPictures::AddressOf(engine::Application& app, const std::string& link) {
    if (link.size() < 2 || link[0] != '/' || link[1] == '/') return link;
    try {
        return RemoteOrigin::Plain(app) + link;
    } catch (const std::exception& e) {
        app.log().Error(std::string("The publishing server's address does not decipher: ") +
                        e.what());
        // The empty text stands for no address, so callers must expect it.
        return std::string();
    }
}

bool DownloadedPictures::SaveAsPng(engine::Application& app, const std::string& fileName,
                                   const std::vector<std::uint8_t>& png) {
    if (png.empty()) {
        app.log().Error("No PNG to write for the downloaded picture " + fileName);
        return false;
    }
    return static_cast<bool>(app.files().WriteBytes(fileName, png));
}

}  // namespace wendrimar
