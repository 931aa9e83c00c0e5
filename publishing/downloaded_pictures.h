#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Application;
}  // namespace engine

namespace wendrimar {

// Where the publishing features keep the pictures they download: a folder of their own in the
// data folder, so that no name a document gives can reach the game's own files (the preferences,
// the progress file, the caches), and always as PNG written by the game itself.
class DownloadedPictures {
public:
    static constexpr const char* kFolder = "downloaded-pictures";

    // The data-folder name of the picture file `bareName` ("downloaded-pictures/a.png"). The
    // caller has checked that `bareName` is a bare file name.
    static std::string FileOf(std::string_view bareName);

    // The address a picture link of a document is fetched from. A link starting with a single
    // "/" names a path on the publishing server the documents came from (the sample documents
    // are served at a port chosen per run); any other link is taken as it stands, and the web
    // layer fetches only http(s).
    static std::string AddressOf(engine::Application& app, const std::string& link);

    // Writes a downloaded picture, as the web layer encoded it again (`WebResult::png`), to
    // `fileName` (from FileOf). Whether the file is now on disk; a failure is in the log.
    static bool SaveAsPng(engine::Application& app, const std::string& fileName,
                          const std::vector<std::uint8_t>& png);
};

}  // namespace wendrimar
