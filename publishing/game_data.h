#pragma once

#include <string>

#include "engine/files/json.h"

namespace wendrimar {

// One game of the more-games list: its picture, where that picture is kept and the store page a
// tap opens. Keys are the field names.
struct GameData {
    std::string gameIdentifier;
    bool gameState = false;
    std::string textureFullName;
    std::string advertisingImageLink;
    std::string destinationLink;

    GameData() = default;
    GameData(std::string gameIdentifier, bool gameState, std::string textureFullName,
             std::string advertisingImageLink, std::string destinationLink);

    // Absent or null texts read as "". Throws engine::JsonRecordError for a value that is no
    // such record (not an object, a member of the wrong type).
    static GameData FromJson(const engine::Json& json);
};

}  // namespace wendrimar
