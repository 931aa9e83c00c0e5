/*
 * Plays a short scripted walk through the real command line with --map and checks the SVG it
 * writes. MapOfAShortWalk writes the script, runs the game and returns the map's text; the test
 * then looks for the document's frame, the room labels, the legend's names and the drawing groups
 * as plain substrings, so a change to the markup can fail it even if the picture looks the same.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/cli.h"
#include "engine/temp_folder.h"

namespace wendrimar {
namespace {

// A short walk through the hotel, from room 1 into room 2, drawn as a map.
std::string MapOfAShortWalk(const engine::testing::TempFolder& folder) {
    const std::string script = (folder / "walk.play").string();
    // The temporary stream closes at the end of this statement, so the script is complete on disk
    // before the game opens it. Opening the door brings up a tip that stops game time, hence the
    // wait for it to go before walking on.
    std::ofstream(script) << "wait-room 1\n"
                             "walk-to \"Room 1/Exit Approach\"\n"
                             "look-at \"Room 1/ExitDoorHinge/ExitDoor\"\n"
                             "use\n"
                             "wait-hidden \"TipsCanvas/TipPanel\" 6\n"
                             "wait 1.5\n"
                             "walk-to \"Room 2/Entry Point\"\n"
                             "wait-room 2\n"
                             "quit\n";
    const std::string map = (folder / "map.svg").string();
    const std::vector<std::string> args = {"wendrimar", "play",       "--script", script,
                                           "--scene",   "Gameplay",   "--fresh",  "--quiet",
                                           "--data-dir", (folder / "data").string(), "--map", map};
    // These pointers lead into the strings of args, which must not change until the run is over.
    std::vector<const char*> argv;
    for (const std::string& a : args) argv.push_back(a.c_str());
    std::ostringstream out, err;
    EXPECT_EQ(RunCommandLine(static_cast<int>(argv.size()), argv.data(), out, err), 0) << err.str();
    std::ifstream in(map);
    // A map that was not written reads as an empty string, which the test's first assertion
    // catches.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A person reads the map at a glance: every room the walk saw carries its number, the legend
// names each kind of mark drawn, and the file is a whole SVG document.
TEST(MapWriterTest, LabelsTheRoomsAndNamesEveryMarkInTheLegend) {
    engine::testing::TempFolder folder;
    const std::string svg = MapOfAShortWalk(folder);
    // Must stop the test here: on an empty text, size() - 7 below would wrap round and substr
    // would throw.
    ASSERT_FALSE(svg.empty());
    EXPECT_EQ(svg.rfind("<?xml", 0), 0u);
    EXPECT_NE(svg.find("<svg xmlns=\"http://www.w3.org/2000/svg\""), std::string::npos);
    EXPECT_EQ(svg.substr(svg.size() - 7), "</svg>\n");

    const std::size_t rooms = svg.find("<g id=\"rooms\"");
    ASSERT_NE(rooms, std::string::npos);
    // Cuts the text at the first closing tag after the group opens, so a number elsewhere in the
    // map doesn't count. This relies on the rooms group holding no group of its own.
    const std::string labels = svg.substr(rooms, svg.find("</g>", rooms) - rooms);
    for (const char* number : {">1</text>", ">2</text>", ">3</text>"})
        EXPECT_NE(labels.find(number), std::string::npos) << number;

    // The leading '>' ties the name to the start of an element's text; without it, the id of the
    // doors group would pass for the legend's entry.
    for (const char* name : {"player's path", "monsters' paths", "rays cast", "doors", "triggers",
                             "usable objects", "room number"})
        EXPECT_NE(svg.find(std::string(">") + name), std::string::npos) << name;
    for (const char* group : {"floors", "walls", "doors", "triggers", "rays", "monsters", "player", "legend"})
        EXPECT_NE(svg.find(std::string("<g id=\"") + group + "\""), std::string::npos) << group;
}

}  // namespace
}  // namespace wendrimar
