#pragma once

#include <optional>
#include <string>

#include "gameplay/progress_save_data.h"

namespace engine {
class Application;
}

namespace wendrimar {

// A run that starts where a continuing player would stand after entering one of the hotel's
// checkpoint rooms: the progress file such a run holds, every room up to it saved at its entry
// point and the checkpoint at the last.
class CheckpointStart {
public:
    // The record for checkpoint room `room`; nullopt (with the reason in `error`) when the room
    // is no checkpoint.
    static std::optional<ProgressSaveData> ProgressFor(int room, std::string& error);
    // Writes that record as the progress file of the application's data folder.
    static bool Write(engine::Application& app, int room, std::string& error);
};

}  // namespace wendrimar
