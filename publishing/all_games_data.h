#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "publishing/game_data.h"

namespace wendrimar {

// The more-games list document: every game, in the order the panel may show them.
struct allGamesData {
    std::vector<GameData> allData;

    allGamesData() = default;
    explicit allGamesData(std::vector<GameData> allData);

    // The document's text as a list, or none when it does not parse as one (`error` says why).
    // An entry whose `textureFullName` is not a bare picture file name ("wendrimar-two.png") is
    // left out of the list with its reason in `skipped`: such a name could point the picture at
    // the game's own files, so nothing is downloaded, written, deleted or shown for that entry.
    static std::optional<allGamesData> Parse(std::string_view text, std::string& error,
                                             std::vector<std::string>& skipped);
};

}  // namespace wendrimar
