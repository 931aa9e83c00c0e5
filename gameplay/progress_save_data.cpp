/*
 * Converts the hotel progress record to and from JSON and refuses records that break its rules.
 * Load reads the file under a size cap and hands the text to Parse, which applies three gates in
 * turn: the text parses, it holds an object, and IsConsistent accepts the result. FromJson alone
 * is lenient and leaves defaults in place, so a record taken straight from it has not been
 * checked. A refusal at any gate reaches the caller as nullopt.
 */
#include "gameplay/progress_save_data.h"

#include <algorithm>
#include <cmath>

#include "engine/files/file_store.h"
#include "engine/objects/application.h"

namespace wendrimar {

engine::Json ProgressSaveData::ToJson() const {
    engine::Json json = engine::Json::object();
    json["savedRooms"] = engine::Json::array();
    for (int room : savedRooms) json["savedRooms"].push_back(room);
    json["lastRotationY"] = lastRotationY;
    json["savedPositions"] = engine::Json::array();
    for (const SerializableVector3& position : savedPositions)
        json["savedPositions"].push_back(position.ToJson());
    json["checkpointRoom"] = checkpointRoom;
    json["checkpointPosition"] = checkpointPosition.ToJson();
    json["checkpointRotationY"] = checkpointRotationY;
    return json;
}

std::string ProgressSaveData::ToText() const {
    return engine::DumpJson(ToJson(), true);
}

std::optional<ProgressSaveData> ProgressSaveData::FromJson(const engine::Json& json) {
    if (!json.is_object()) return std::nullopt;
    ProgressSaveData data;
    engine::ReadMember(json, "savedRooms", data.savedRooms);
    engine::ReadMember(json, "lastRotationY", data.lastRotationY);
    // A list is taken whole or not at all, like every other list the game reads.
    if (auto it = json.find("savedPositions"); it != json.end() && it->is_array()) {
        // Decoded into a temporary, so one bad entry leaves the record's own list empty.
        // IsConsistent then refuses the record if savedRooms is not empty, because the two counts
        // differ.
        std::vector<SerializableVector3> positions(it->size());
        bool whole = true;
        for (std::size_t i = 0; i < positions.size() && whole; ++i)
            whole = SerializableVector3::FromJson((*it)[i], positions[i]);
        if (whole) data.savedPositions = std::move(positions);
    }
    engine::ReadMember(json, "checkpointRoom", data.checkpointRoom);
    if (auto it = json.find("checkpointPosition"); it != json.end())
        SerializableVector3::FromJson(*it, data.checkpointPosition);
    engine::ReadMember(json, "checkpointRotationY", data.checkpointRotationY);
    return data;
}

bool ProgressSaveData::IsConsistent(std::span<const int> checkpointRooms,
                                    const std::optional<engine::Bounds>& bounds) const {
    // Rooms and positions pair up by index, so the counts must match. Two empty lists pass: a new
    // record with no rooms and no checkpoint is consistent.
    if (savedRooms.size() != savedPositions.size()) return false;
    for (std::size_t i = 0; i < savedRooms.size(); ++i) {
        if (savedRooms[i] < 1 || savedRooms[i] > kHotelRoomCount) return false;
        // Rejects duplicates as well as a falling order: 3, 5, 5 fails at the third entry.
        if (i > 0 && savedRooms[i] <= savedRooms[i - 1]) return false;
    }
    // NaN or an infinity in a position or a yaw would put the player nowhere.
    auto finite = [](const SerializableVector3& v) {
        return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
    };
    if (!std::isfinite(lastRotationY) || !std::isfinite(checkpointRotationY) ||
        !finite(checkpointPosition) || !std::all_of(savedPositions.begin(), savedPositions.end(), finite))
        return false;
    // Zero means no checkpoint and skips both lookups. With 12 in checkpointRooms, saved rooms 5
    // and 12 accept checkpoint 12, while 5 and 8 refuse it.
    if (checkpointRoom != 0) {
        if (std::find(checkpointRooms.begin(), checkpointRooms.end(), checkpointRoom) ==
            checkpointRooms.end())
            return false;
        // The writer records a checkpoint only with the room's own save, and the door behind a
        // checkpoint stays locked: a checkpoint beyond the saved rooms would restart the player
        // in a room the hotel never streamed in.
        if (std::find(savedRooms.begin(), savedRooms.end(), checkpointRoom) == savedRooms.end())
            return false;
    }
    if (bounds) {
        for (const SerializableVector3& p : savedPositions)
            if (!bounds->Contains(p.ToVector3())) return false;
        // Without a checkpoint its position is not tested here, since the default need not lie
        // inside the bounds; it must still be finite to get this far.
        if (checkpointRoom != 0 && !bounds->Contains(checkpointPosition.ToVector3())) return false;
    }
    return true;
}

std::optional<ProgressSaveData> ProgressSaveData::Parse(std::string_view text,
                                                        std::span<const int> checkpointRooms,
                                                        std::string* why,
                                                        const std::optional<engine::Bounds>& bounds) {
    // The reason is optional, so a null pointer is skipped. The spelled-out return type lets
    // nullopt convert, and each gate can return the call directly.
    auto fail = [why](std::string reason) -> std::optional<ProgressSaveData> {
        if (why != nullptr) *why = std::move(reason);
        return std::nullopt;
    };
    engine::JsonParseResult parsed = engine::ParseJson(text);
    if (!parsed) return fail("does not parse: " + parsed.error);
    // The parsed value may be dereferenced only after the parse check above.
    std::optional<ProgressSaveData> data = FromJson(*parsed.value);
    if (!data) return fail("holds no object");
    if (!data->IsConsistent(checkpointRooms, bounds))
        return fail("holds rooms or places the hotel does not have");
    return data;
}

std::optional<ProgressSaveData> ProgressSaveData::Load(engine::Application& app,
                                                       std::string_view fileName,
                                                       std::span<const int> checkpointRooms,
                                                       const std::optional<engine::Bounds>& bounds) {
    std::optional<std::string> text = app.files().ReadText(fileName, kMaxFileBytes);
    // Having no text ends here without a warning from this method; the one below is for text that
    // was read and then refused.
    if (!text) return std::nullopt;
    std::string why;
    std::optional<ProgressSaveData> data = Parse(*text, checkpointRooms, &why, bounds);
    if (!data)
        app.log().Warning("progress file " + std::string(fileName) + " " + why +
                          "; starting as if there were none");
    return data;
}

void ProgressSaveData::Delete(engine::Application& app, std::string_view fileName) {
    app.files().Delete(fileName);
}

}  // namespace wendrimar
