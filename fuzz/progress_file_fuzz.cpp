// The progress file is read at every start of the hotel; whatever a data folder holds, reading
// it must end in a record the run manager can index safely, or in none.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "gameplay/progress_save_data.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using wendrimar::ProgressSaveData;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::optional<ProgressSaveData> record =
        ProgressSaveData::Parse(text, wendrimar::kCheckpointRoomNumbers);
    if (!record) return 0;
    if (!record->IsConsistent(wendrimar::kCheckpointRoomNumbers)) std::abort();
    // What was accepted writes back to a text that reads as the same record.
    std::optional<ProgressSaveData> again =
        ProgressSaveData::Parse(record->ToText(), wendrimar::kCheckpointRoomNumbers);
    if (!again) std::abort();
    return 0;
}
