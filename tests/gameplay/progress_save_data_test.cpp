// The progress file: its layout, the save algorithm, and files that count as none.
#include "gameplay/game_over_and_revive.h"
#include "gameplay/progress_save_data.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "gameplay_manager_test_support.h"

namespace wendrimar::testing {
namespace {

// Compares the whole text, so a change in member order, indentation or number format fails here.
// 0.1f has no exact binary form and must still be written as 0.1, while whole floats keep their
// ".0".
TEST(ProgressSaveDataTest, WritesTheMembersInTheirOrderIndentedWithShortestFloats) {
    ProgressSaveData data;
    // savedRooms and savedPositions run in parallel: entry i of one belongs to entry i of the
    // other. Room 5 is second, so the checkpoint below repeats the second position.
    data.savedRooms = {4, 5};
    data.lastRotationY = 90.5f;
    data.savedPositions = {{0.1f, 0.0f, 40.0f}, {-2.25f, 1.0f, 50.0f}};
    data.checkpointRoom = 5;
    data.checkpointPosition = {-2.25f, 1.0f, 50.0f};
    data.checkpointRotationY = 90.5f;

    const std::string expected = R"({
    "savedRooms": [
        4,
        5
    ],
    "lastRotationY": 90.5,
    "savedPositions": [
        {
            "x": 0.1,
            "y": 0.0,
            "z": 40.0
        },
        {
            "x": -2.25,
            "y": 1.0,
            "z": 50.0
        }
    ],
    "checkpointRoom": 5,
    "checkpointPosition": {
        "x": -2.25,
        "y": 1.0,
        "z": 50.0
    },
    "checkpointRotationY": 90.5
})";
    EXPECT_EQ(data.ToText(), expected);
    // Reading the text back must give an equal object, which also shows that the shortest float
    // text loses nothing.
    EXPECT_EQ(ProgressSaveData::Parse(data.ToText(), kCheckpointRoomNumbers), data);
}

TEST(ProgressSaveDataTest, MissingMembersKeepTheirDefaultsAndUnknownOnesAreIgnored) {
    const auto data = ProgressSaveData::Parse(
        R"({"savedRooms": [1, 2], "savedPositions": [{"x": 1}, {"y": 2, "z": 3, "w": 9}],
            "checkpointRoom": "five", "future": {"a": 1}})",
        kCheckpointRoomNumbers);
    ASSERT_TRUE(data.has_value());
    EXPECT_EQ(data->savedRooms, (std::vector<int>{1, 2}));
    EXPECT_EQ(data->savedPositions,
              (std::vector<SerializableVector3>{{1.0f, 0.0f, 0.0f}, {0.0f, 2.0f, 3.0f}}));
    // "five" has the wrong type for a number. It is treated like a missing member and leaves the
    // default 0, which stands for no checkpoint, instead of making the whole file count as
    // damaged.
    EXPECT_EQ(data->checkpointRoom, 0);
    EXPECT_EQ(data->lastRotationY, 0.0f);
    EXPECT_EQ(data->checkpointPosition, SerializableVector3());
}

// One unusable progress file. Every row goes through all four tests of
// ProgressSaveDamagedFileTest, and its name becomes part of the test name, so names must be unique
// and hold only letters, digits or underscores.
struct DamagedCase {
    const char* name;
    const char* text;
};

