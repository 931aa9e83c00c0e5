#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/files/json.h"
#include "engine/maths/bounds.h"
#include "gameplay/serializable_vector3.h"

namespace engine {
class Application;
}

namespace wendrimar {

// The hotel's numbered rooms run from 1 to this.
inline constexpr int kHotelRoomCount = 100;

// The rooms a restart after a game over goes back to, in order.
inline constexpr std::array<int, 15> kCheckpointRoomNumbers{5,  12, 15, 22, 23, 32, 36, 43,
                                                            50, 61, 70, 82, 86, 93, 100};

// Where the player is in the hotel: every room reached in this run with the player's position in
// it, the yaw of the last save, and the last checkpoint. Kept in kFileName in the data folder;
// the members are written in this order.
struct ProgressSaveData {
    // The run manager writes the progress here unless the scene names another file.
    static constexpr const char* kFileName = "metaProgressData.json";

    std::vector<int> savedRooms;  // strictly ascending; the last is the room of the last save
    float lastRotationY = 0.0f;
    std::vector<SerializableVector3> savedPositions;  // one per saved room
    int checkpointRoom = 0;                           // 0: none reached
    SerializableVector3 checkpointPosition;
    float checkpointRotationY = 0.0f;

    engine::Json ToJson() const;
    // Indented, one member per line, as the file is written.
    std::string ToText() const;

    // Members missing from the object keep the values of a new record and unknown members are
    // ignored; nullopt when the value is no object.
    static std::optional<ProgressSaveData> FromJson(const engine::Json& json);

    // A file of 100 rooms is a few kilobytes; anything far larger is not ours.
    static constexpr std::size_t kMaxFileBytes = 64 * 1024;

    // Whether the record is one the writer could have made: rooms 1 to 100 in ascending order,
    // one position per room, finite positions and yaws, a checkpoint that is none or one of
    // `checkpointRooms` and among the saved rooms, and, when `bounds` are given, every position
    // inside them. The run manager indexes its rooms with these numbers and puts the player at
    // these positions, so anything else must not reach it.
    bool IsConsistent(std::span<const int> checkpointRooms,
                      const std::optional<engine::Bounds>& bounds = std::nullopt) const;

    // The record in the text, or nullopt (with the reason in `why`) when the text does not parse,
    // holds no object or holds an inconsistent record: all of these count as no file.
    static std::optional<ProgressSaveData> Parse(
        std::string_view text, std::span<const int> checkpointRooms, std::string* why = nullptr,
        const std::optional<engine::Bounds>& bounds = std::nullopt);

    // Reads and checks the named file; nullopt when it is missing or counts as missing (a damaged
    // file also gets a line in the log).
    static std::optional<ProgressSaveData> Load(
        engine::Application& app, std::string_view fileName,
        std::span<const int> checkpointRooms = kCheckpointRoomNumbers,
        const std::optional<engine::Bounds>& bounds = std::nullopt);

    // Deletes the named file when there is one: the run manager's fresh start and finish and the
    // menu's new game all forget the run this way.
    static void Delete(engine::Application& app, std::string_view fileName);

    bool operator==(const ProgressSaveData&) const = default;
};

}  // namespace wendrimar
