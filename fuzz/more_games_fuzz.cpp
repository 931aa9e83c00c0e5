// The more-games list comes from the network, and each entry names the file its picture is kept
// in: a list that does not parse says why, and every entry kept names a file directly inside the
// pictures' own folder of the data folder.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "publishing/all_games_data.h"
#include "publishing/downloaded_pictures.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace wendrimar;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    std::vector<std::string> skipped;
    std::optional<allGamesData> list = allGamesData::Parse(text, error, skipped);
    if (!list) {
        if (error.empty()) std::abort();
        return 0;
    }
    for (const GameData& game : list->allData) {
        const std::filesystem::path file = DownloadedPictures::FileOf(game.textureFullName);
        const std::filesystem::path leaf = file.filename();
        if (file.parent_path() != DownloadedPictures::kFolder || leaf.empty() || leaf == "." ||
            leaf == ".." || leaf.string() != game.textureFullName)
            std::abort();
    }
    return 0;
}
