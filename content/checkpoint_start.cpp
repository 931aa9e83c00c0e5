/*
 * Makes up the saved progress of a player who has just entered a checkpoint room, and can write it
 * to disk. ProgressFor checks the room number and walks the hotel's layout to fill the record;
 * Write turns that record into text and stores it. Both report failure through the caller's error
 * string.
 */
#include "content/checkpoint_start.h"

#include <algorithm>

#include "content/hotel_layout.h"
#include "content/scene_catalog.h"
#include "engine/files/file_store.h"
#include "engine/objects/application.h"

namespace wendrimar {

namespace {
// Where the hotel's builder puts a room's entry mark, and the player's feet above the floor.
constexpr float kEntryDepth = 1.2f;
constexpr float kFeetHeight = 0.05f;

std::string CheckpointList() {
    std::string list;
    for (int room : kCheckpointRoomNumbers) list += (list.empty() ? "" : ", ") + std::to_string(room);
    return list;
}
}  // namespace

std::optional<ProgressSaveData> CheckpointStart::ProgressFor(int room, std::string& error) {
    if (std::find(kCheckpointRoomNumbers.begin(), kCheckpointRoomNumbers.end(), room) ==
        kCheckpointRoomNumbers.end()) {
        error = "room " + std::to_string(room) + " is no checkpoint room (the checkpoints are " +
                CheckpointList() + ")";
        return std::nullopt;
    }
    const std::vector<RoomPlacement> rooms = HotelLayout::Place(HotelLayout::Rooms());
    ProgressSaveData data;
    // Room numbers start at 1 and the layout's index at 0, so room 10 reads rooms[9]. Every
    // checkpoint number must lie between 1 and the count of placed rooms: this index and the
    // back() call below rely on it. The rotation is overwritten on each pass, which leaves the
    // last room's yaw.
    for (int n = 1; n <= room; ++n) {
        const RoomPlacement& placed = rooms[static_cast<std::size_t>(n - 1)];
        data.savedRooms.push_back(n);
        data.savedPositions.emplace_back(placed.At(0, kFeetHeight, kEntryDepth));
        data.lastRotationY = placed.yaw();
    }
    data.checkpointRoom = room;
    data.checkpointPosition = data.savedPositions.back();
    data.checkpointRotationY = data.lastRotationY;
    return data;
}

// On success `error` is left as it was, so go by the return value, not by an empty string.
bool CheckpointStart::Write(engine::Application& app, int room, std::string& error) {
    std::optional<ProgressSaveData> data = ProgressFor(room, error);
    if (!data) return false;
    engine::FileStore::Result written =
        app.files().WriteText(SceneCatalog::SavedFiles().front(), data->ToText());
    if (!written) error = "cannot write the progress file: " + written.error;
    return written.ok;
}

}  // namespace wendrimar
