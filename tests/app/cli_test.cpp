/*
 * Drives the whole command line in-process through RunCommandLine and checks exit codes and
 * messages, mostly for options that must be refused. Tests that depend on the environment set it
 * with ScopedEnvironment before the program reads it, and those that touch files work in temporary
 * folders. One test also builds a GameRunner, to show that the encrypt command and the game take
 * the same key override.
 */
#include "app/cli.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/game_runner.h"
#include "engine/objects/context.h"
#include "engine/temp_folder.h"
#include "startup/text_cipher_settings.h"
#include "startup/text_decryptor.h"

namespace wendrimar {
namespace {

struct CommandRun {
    int exitCode;
    std::string out;
    std::string err;
};

// Puts the program name in front, as argv[0], so callers list just the command and its options.
// The pointers are passed on as they are, so the strings behind them must outlive the call: name a
// path's std::string before taking its c_str().
CommandRun RunWendrimar(std::vector<const char*> args) {
    args.insert(args.begin(), "wendrimar");
    std::ostringstream out;
    std::ostringstream err;
    const int exitCode = RunCommandLine(static_cast<int>(args.size()), args.data(), out, err);
    return {exitCode, out.str(), err.str()};
}

// Sets an environment variable for the length of a test.
class ScopedEnvironment {
public:
    // The name is kept as a pointer, not copied, so it must outlive this object. The last argument
    // of setenv makes it replace a value that is already there.
    ScopedEnvironment(const char* name, const char* value) : name_(name) {
        ::setenv(name, value, 1);
    }
    // The tests share one process, so a variable left set would reach those that run later.
    ~ScopedEnvironment() { ::unsetenv(name_); }
    // A copy would unset the variable when it went away, while the first object still counted on
    // it.
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    const char* name_;
};

TEST(CommandLineTest, ARunLengthThatIsNotAFiniteNumberIsRefused) {
    engine::testing::TempFolder data;
    const std::string folder = data.path().string();
    // 1e999 is written as an ordinary number but is beyond the range of a double, which ends near
    // 1.8e308, so it has to be refused along with the spelled-out infinities.
    for (const char* seconds : {"inf", "Infinity", "nan", "1e999", "-inf"}) {
        SCOPED_TRACE(seconds);
        CommandRun run = RunWendrimar({"play", "--data-dir", folder.c_str(), "--quiet", "--seconds", seconds});
        EXPECT_NE(run.exitCode, 0);
        EXPECT_NE(run.err.find("--seconds"), std::string::npos) << run.err;
    }
}

TEST(CommandLineTest, PlayHelpNamesTheSceneARunStartsIn) {
    CommandRun help = RunWendrimar({"play", "--help"});
    EXPECT_EQ(help.exitCode, 0);
    // The expected name comes from a default PlayOptions, so the test follows when the default
    // scene changes.
    EXPECT_NE(help.out.find("starting in the \"" + PlayOptions{}.scene + "\" scene"),
              std::string::npos)
        << help.out;
}

TEST(CommandLineTest, TheGameReadsTextsMadeWithTheCommandsOverride) {
    // Stays set until the end of the test, because both the encrypt command and the GameRunner
    // below have to see it.
    ScopedEnvironment key(TextCipherSettings::kKeyVariable,
                          "00112233445566778899aabbccddeeff00112233445566778899aabbccddeeff");
    CommandRun encrypted = RunWendrimar({"encrypt", "room sixteen"});
    ASSERT_EQ(encrypted.exitCode, 0) << encrypted.err;
    // The command prints a newline after the cipher text, and that is no part of the base64.
    std::string cipher = encrypted.out.substr(0, encrypted.out.find('\n'));

    engine::testing::TempFolder data;
    PlayOptions options;
    options.dataDir = data.path().string();
    options.quiet = true;
    std::ostringstream trace;
    GameRunner runner(options, trace, trace);
    // Takes the settings from the running game's context instead of building them here, so the
    // test fails if the game ignores the override.
    const TextCipherSettings& game = runner.app().context().Get<TextCipherSettings>();
    EXPECT_EQ(TextDecryptor(game).DecryptText(cipher), "room sixteen");
}

TEST(CommandLineTest, ABadCipherOverrideStopsThePlayWithAMessage) {
    ScopedEnvironment key(TextCipherSettings::kKeyVariable, "not hex");
    engine::testing::TempFolder data;
    const std::string folder = data.path().string();
    CommandRun run = RunWendrimar({"play", "--data-dir", folder.c_str(), "--quiet", "--frames", "1"});
    EXPECT_EQ(run.exitCode, 1);
    // Naming the variable tells the user which setting to correct, since nothing on the command
    // line is wrong.
    EXPECT_NE(run.err.find(TextCipherSettings::kKeyVariable), std::string::npos) << run.err;
}

// An empty --data-dir is a slip (an unset shell variable), never the default folder: with
// --fresh that would erase the player's own save.
TEST(CommandLineTest, AnEmptyDataFolderIsAnErrorAndErasesNothing) {
    engine::testing::TempFolder home;
    const std::string save = (home.path() / "metaProgressData.json").string();
    std::ofstream(save) << R"({"savedRooms":[6],"checkpointRoom":5})";
    // Points the program's default data folder at the save made above. If the empty option fell
    // back to the default, --fresh would erase that file and the last check would fail.
    ScopedEnvironment folder("WENDRIMAR_DATA_DIR", home.path().c_str());
    CommandRun run = RunWendrimar({"play", "--data-dir", "", "--fresh", "--frames", "1"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("--data-dir is empty"), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(std::filesystem::exists(save));
}

// `--data-dir= --fresh` hands the next option to the path: the program would make (or, with
// --fresh in the value's place, erase) a folder named after the option. Each path option refuses it.
TEST(CommandLineTest, APathOptionDoesNotSwallowTheNextOption) {
    engine::testing::TempFolder data;
    const std::string folder = data.path().string();
    const std::vector<std::vector<const char*>> cases = {
        {"play", "--data-dir=", "--fresh", "--frames", "1"},
        {"play", "--data-dir", folder.c_str(), "--trace=", "--quiet", "--frames", "1"},
        {"play", "--data-dir", folder.c_str(), "--map=", "--quiet", "--frames", "1"},
        {"play", "--data-dir", folder.c_str(), "--script=", "--quiet"},
    };
    for (const auto& args : cases) {
        CommandRun run = RunWendrimar(args);
        EXPECT_NE(run.exitCode, 0) << args[1] << args[2];
        EXPECT_NE(run.err.find("looks like an option, not a path"), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "");
        // These are relative names, looked up in the working directory, which is where a swallowed
        // option would have left its folder or file.
        EXPECT_FALSE(std::filesystem::exists("--fresh"));
        EXPECT_FALSE(std::filesystem::exists("--quiet"));
    }
}

}  // namespace
}  // namespace wendrimar
