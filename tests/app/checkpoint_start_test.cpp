/*
 * Checks which rooms a run can be started from and what progress record such a start gets. The
 * first two tests call CheckpointStart::ProgressFor directly; the last runs the built program
 * through the shell to see the same refusal from outside.
 */
#include "content/checkpoint_start.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "content/hotel_layout.h"
#include "engine/temp_folder.h"

namespace wendrimar {
namespace {

TEST(CheckpointStartTest, OnlyCheckpointRoomsAreAccepted) {
    // 49 and 51 stand on either side of checkpoint 50, so a start that rounds to the nearest
    // checkpoint would show up here.
    for (int room : {0, 1, 49, 51, 101, -5}) {
        std::string error;
        EXPECT_FALSE(CheckpointStart::ProgressFor(room, error)) << room;
        EXPECT_NE(error.find("no checkpoint room"), std::string::npos) << error;
    }
}

TEST(CheckpointStartTest, TheRecordIsOneTheRunAcceptsWithTheCheckpointAtItsRoomsEntry) {
    for (int room : kCheckpointRoomNumbers) {
        std::string error;
        auto data = CheckpointStart::ProgressFor(room, error);
        ASSERT_TRUE(data) << error;
        EXPECT_TRUE(data->IsConsistent(kCheckpointRoomNumbers)) << room;
        EXPECT_EQ(data->checkpointRoom, room);
        EXPECT_EQ(data->savedRooms.back(), room);
        // The record lists as many rooms as the checkpoint's number and ends with it: 15 entries
        // for room 15.
        EXPECT_EQ(static_cast<int>(data->savedRooms.size()), room);
        // The checkpoint lies inside its room's floor.
        const RoomPlacement placed =
            HotelLayout::Place(HotelLayout::Rooms())[static_cast<std::size_t>(room - 1)];
        // Rooms count from 1 and placements from 0, so room 15 is element 14. Height is left out
        // of the comparison.
        const engine::Vector3 at = data->checkpointPosition.ToVector3();
        EXPECT_GT(at.x, placed.min().x);
        EXPECT_LT(at.x, placed.max().x);
        EXPECT_GT(at.z, placed.min().z);
        EXPECT_LT(at.z, placed.max().z);
    }
}

// The program: a bad room is an error with a non-zero exit, before any scene runs.
TEST(CheckpointStartTest, TheProgramRefusesARoomThatIsNoCheckpoint) {
    engine::testing::TempFolder folder;
    const std::string command = std::string(WENDRIMAR_BINARY) + " play --quiet --frames 1 --data-dir " +
                                folder.path().string() + " --from-checkpoint 51 2>/dev/null";
    EXPECT_NE(std::system(command.c_str()), 0);
    // The refusal has to come before a save is written, so the data folder holds no progress file.
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "metaProgressData.json"));
}

}  // namespace
}  // namespace wendrimar