// Each of these once crashed the start of a scene or sent the room lookups out of range.
const DamagedCase kDamagedFiles[] = {
    {"Empty", ""},
    {"Truncated", R"({"savedRooms": [1, 2], "lastRot)"},
    {"NotAnObject", "[1, 2, 3]"},
    {"Null", "null"},
    {"RoomZero", R"({"savedRooms": [0], "savedPositions": [{}], "checkpointRoom": 0})"},
    {"RoomBeyondTheHotel", R"({"savedRooms": [101], "savedPositions": [{}]})"},
    {"NegativeRoom", R"({"savedRooms": [-3], "savedPositions": [{}]})"},
    {"CheckpointNotACheckpointRoom",
     R"({"savedRooms": [6], "savedPositions": [{}], "checkpointRoom": 6})"},
    {"CheckpointBeyondTheHotel", R"({"checkpointRoom": 1000})"},
    {"CheckpointBeyondTheSavedRooms",
     R"({"savedRooms": [5, 6], "savedPositions": [{}, {}], "checkpointRoom": 12})"},
    {"NegativeCheckpoint", R"({"checkpointRoom": -5})"},
    {"MoreRoomsThanPositions", R"({"savedRooms": [1, 2], "savedPositions": [{}]})"},
    {"MorePositionsThanRooms", R"({"savedRooms": [1], "savedPositions": [{}, {}]})"},
    {"RoomsNotAscending", R"({"savedRooms": [2, 1], "savedPositions": [{}, {}]})"},
    {"RoomTwice", R"({"savedRooms": [3, 3], "savedPositions": [{}, {}]})"},
    {"PositionNotAnObject", R"({"savedRooms": [1], "savedPositions": [5]})"},
    {"RoomsNotWholeNumbers", R"({"savedRooms": [1.5], "savedPositions": [{}]})"},
    // Beyond the float range, where a NaN written by a careless writer would also end up.
    {"YawNotFinite", R"({"savedRooms": [1], "lastRotationY": 1e39, "savedPositions": [{}]})"},
    {"PositionNotFinite",
     R"({"savedRooms": [1], "savedPositions": [{"x": 0, "y": -1e40, "z": 0}]})"},
};

// With the building's bounds given, every saved position must lie inside them.
TEST(ProgressSaveDataTest, PositionsOutsideTheBoundsMakeTheFileInconsistent) {
    // The accepted case lies within -10 to 10 in x and z and -1 to 4 in y. 3e38 still fits in a
    // float, so a check for finite values lets it through and only the bounds can reject it. The
    // last case has a good saved position and a bad checkpoint position, so both must be checked.
    const engine::Bounds hotel = engine::Bounds::FromMinMax({-10, -1, -10}, {10, 4, 10});
    struct Case {
        const char* text;
        bool accepted;
    };
    const Case cases[] = {
        {R"({"savedRooms": [5], "savedPositions": [{"x": 1, "y": 0, "z": 2}], "checkpointRoom": 5,
             "checkpointPosition": {"x": 1, "y": 0, "z": 2}})", true},
        {R"({"savedRooms": [5], "savedPositions": [{"x": 3e38, "y": 0, "z": 2}]})", false},
        {R"({"savedRooms": [5], "savedPositions": [{"x": 1, "y": -50, "z": 2}]})", false},
        {R"({"savedRooms": [5], "savedPositions": [{"x": 1, "y": 0, "z": 2}], "checkpointRoom": 5,
             "checkpointPosition": {"x": 1, "y": 0, "z": -3e38}})", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string why;
        auto parsed = ProgressSaveData::Parse(c.text, kCheckpointRoomNumbers, &why, hotel);
        EXPECT_EQ(parsed.has_value(), c.accepted) << why;
        // Without bounds only the rooms are judged.
        EXPECT_TRUE(ProgressSaveData::Parse(c.text, kCheckpointRoomNumbers));
    }
}

class ProgressSaveDamagedFileTest : public ::testing::TestWithParam<DamagedCase> {};

TEST_P(ProgressSaveDamagedFileTest, CountsAsNoFile) {
    std::string why;
    EXPECT_FALSE(ProgressSaveData::Parse(GetParam().text, kCheckpointRoomNumbers, &why));
    // A refusal must also give its reason, not just an empty result.
    EXPECT_FALSE(why.empty());
}

