/*
 * Runs the command line's `play` command in process and checks which scene it starts in and what
 * it refuses. `Play` builds the argument list, runs three frames in a temporary data folder and
 * returns the exit code with both output streams for the tests to search.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/cli.h"
#include "engine/temp_folder.h"

namespace wendrimar {
namespace {

struct Outcome {
    int code;
    std::string out;
    std::string err;
};

// The caller's words follow the fixed ones, so a test gives only the options it is about.
Outcome Play(const engine::testing::TempFolder& folder, std::vector<std::string> args) {
    std::vector<std::string> words{"wendrimar", "play", "--data-dir", folder.path().string(),
                                   "--frames", "3"};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<const char*> argv;
    // The pointers refer into `words`, which must be complete by now: adding to it later could
    // move the strings and leave `argv` dangling.
    for (const std::string& w : words) argv.push_back(w.c_str());
    std::ostringstream out, err;
    int code = RunCommandLine(static_cast<int>(argv.size()), argv.data(), out, err);
    return {code, out.str(), err.str()};
}

TEST(StartSceneTest, ARunStartsInTheMenuOrInTheSceneNamed) {
    engine::testing::TempFolder folder;
    Outcome menu = Play(folder, {});
    EXPECT_EQ(menu.code, 0) << menu.err;
    EXPECT_NE(menu.out.find("loaded \"MainMenu\""), std::string::npos);
    Outcome hotel = Play(folder, {"--scene", "Gameplay", "--screen", "1080x2400"});
    EXPECT_EQ(hotel.code, 0) << hotel.err;
    EXPECT_NE(hotel.out.find("loaded \"Gameplay\""), std::string::npos);
    EXPECT_NE(hotel.out.find("screen   1080x2400"), std::string::npos) << hotel.out.substr(0, 400);
}

TEST(StartSceneTest, AnUnknownSceneOrABadScreenSizeIsRefusedWithAClearMessage) {
    struct Case {
        std::vector<std::string> args;
        const char* says;
    };
    // The bad sizes cover a plain word, a zero width and a missing height.
    const Case cases[] = {
        {{"--scene", "Lobby"}, "there is no scene \"Lobby\"; the scenes are Consent, MainMenu, Gameplay"},
        {{"--scene", ""}, "there is no scene \"\""},
        {{"--screen", "big"}, "\"big\" is no screen size"},
        {{"--screen", "0x1080"}, "\"0x1080\" is no screen size"},
        {{"--screen", "2400x"}, "\"2400x\" is no screen size"},
    };
    for (const Case& c : cases) {
        engine::testing::TempFolder folder;
        Outcome o = Play(folder, c.args);
        EXPECT_NE(o.code, 0) << c.says;
        EXPECT_NE(o.err.find(c.says), std::string::npos) << o.err;
        // No scene may have been loaded by the time the option is refused.
        EXPECT_EQ(o.out.find("loaded"), std::string::npos) << c.says;
    }
}

}  // namespace
}  // namespace wendrimar
