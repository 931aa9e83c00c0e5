/*
 * Places the hotel's rooms from their plans and checks the result in two passes: first that
 * neighbours in the list meet at a door, then that no two floors share area.
 */
#include <gtest/gtest.h>

#include "content/hotel_layout.h"

namespace wendrimar {
namespace {

TEST(HotelLayoutTest, RoomsChainDoorToDoorAndNeverOverlap) {
    std::vector<RoomPlacement> rooms = HotelLayout::Place(HotelLayout::Rooms());
    ASSERT_EQ(rooms.size(), static_cast<std::size_t>(HotelLayout::kRoomCount));
    for (std::size_t i = 1; i < rooms.size(); ++i) {
        const RoomPlacement& before = rooms[i - 1];
        engine::Vector3 exit = before.At(before.exitU(), 0, before.exitV());
        EXPECT_LT(engine::Vector3::Distance(exit, rooms[i].origin), 1e-3f)
            << "room " << rooms[i].plan.number << " starts at the door of the room before";
    }
    // Floors may touch along a shared wall but never overlap.
    const float slack = 0.01f;
    for (std::size_t i = 0; i < rooms.size(); ++i)
        for (std::size_t j = i + 1; j < rooms.size(); ++j) {
            engine::Vector3 a0 = rooms[i].min(), a1 = rooms[i].max();
            engine::Vector3 b0 = rooms[j].min(), b1 = rooms[j].max();
            // Two floors overlap only when both their x and z spans do. With the slack, a room
            // ending at x = 5 and one starting at x = 5 pass, because 5 < 4.99 is false.
            bool overlap = a0.x < b1.x - slack && b0.x < a1.x - slack && a0.z < b1.z - slack &&
                           b0.z < a1.z - slack;
            EXPECT_FALSE(overlap) << "rooms " << rooms[i].plan.number << " and "
                                  << rooms[j].plan.number << " overlap";
        }
}

}  // namespace
}  // namespace wendrimar