TEST_P(ProgressSaveDamagedFileTest, TheSceneStartsFreshAndDeletesIt) {
    RunWorld world;
    // Written before the scene loads, because it is the scene's start that reads and judges the
    // file.
    world.app.files().WriteText(kProgressFile, GetParam().text);
    // Planted so that its disappearance shows that a damaged file leads to a full fresh start: the
    // coins of the earlier run go together with the file.
    world.prefs().SetInt("PlayerPrefsCoins", 9);
    world.LoadGameplay();
    EXPECT_FALSE(world.ProgressFileExists());
    EXPECT_FALSE(world.prefs().HasKey("PlayerPrefsCoins"));
    EXPECT_TRUE(world.RoomShown(1));
}

TEST_P(ProgressSaveDamagedFileTest, ARevivePointFromItIsNeverTaken) {
    RunWorld world;
    world.LoadGameplay();
    // Written after the load, the reverse of the test above: a file already there at the start
    // would be deleted before the revive could look at it.
    world.app.files().WriteText(kProgressFile, GetParam().text);
    world.manager().gameOver->PrepareReviveAndReload(true);
    EXPECT_FALSE(world.statics().reviveRequested);
}

TEST_P(ProgressSaveDamagedFileTest, TheNextSaveStartsANewFile) {
    RunWorld world;
    world.LoadGameplay();
    world.app.files().WriteText(kProgressFile, GetParam().text);
    // Asks to extend the existing file (startNewFile is false), yet only room 3 may come out.
    // Nothing of the damaged file is merged in, not even rooms that look valid, such as 1 and 2 in
    // the truncated text.
    world.manager().SavePlayerProgress(3, {0.0f, 0.0f, 30.0f}, 45.0f, false);
    const auto saved = world.ReadProgress();
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->savedRooms, std::vector<int>{3});
    EXPECT_EQ(saved->checkpointRoom, 0);
}

INSTANTIATE_TEST_SUITE_P(ProgressSaveFiles, ProgressSaveDamagedFileTest,
                         ::testing::ValuesIn(kDamagedFiles),
                         [](const ::testing::TestParamInfo<DamagedCase>& info) {
                             return std::string(info.param.name);
                         });

// ---------------------------------------------------------------------------------------------
// The save algorithm

struct SaveCase {
    const char* name;
    std::optional<ProgressSaveData> before;  // nullopt: no file
    int room;
    bool startNewFile;
    std::vector<int> rooms;
    // Expected checkpoint after the save, 0 for none. It may be an older one carried over, as in
    // AfterACheckpoint, where room 6 is saved and 5 stays.
    int checkpoint;
    bool checkpointTextShown;
};

// Builds a consistent progress record in which each room's z is ten times its number, so room 4
// stands at z = 40. A position found in a saved file can thus be traced back to its room. A
// checkpoint of 0 leaves the checkpoint members at their defaults.
ProgressSaveData Rooms(std::vector<int> rooms, int checkpoint = 0) {
    ProgressSaveData data;
    for (int room : rooms) {
        data.savedRooms.push_back(room);
        data.savedPositions.emplace_back(0.0f, 0.0f, 10.0f * static_cast<float>(room));
    }
    data.lastRotationY = 10.0f;
    if (checkpoint != 0) {
        data.checkpointRoom = checkpoint;
        data.checkpointPosition = {0.0f, 0.0f, 10.0f * static_cast<float>(checkpoint)};
        data.checkpointRotationY = 10.0f;
    }
    return data;
}

