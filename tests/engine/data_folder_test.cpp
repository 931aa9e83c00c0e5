/*
 * Checks where DataFolder::Resolve puts the data folder and that it creates it. The flag comes
 * first, then HOTELGAME_DATA_DIR, XDG_DATA_HOME and HOME. The environment is passed in as a lookup
 * function, so the tests never touch the real one, and real folders are made only inside a
 * TempFolder.
 */
#include "engine/files/data_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "engine/temp_folder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

struct Choice {
    const char* name;
    std::string flag;
    std::map<std::string, std::string> environment;  // "@" stands for the test's folder
    std::string expected;                            // relative to the test's folder
};

// The flag and HOTELGAME_DATA_DIR are used as given, while the XDG and HOME paths get the
// application name added.
const Choice kChoices[] = {
    {"FlagWinsOverAll", "@/flag", {{"HOTELGAME_DATA_DIR", "@/env"}, {"HOME", "@/home"}}, "flag"},
    {"EnvironmentVariable",
     "",
     {{"HOTELGAME_DATA_DIR", "@/env"}, {"XDG_DATA_HOME", "@/xdg"}},
     "env"},
    {"XdgDataHome", "", {{"XDG_DATA_HOME", "@/xdg"}, {"HOME", "@/home"}}, "xdg/hotelgame"},
    {"Home", "", {{"HOME", "@/home"}}, "home/.local/share/hotelgame"},
    {"EmptyValuesCountAsUnset",
     "",
     {{"HOTELGAME_DATA_DIR", ""}, {"XDG_DATA_HOME", ""}, {"HOME", "@/home"}},
     "home/.local/share/hotelgame"},
    {"RelativeXdgIsIgnored",
     "",
     {{"XDG_DATA_HOME", "relative/xdg"}, {"HOME", "@/home"}},
     "home/.local/share/hotelgame"},
    {"NestedFlagIsCreated", "@/a/b/c", {}, "a/b/c"},
};

class DataFolderTest : public ::testing::TestWithParam<Choice> {
protected:
    std::string Expand(const std::string& value) const {
        // Only a leading "@" is replaced, so "relative/xdg" and empty values pass through
        // unchanged.
        if (value.rfind("@", 0) == 0) return folder_.path().string() + value.substr(1);
        return value;
    }

    testing::TempFolder folder_;
    Log log_;
};

TEST_P(DataFolderTest, ResolvesInOrderAndCreatesTheFolder) {
    const Choice& choice = GetParam();
    std::map<std::string, std::string> environment;
    for (const auto& [k, v] : choice.environment) environment[k] = Expand(v);
    // The lookup tells an unset variable (nullopt) from one set to an empty string, which the
    // EmptyValuesCountAsUnset row relies on. It captures the map by reference, so the map must
    // outlive data.
    DataFolder data(log_, "hotelgame", [&](std::string_view name) -> std::optional<std::string> {
        auto it = environment.find(std::string(name));
        if (it == environment.end()) return std::nullopt;
        return it->second;
    });
    std::optional<fs::path> resolved = data.Resolve(Expand(choice.flag));
    // On failure the last log line is shown as the reason.
    ASSERT_TRUE(resolved) << (log_.Lines().empty() ? "" : log_.Lines().back().text);
    EXPECT_EQ(*resolved, folder_.path() / choice.expected);
    EXPECT_TRUE(fs::is_directory(*resolved));
}

// Test names may hold only letters, digits and underscores and must be unique, so the name of each
// row must keep to that.
INSTANTIATE_TEST_SUITE_P(Choices, DataFolderTest, ::testing::ValuesIn(kChoices),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DataFolderFailureTest, NothingSetOrUncreatableIsAnErrorNotACrash) {
    testing::TempFolder folder;
    Log log;
    // This lookup reports every variable as unset, so without a flag there is nothing to choose
    // from.
    DataFolder nothing(log, "hotelgame", [](std::string_view) { return std::optional<std::string>(); });
    EXPECT_FALSE(nothing.Resolve());
    EXPECT_EQ(log.Lines().back().level, LogLevel::Error);

    // The temporary stream closes at the end of the statement, leaving a regular file; no folder
    // can be created beneath it.
    std::ofstream(folder / "a file") << "x";
    EXPECT_FALSE(nothing.Resolve((folder / "a file" / "sub").string()));
    EXPECT_TRUE(log.Contains("Cannot create the data folder"));
}

// A data folder reached through a link (a home folder on another disk) resolves, once, to the
// folder itself, so that the stores in it need not follow links of their own.
TEST(DataFolderLinkTest, AFolderBehindALinkResolvesToTheFolderItself) {
    testing::TempFolder folder;
    Log log;
    fs::create_directories(folder / "disk" / "share");
    fs::create_directory_symlink(folder / "disk", folder / "home");
    // This path runs through the link "home", while the expected result names the real folder
    // "disk".
    const std::string xdg = (folder / "home" / "share").string();
    DataFolder data(log, "hotelgame", [&](std::string_view name) -> std::optional<std::string> {
        if (name == "XDG_DATA_HOME") return xdg;
        return std::nullopt;
    });
    std::optional<fs::path> resolved = data.Resolve();
    ASSERT_TRUE(resolved);
    EXPECT_EQ(*resolved, folder.path() / "disk" / "share" / "hotelgame");
}

}  // namespace
}  // namespace engine
