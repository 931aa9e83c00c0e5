/*
 * Reads the more-games list from JSON text and filters out entries with an unusable picture name.
 * Parse has three outcomes: no list with a reason in the error text, a full list, or a shorter
 * list with one line in the skipped texts for each entry left out.
 */
#include "publishing/all_games_data.h"

#include "engine/files/bare_file_name.h"
#include "engine/files/json_record_reader.h"

namespace wendrimar {

allGamesData::allGamesData(std::vector<GameData> allData_) : allData(std::move(allData_)) {}

std::optional<allGamesData> allGamesData::Parse(std::string_view text, std::string& error,
                                                std::vector<std::string>& skipped) {
    engine::JsonParseResult parsed = engine::ParseJson(text);
    if (!parsed) {
        error = parsed.error;
        return std::nullopt;
    }
    try {
        engine::JsonRecordReader in(*parsed.value, "allGamesData");
        allGamesData list;
        const engine::Json* entries = in.Find("allData");
        // A missing or null list is not an error: the caller gets an empty list.
        if (entries == nullptr || entries->is_null()) return list;
        if (!entries->is_array()) {
            error = "allGamesData.allData is not an array";
            return std::nullopt;
        }
        for (std::size_t i = 0; i < entries->size(); ++i) {
            // A JsonRecordError thrown here refuses the whole document, while a bad picture name
            // costs just the one entry.
            GameData game = GameData::FromJson((*entries)[i]);
            if (!engine::IsBareFileName(game.textureFullName) ||
                !engine::HasPictureExtension(game.textureFullName)) {
                // The document's own texts stay out of the log: they may hold anything.
                skipped.push_back("entry " + std::to_string(i) +
                                  ": its picture file name is not a bare picture file name");
                continue;
            }
            list.allData.push_back(std::move(game));
        }
        return list;
    } catch (const engine::JsonRecordError& e) {
        error = e.what();
        return std::nullopt;
    }
}

}  // namespace wendrimar