// Saving a room drops each saved room with the same or a higher number and then appends the new
// one, which keeps the list ascending: {1, 3, 4, 6} with room 2 becomes {1, 2}. A checkpoint room
// is recorded as checkpoint, and its text shown, only when an existing file is extended; as the
// first entry of a new file, room 5 or 12 leaves the checkpoint at 0.
const SaveCase kSaves[] = {
    {"NextRoom", Rooms({1, 2}), 3, false, {1, 2, 3}, 0, false},
    {"BackToAnEarlierRoom", Rooms({1, 2, 3}), 2, false, {1, 2}, 0, false},
    {"BackPastSeveralRooms", Rooms({1, 3, 4, 6}), 2, false, {1, 2}, 0, false},
    {"SameRoomAgain", Rooms({1, 2}), 2, false, {1, 2}, 0, false},
    {"CheckpointRoom", Rooms({3, 4}), 5, false, {3, 4, 5}, 5, true},
    {"AfterACheckpoint", Rooms({4, 5}, 5), 6, false, {4, 5, 6}, 5, false},
    {"LaterCheckpoint", Rooms({4, 5, 11}, 5), 12, false, {4, 5, 11, 12}, 12, true},
    {"FirstSaveOfANewFileAtACheckpoint", std::nullopt, 5, false, {5}, 0, false},
    {"StartNewFile", Rooms({1, 2, 3}, 0), 7, true, {7}, 0, false},
    {"StartNewFileAtACheckpoint", Rooms({1, 2, 3}), 12, true, {12}, 0, false},
    {"EmptyLists", Rooms({}), 4, false, {4}, 0, false},
};

class ProgressSaveAlgorithmTest : public ::testing::TestWithParam<SaveCase> {};

TEST_P(ProgressSaveAlgorithmTest, KeepsTheRoomsAscendingWithOnePositionEach) {
    const SaveCase& c = GetParam();
    RunWorld world;
    world.LoadGameplay();
    // The file goes in after the load, so the scene starts without it and only the save below
    // meets it.
    if (c.before) world.WriteProgress(*c.before);
    // The extra 2 in z sets the new position apart from the one Rooms gives the same room. In
    // SameRoomAgain the old entry for room 2 has z = 20 and the new one must have z = 22, so an
    // entry left unreplaced is noticed.
    const engine::Vector3 position{1.5f, 0.25f, 10.0f * static_cast<float>(c.room) + 2.0f};

    world.manager().SavePlayerProgress(c.room, position, 123.5f, c.startNewFile);

    const auto saved = world.ReadProgress();
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->savedRooms, c.rooms);
    ASSERT_EQ(saved->savedPositions.size(), c.rooms.size());
    EXPECT_EQ(saved->savedPositions.back(), SerializableVector3(position));
    // The rooms kept from before keep their positions.
    for (std::size_t i = 0; i + 1 < c.rooms.size(); ++i)
        EXPECT_EQ(saved->savedPositions[i].z, 10.0f * static_cast<float>(c.rooms[i]));
    // The last rotation is overwritten by each save, whether or not the room is a checkpoint; the
    // old file held 10.
    EXPECT_EQ(saved->lastRotationY, 123.5f);
    EXPECT_EQ(saved->checkpointRoom, c.checkpoint);
    // The checkpoint pose is the new one only if this save set the checkpoint. A carried-over
    // checkpoint, or none, is not compared here.
    if (c.checkpoint == c.room) {
        EXPECT_EQ(saved->checkpointPosition, SerializableVector3(position));
        EXPECT_EQ(saved->checkpointRotationY, 123.5f);
    }
    engine::GameObject& text = *world.hud()._checkpointTextObj;
    EXPECT_EQ(text.activeSelf(), c.checkpointTextShown);
    // The two runs add up: the text must still be there after 1.9 seconds and be gone after 2.1,
    // which brackets a display time of about two seconds. In the cases without the text it must
    // stay hidden throughout.
    world.RunFor(1.9);
    EXPECT_EQ(text.activeSelf(), c.checkpointTextShown);
    world.RunFor(0.2);
    EXPECT_FALSE(text.activeSelf());
}

INSTANTIATE_TEST_SUITE_P(ProgressSaveCases, ProgressSaveAlgorithmTest, ::testing::ValuesIn(kSaves),
                         [](const ::testing::TestParamInfo<SaveCase>& info) {
                             return std::string(info.param.name);
                         });

