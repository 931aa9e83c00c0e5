#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/cli.h"
#include "app/game_runner.h"
#include "engine/files/preferences.h"
#include "engine/temp_folder.h"

namespace wendrimar {
namespace {

struct PlayRun {
    int exitCode;
    std::string out;
    std::string err;
};

// Standard output on a full disk: every write fails.
class FullDiskBuffer : public std::streambuf {
protected:
    int_type overflow(int_type) override { return traits_type::eof(); }
    std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
};

PlayRun Play(std::vector<std::string> args, std::streambuf* output = nullptr) {
    args.insert(args.begin(), {"wendrimar", "play"});
    std::vector<const char*> argv;
    for (const std::string& a : args) argv.push_back(a.c_str());
    std::ostringstream text;
    std::ostream out(output != nullptr ? output : text.rdbuf());
    std::ostringstream err;
    int code = RunCommandLine(static_cast<int>(argv.size()), argv.data(), out, err);
    return {code, text.str(), err.str()};
}

class PlayCommandTest : public ::testing::Test {
protected:
    std::string DataDir() const { return folder_.path().string(); }
    void WriteDataFile(const std::string& name, const std::string& text) const {
        std::ofstream(folder_ / name, std::ios::binary) << text;
    }

    engine::testing::TempFolder folder_;
};

// Output files are opened before the run: one that cannot be opened fails at once, names the
// file and says why, and the run never starts; one that opens but refuses the bytes fails with
// the same kind of message at the end.
TEST_F(PlayCommandTest, UnwritableOutputFilesFailWithTheirNameAndReason) {
    struct Case {
        const char* option;
        const char* file;
        const char* said;
        bool runs;
    };
    const Case cases[] = {
        {"--trace", "/no/such/folder/trace.jsonl",
         "cannot write the trace to /no/such/folder/trace.jsonl: No such file", false},
        {"--map", "/no/such/folder/map.svg",
         "cannot write the map to /no/such/folder/map.svg: No such file", false},
        {"--map", "/proc/version", "cannot write the map to /proc/version: ", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        PlayRun run = Play({"--data-dir", DataDir(), "--frames", "5", c.option, c.file});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_NE(run.err.find(c.said), std::string::npos) << run.err;
        EXPECT_EQ(run.err.find(": \n"), std::string::npos) << "the reason is missing: " << run.err;
        EXPECT_EQ(run.out.find("scene") != std::string::npos, c.runs);
    }
}

// A trace that cannot be written ends the run as a failure that names where it went; the run
// stops at the frame it failed in, not at its end.
TEST_F(PlayCommandTest, ATraceThatCannotBeWrittenFailsTheRunAndNamesTheFile) {
    PlayRun toFile = Play({"--data-dir", DataDir(), "--seconds", "30", "--quiet", "--trace",
                           "/dev/full"});
    EXPECT_EQ(toFile.exitCode, 1);
    EXPECT_NE(toFile.err.find("cannot write the trace to /dev/full: No space left on device"),
              std::string::npos)
        << toFile.err;

    FullDiskBuffer full;
    PlayRun toOutput = Play({"--data-dir", DataDir(), "--seconds", "30"}, &full);
    EXPECT_EQ(toOutput.exitCode, 1);
    EXPECT_NE(toOutput.err.find("cannot write the trace to standard output"), std::string::npos)
        << toOutput.err;
}

// A script is a regular file of a script's size; anything else is refused before the run with
// what it is, never read for ever.
TEST_F(PlayCommandTest, AScriptThatIsNoRegularFileOfAScriptsSizeIsRefused) {
    const std::filesystem::path fifo = folder_ / "script.fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::filesystem::path huge = folder_ / "huge.play";
    std::ofstream(huge) << "wait 1\n";
    std::filesystem::resize_file(huge, std::uintmax_t{17} << 20);
    struct Case {
        std::string script;
        const char* said;
    };
    const Case cases[] = {
        {"/dev/zero", "/dev/zero: not a regular file"},
        {fifo.string(), "script.fifo: not a regular file"},
        {DataDir(), ": not a regular file"},
        {huge.string(), "huge.play: larger than 16777216 bytes"},
        {(folder_ / "missing.play").string(), "missing.play: No such file or directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        PlayRun run = Play({"--data-dir", DataDir(), "--quiet", "--script", c.script});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_NE(run.err.find("cannot read script "), std::string::npos) << run.err;
        EXPECT_NE(run.err.find(c.said), std::string::npos) << run.err;
    }
}

// What a remote document says reaches the terminal as text: a title change, a colour and a NUL
// in the promotion's title are shown escaped in the readable trace, while the JSON trace keeps
// the exact text.
TEST_F(PlayCommandTest, RemoteTextReachesTheTerminalEscapedAndTheJsonTraceExact) {
    const std::string remote = std::string(WENDRIMAR_SOURCE_DIR) + "/content/remote";
    const std::filesystem::path hostile = folder_ / "hostile";
    const std::string docs = "publish/metadata/docs";
    std::filesystem::create_directories(hostile / docs);
    const std::string hostileTitle =
        R"("\u001b]0;owned\u0007\u001b[31mred\u0000end\u009b2J caf\u00e9")";
    for (const auto& entry : std::filesystem::directory_iterator(remote + "/" + docs)) {
        std::ifstream in(entry.path());
        std::string text((std::istreambuf_iterator<char>(in)), {});
        const std::string title = R"("Wendrimar II: the Cellars")";
        ASSERT_NE(text.find(title), std::string::npos) << entry.path();
        text.replace(text.find(title), title.size(), hostileTitle);
        std::ofstream(hostile / docs / entry.path().filename()) << text;
    }
    const std::string data = (folder_ / "data").string();
    const std::string trace = (folder_ / "trace.jsonl").string();
    PlayRun run = Play({"--data-dir", data, "--scene", "MainMenu", "--seconds", "3", "--serve",
                        hostile.string(), "--serve", remote, "--trace", trace});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find(R"(PromoTitle: "\x1b]0;owned\x07\x1b[31mred\x00end\xc2\x9b2J caf)"
                           "\xc3\xa9\""),
              std::string::npos)
        << run.out;
    for (char raw : {'\x1b', '\x07', '\0'}) EXPECT_EQ(run.out.find(raw), std::string::npos);
    std::ifstream in(trace);
    std::string lines((std::istreambuf_iterator<char>(in)), {});
    EXPECT_NE(lines.find("\"value\":\"\\u001b]0;owned\\u0007\\u001b[31mred\\u0000end\xc2\x9b"
                         "2J caf\xc3\xa9\""),
              std::string::npos)
        << lines.substr(0, 2000);
}

// Counters the menu shows come back from the preferences, which a person or another build may
// have left with anything in them: what the game never writes shows as the default.
TEST_F(PlayCommandTest, TheMenuShowsStoredCountersOutOfTheirRangeAsTheDefault) {
    {
        PlayOptions options;
        options.dataDir = DataDir();
        std::ostringstream ignored;
        GameRunner runner(options, ignored, ignored);
        runner.app().prefs().SetInt("PlayerPrefLastRoom", 2147483647);
        runner.app().prefs().SetInt("PlayerPrefsDeaths", -3);
        runner.app().prefs().SetInt("PlayerPrefsCoins", -2147483647 - 1);
    }
    WriteDataFile("menu.play",
                  "wait-scene MainMenu\n"
                  "wait-frames 2\n"
                  "expect text \"MainMenuCanvas/MenuPanel/LastRoomText\" \"Last Room: 0\"\n"
                  "expect text \"MainMenuCanvas/MenuPanel/DeathsText\" \"Deaths: 0\"\n"
                  "expect text \"MainMenuCanvas/MenuPanel/CoinsText\" \"0\"\n");
    PlayRun run = Play({"--data-dir", DataDir(), "--quiet", "--scene", "MainMenu", "--script",
                        (folder_ / "menu.play").string()});
    EXPECT_EQ(run.exitCode, 0) << run.err;
}

// The menu's check of a saved game at room 6, for the runs below.
constexpr const char* kMenuShowsRoomSix =
    "wait-scene MainMenu\n"
    "wait-frames 2\n"
    "expect text \"MainMenuCanvas/MenuPanel/LastRoomText\" \"Last Room: 6\"\n";

void SaveLastRoomSix(const std::string& dataDir) {
    PlayOptions options;
    options.dataDir = dataDir;
    std::ostringstream ignored;
    GameRunner runner(options, ignored, ignored);
    runner.app().prefs().SetInt("PlayerPrefLastRoom", 6);
}

// A data folder behind a link (a home folder on another disk) keeps the game between runs.
TEST_F(PlayCommandTest, ADataFolderBehindALinkKeepsTheSavedGame) {
    std::filesystem::create_directories(folder_ / "disk" / "wendrimar");
    std::filesystem::create_directory_symlink(folder_ / "disk", folder_ / "home");
    const std::string linked = (folder_ / "home" / "wendrimar").string();
    SaveLastRoomSix(linked);
    WriteDataFile("menu.play", kMenuShowsRoomSix);
    PlayRun run = Play({"--data-dir", linked, "--quiet", "--scene", "MainMenu", "--script",
                        (folder_ / "menu.play").string()});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err.find("kept in memory"), std::string::npos) << run.err;
}

// On a read-only disk nothing can be saved, but the menu still shows the saved game. The
// program runs as an ordinary user, whom the permissions stop (they do not stop root).
TEST_F(PlayCommandTest, AReadOnlyDataFolderStillShowsTheSavedGame) {
    const std::filesystem::path data = folder_ / "data";
    SaveLastRoomSix(data.string());
    WriteDataFile("menu.play", kMenuShowsRoomSix);
    namespace fs = std::filesystem;
    const auto readable = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    const auto enterable = fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
    for (const auto& entry : fs::directory_iterator(data)) fs::permissions(entry.path(), readable);
    fs::permissions(data, readable | enterable);
    // The ordinary user may not reach the build folder (a checkout under root's home): he runs a
    // copy of the program from the test's own folder.
    const fs::path program = folder_ / "wendrimar";
    fs::copy_file(WENDRIMAR_BINARY, program);
    fs::permissions(program, readable | enterable | fs::perms::owner_write);
    fs::permissions(folder_.path(), readable | enterable | fs::perms::owner_write);
    const std::string script = (folder_ / "menu.play").string();
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        constexpr uid_t kNobody = 65534;
        if (::geteuid() == 0 && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) ::_exit(90);
        const std::string dataDir = data.string();
        const char* argv[] = {program.c_str(), "play",    "--data-dir", dataDir.c_str(),
                              "--quiet",       "--scene", "MainMenu",   "--script",
                              script.c_str(),  nullptr};
        ::execv(program.c_str(), const_cast<char* const*>(argv));
        ::_exit(91);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    fs::permissions(data, fs::perms::owner_all);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "exit 2: the menu did not show the saved room";
}

// Lengths that would run nothing, or a count past any range, are refused before the run with a
// message and a non-zero exit.
TEST_F(PlayCommandTest, RunLengthsThatRunNothingAreRefused) {
    for (const char* seconds : {"nan", "inf", "1e300", "1e-9", "0"}) {
        SCOPED_TRACE(seconds);
        PlayRun run = Play({"--data-dir", DataDir(), "--seconds", seconds, "--quiet"});
        EXPECT_NE(run.exitCode, 0);
        EXPECT_NE(run.err.find("--seconds"), std::string::npos) << run.err;
    }
    EXPECT_EQ(Play({"--data-dir", DataDir(), "--seconds", "0.05", "--quiet"}).exitCode, 0);
}

// Script numbers beyond their range are errors of the script line, not waits that end at once
// or never; and a script's bytes are shown escaped, never sent raw to the terminal.
TEST_F(PlayCommandTest, ScriptNumbersOutOfRangeAndRawBytesAreReportedSafely) {
    struct Case {
        const char* script;
        const char* said;
    };
    const Case cases[] = {
        {"wait-frames 1e19\n", "\"1e19\" is not a frame count"},
        {"wait-room 2147483648\n", "\"2147483648\" is not a room number"},
        {"wait nan\n", "nan"},
        {"\x1b[2Jboom\n", "\\x1b[2Jboom"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        WriteDataFile("case.play", c.script);
        PlayRun run = Play({"--data-dir", DataDir(), "--quiet", "--script",
                            (folder_ / "case.play").string()});
        EXPECT_NE(run.exitCode, 0);
        EXPECT_NE(run.err.find(c.said), std::string::npos) << run.err;
        EXPECT_EQ(run.err.find('\x1b'), std::string::npos);
    }
}

// What the game does about a damaged file reaches a person: one line on standard error, even
// with --quiet, and a `log` line in the trace file for tools and scripts.
TEST_F(PlayCommandTest, WarningsArePrintedAndTracedEvenWhenQuiet) {
    WriteDataFile("metaProgressData.json", "{ not json");
    const std::string trace = (folder_ / "trace.jsonl").string();
    PlayRun run = Play({"--data-dir", DataDir(), "--frames", "5", "--quiet", "--trace", trace});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("wendrimar: warning: progress file metaProgressData.json"),
              std::string::npos)
        << run.err;
    std::ifstream in(trace);
    std::string lines((std::istreambuf_iterator<char>(in)), {});
    EXPECT_NE(lines.find("\"kind\":\"log\""), std::string::npos) << lines.substr(0, 400);
}

TEST_F(PlayCommandTest, InfoLinesOnlyWhenVerbose) {
    // A stale temporary of our own is removed with an info line.
    const std::string stale = ".metaProgressData.json.tmp-a1B2c3";
    WriteDataFile(stale, "half");
    std::filesystem::last_write_time(folder_ / stale, std::filesystem::file_time_type::clock::now() -
                                                          std::chrono::hours(1));
    PlayRun quiet = Play({"--data-dir", DataDir(), "--frames", "2", "--quiet"});
    EXPECT_EQ(quiet.err.find("info:"), std::string::npos) << quiet.err;

    WriteDataFile(stale, "half");
    std::filesystem::last_write_time(folder_ / stale, std::filesystem::file_time_type::clock::now() -
                                                          std::chrono::hours(1));
    PlayRun verbose = Play({"--data-dir", DataDir(), "--frames", "2", "--quiet", "--verbose"});
    EXPECT_NE(verbose.err.find("wendrimar: info: Removed an unfinished write"), std::string::npos)
        << verbose.err;
}

// The hotel judges saved positions by its own extent: a doctored file starts a fresh run.
TEST_F(PlayCommandTest, AProgressFileOutsideTheHotelStartsFresh) {
    WriteDataFile("metaProgressData.json",
                  R"({"savedRooms":[5],"lastRotationY":0,"savedPositions":[{"x":3e38,"y":1,"z":0}],)"
                  R"("checkpointRoom":5,"checkpointPosition":{"x":3e38,"y":1,"z":0}})");
    PlayRun run = Play({"--data-dir", DataDir(), "--frames", "5", "--quiet", "--scene", "Gameplay"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("holds rooms or places the hotel does not have"), std::string::npos)
        << run.err;
}

// The demo continues only from a file that holds a checkpoint; any other file starts it over,
// so a damaged save never makes every later demo fail.
TEST_F(PlayCommandTest, DemoStartsOverWithoutASavedCheckpoint) {
    const char* files[] = {
        "{ damaged",
        R"({"savedRooms":[1,2],"lastRotationY":0,"savedPositions":[{"x":0,"y":1,"z":0},)"
        R"({"x":0,"y":1,"z":8}],"checkpointRoom":0})",
    };
    for (const char* text : files) {
        SCOPED_TRACE(text);
        WriteDataFile("metaProgressData.json", text);
        PlayRun run = Play({"--data-dir", DataDir(), "--demo", "--quiet"});
        EXPECT_EQ(run.exitCode, 0) << run.err;
    }
}

}  // namespace
}  // namespace wendrimar

namespace wendrimar {
namespace {

// The downloaded pictures are the game's too: a fresh start forgets them with the saved game, and
// leaves what is not the game's alone.
TEST_F(PlayCommandTest, AFreshStartForgetsTheDownloadedPicturesToo) {
    std::filesystem::create_directories(folder_.path() / "downloaded-pictures");
    WriteDataFile("downloaded-pictures/wendrimar-two.png", "picture");
    WriteDataFile("downloaded-pictures/OneGamePromIcon.png", "picture");
    WriteDataFile("notes.txt", "the player's own");
    PlayRun run = Play({"--data-dir", DataDir(), "--frames", "2", "--fresh", "--quiet"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_FALSE(std::filesystem::exists(folder_.path() / "downloaded-pictures/wendrimar-two.png"));
    EXPECT_FALSE(std::filesystem::exists(folder_.path() / "downloaded-pictures/OneGamePromIcon.png"));
    EXPECT_TRUE(std::filesystem::exists(folder_.path() / "notes.txt"));
}

}  // namespace
}  // namespace wendrimar
