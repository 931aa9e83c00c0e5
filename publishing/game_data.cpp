/*
 * Turns one JSON entry of the game list into a GameData record, flattening absent or null texts to
 * empty strings so that code using the record has no optionals to test.
 */
#include "publishing/game_data.h"

#include <optional>

#include "engine/files/json_record_reader.h"

namespace wendrimar {

GameData::GameData(std::string gameIdentifier_, bool gameState_, std::string textureFullName_,
                   std::string advertisingImageLink_, std::string destinationLink_)
    : gameIdentifier(std::move(gameIdentifier_)),
      gameState(gameState_),
      textureFullName(std::move(textureFullName_)),
      advertisingImageLink(std::move(advertisingImageLink_)),
      destinationLink(std::move(destinationLink_)) {}

GameData GameData::FromJson(const engine::Json& json) {
    engine::JsonRecordReader in(json, "GameData");
    // Reading through an optional lets a null or missing text pass as no value, while a value of
    // the wrong type still makes the reader throw.
    auto text = [&in](const char* key) {
        std::optional<std::string> value;
        in.Read(key, value);
        return value.value_or("");
    };
    GameData record;
    record.gameIdentifier = text("gameIdentifier");
    in.Read("gameState", record.gameState);
    record.textureFullName = text("textureFullName");
    record.advertisingImageLink = text("advertisingImageLink");
    record.destinationLink = text("destinationLink");
    return record;
}

}  // namespace wendrimar
