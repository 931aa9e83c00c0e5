// The progress file: where the player is in the hotel, kept between scene loads and runs.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/files/file_store.h"
#include "engine/objects/application.h"
#include "engine/objects/game_object.h"
#include "gameplay/gameplay_manager.h"
#include "gameplay/object_activation.h"
#include "ui/mobile_rig_btns_refs.h"

namespace wendrimar {

std::optional<ProgressSaveData> GameplayManager::ReadPlayerProgress() {
    return ProgressSaveData::Load(App(), progressFileName, _checkpointRooms, hotelBounds);
}

void GameplayManager::SavePlayerProgress(int room, engine::Vector3 position, float yaw,
                                         bool startNewFile) {
    // The file must stay one the readers accept, and they accept only the hotel's rooms.
    if (room < 1 || room > kHotelRoomCount) {
        App().log().Warning("progress not saved for room " + std::to_string(room) +
                            ", which the hotel does not have");
        return;
    }
    // JSON has no NaN: it would be written as null and the whole file lost on the next read.
    if (!std::isfinite(position.x) || !std::isfinite(position.y) || !std::isfinite(position.z) ||
        !std::isfinite(yaw)) {
        App().log().Warning("progress not saved for room " + std::to_string(room) +
                            ": the player's position or yaw is not a number");
        return;
    }
    engine::FileStore& files = App().files();
    if (startNewFile) ProgressSaveData::Delete(App(), progressFileName);

    // A damaged file is as good as none: the run starts a new one from this room.
    std::optional<ProgressSaveData> saved = ReadPlayerProgress();
    ProgressSaveData data;
    if (saved) {
        data = std::move(*saved);
        auto dropLast = [&data] {
            data.savedRooms.pop_back();
            data.savedPositions.pop_back();
        };
        // Going back to an earlier room forgets every room after it; saving a room again
        // replaces its entry. The rooms are ascending, so both come off the end of the lists.
        while (!data.savedRooms.empty() && data.savedRooms.back() >= room) dropLast();

        data.savedRooms.push_back(room);
        data.lastRotationY = yaw;
        data.savedPositions.emplace_back(position);

        if (std::find(_checkpointRooms.begin(), _checkpointRooms.end(), room) !=
            _checkpointRooms.end()) {
            if (MobileRigBtnsRefs* rig = _mobileRigBtnsRefs.Get())
                SetObjectActive(rig->_checkpointTextObj, true);
            Invoke("HideCheckpointText", kCheckpointTextSeconds);
            data.checkpointRoom = room;
            data.checkpointPosition = SerializableVector3(position);
            data.checkpointRotationY = yaw;
        }
    } else {
        // The first save of a new file records no checkpoint, whatever the room.
        data.savedRooms = {room};
        data.savedPositions = {SerializableVector3(position)};
        data.lastRotationY = yaw;
    }

    files.WriteText(progressFileName, data.ToText());
}

void GameplayManager::DeletePlayerProgressFile() {
    ProgressSaveData::Delete(App(), progressFileName);
}

void GameplayManager::HideCheckpointText() {
    if (MobileRigBtnsRefs* rig = _mobileRigBtnsRefs.Get())
        SetObjectActive(rig->_checkpointTextObj, false);
}

}  // namespace wendrimar