// A plain TEST can share its suite name with the parameterized class above, because the
// instantiated suite is registered with the prefix ProgressSaveCases/.
TEST(ProgressSaveAlgorithmTest, SavingTheSameRoomTwiceKeepsOneEntryWithTheSecondPose) {
    RunWorld world;
    world.LoadGameplay();
    world.WriteProgress(Rooms({1, 2}));
    world.manager().SavePlayerProgress(3, {0.0f, 0.0f, 31.0f}, 5.0f, false);
    // Room 3 is now the last entry itself, so it is dropped and appended again: z = 33 replaces 31
    // and the list does not grow.
    world.manager().SavePlayerProgress(3, {0.0f, 0.0f, 33.0f}, 7.0f, false);
    const auto saved = world.ReadProgress();
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->savedRooms, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(saved->savedPositions,
              (std::vector<SerializableVector3>{{0, 0, 10}, {0, 0, 20}, {0, 0, 33}}));
    EXPECT_EQ(saved->lastRotationY, 7.0f);
}

TEST(ProgressSaveAlgorithmTest, ARoomTheHotelDoesNotHaveIsNotSaved) {
    RunWorld world;
    world.LoadGameplay();
    world.WriteProgress(Rooms({1, 2}));
    // Passes true for startNewFile, which for a valid room would have replaced {1, 2}. That the
    // old rooms survive shows the room number is checked before the file is touched.
    for (int room : {0, -1, 101}) world.manager().SavePlayerProgress(room, {}, 0.0f, true);
    const auto saved = world.ReadProgress();
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->savedRooms, (std::vector<int>{1, 2}));
}

TEST(ProgressSaveAlgorithmTest, APoseThatIsNotANumberIsNeverWritten) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Each row spoils a single value, in turn the yaw, x, y and the yaw again, so a check that
    // skips one of them cannot hide behind another.
    const struct {
        engine::Vector3 position;
        float yaw;
    } poses[] = {{{0, 0, 30}, nan}, {{nan, 0, 30}, 0}, {{0, -inf, 30}, 0}, {{0, 0, 30}, inf}};
    for (const auto& pose : poses) {
        // A new world for each pose, so that a file changed by one row cannot affect the next.
        RunWorld world;
        world.LoadGameplay();
        world.WriteProgress(Rooms({1, 2}));
        world.manager().SavePlayerProgress(3, pose.position, pose.yaw, false);
        const auto saved = world.ReadProgress();
        ASSERT_TRUE(saved.has_value()) << "the file is kept as it was";
        EXPECT_EQ(saved->savedRooms, (std::vector<int>{1, 2}));
    }
}

TEST(ProgressSaveAlgorithmTest, TheFileIsReplacedWholeNeverLeftHalfWritten) {
    RunWorld world;
    world.LoadGameplay();
    world.WriteProgress(Rooms({1, 2}));
    // Stays empty unless the hook runs, so the assertion below also fails if a save writes the
    // file directly, without a rename.
    std::optional<std::string> seenBeforeRename;
    world.app.files().SetBeforeRenameHookForTests(
        [&](const std::filesystem::path&, const std::filesystem::path&) {
            // Read at the moment just before the rename: the progress file must still hold the
            // complete old text, so a save cut off at this point loses only the new entry.
            seenBeforeRename = world.app.files().ReadText(kProgressFile);
        });
    world.manager().SavePlayerProgress(3, {}, 0.0f, false);
    ASSERT_TRUE(seenBeforeRename.has_value());
    EXPECT_EQ(*seenBeforeRename, Rooms({1, 2}).ToText());
}

TEST(ProgressSaveAlgorithmTest, DeletingAMissingFileIsHarmless) {
    RunWorld world;
    world.LoadGameplay();
    world.manager().DeletePlayerProgressFile();
    // By this call at the latest there is no file left to remove, and it must pass as quietly as
    // the first.
    world.manager().DeletePlayerProgressFile();
    EXPECT_FALSE(world.ProgressFileExists());
}

}  // namespace
}  // namespace wendrimar::testing
