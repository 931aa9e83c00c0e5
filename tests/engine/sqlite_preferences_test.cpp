#include "engine/files/sqlite_preferences.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>

#include "engine/temp_folder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class SqlitePreferencesTest : public ::testing::Test {
protected:
    fs::path path() const { return folder_ / "prefs.sqlite"; }

    static void WriteFile(const fs::path& path, const std::string& content) {
        std::ofstream(path, std::ios::binary) << content;
    }

    testing::TempFolder folder_;
    Log log_;
};

// A child process writes a stream of keys and reports each write once SetX has returned; it is
// killed without warning part-way. Every write it reported must be there afterwards.
TEST_F(SqlitePreferencesTest, AcknowledgedWritesSurviveTheProcessBeingKilled) {
    int pipe_fds[2];
    ASSERT_EQ(::pipe(pipe_fds), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(pipe_fds[0]);
        Log log;
        SqlitePreferences prefs(path(), log);
        for (int i = 0; i < 10'000'000; ++i) {
            std::string key = "key" + std::to_string(i);
            switch (i % 3) {
                case 0:
                    prefs.SetInt(key, i);
                    break;
                case 1:
                    prefs.SetFloat(key, static_cast<float>(i) + 0.5f);
                    break;
                default:
                    prefs.SetString(key, "value " + std::to_string(i));
                    break;
            }
            if (::write(pipe_fds[1], &i, sizeof i) != sizeof i) ::_exit(2);
        }
        ::_exit(0);
    }
    ::close(pipe_fds[1]);
    int acknowledged = -1;
    int got = 0;
    while (acknowledged < 400 && ::read(pipe_fds[0], &got, sizeof got) == sizeof got)
        acknowledged = got;
    ::kill(child, SIGKILL);
    // Reports already in the pipe when the kill landed count too.
    while (::read(pipe_fds[0], &got, sizeof got) == sizeof got) acknowledged = got;
    ::close(pipe_fds[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child ended " << status;
    ASSERT_GE(acknowledged, 400);

    SqlitePreferences prefs(path(), log_);
    EXPECT_TRUE(prefs.IsPersistent());
    EXPECT_FALSE(log_.Contains("damaged"));
    int missing = 0;
    for (int i = 0; i <= acknowledged; ++i) {
        std::string key = "key" + std::to_string(i);
        bool ok = false;
        switch (i % 3) {
            case 0:
                ok = prefs.GetInt(key, -1) == i;
                break;
            case 1:
                ok = prefs.GetFloat(key, -1.0f) == static_cast<float>(i) + 0.5f;
                break;
            default:
                ok = prefs.GetString(key) == "value " + std::to_string(i);
                break;
        }
        if (!ok && ++missing <= 5) ADD_FAILURE() << "acknowledged write " << key << " lost";
    }
    EXPECT_EQ(missing, 0) << "of " << acknowledged + 1 << " acknowledged writes";
}

// Ways a preference file can be unusable. Each is moved aside with an Error line and a fresh
// store takes its place.
struct Damage {
    const char* name;
    std::function<void(const fs::path&)> make;
};

void MakeGarbage(const fs::path& path) {
    std::string garbage;
    for (int i = 0; i < 400; ++i) garbage += "this is not a database\n";
    std::ofstream(path, std::ios::binary) << garbage;
    // A garbage journal beside it must not upset the fresh store.
    std::ofstream(path.string() + "-wal", std::ios::binary) << garbage;
}

void MakeTruncated(const fs::path& path) {
    {
        Log log;
        SqlitePreferences prefs(path, log);
        for (int i = 0; i < 2000; ++i)
            prefs.SetString("key" + std::to_string(i), std::string(200, 'a' + i % 26));
    }
    fs::resize_file(path, fs::file_size(path) / 2);
}

void MakeForeignTable(const fs::path& path) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE prefs (a, b); INSERT INTO prefs VALUES (1, 2);",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
}

const Damage kDamages[] = {
    {"Garbage", MakeGarbage},
    {"Truncated", MakeTruncated},
    {"ForeignTable", MakeForeignTable},
};

class SqlitePreferencesDamageTest : public SqlitePreferencesTest,
                                    public ::testing::WithParamInterface<Damage> {};

TEST_P(SqlitePreferencesDamageTest, DamagedFileIsSetAsideAndAFreshStoreWorks) {
    GetParam().make(path());
    {
        SqlitePreferences prefs(path(), log_);
        EXPECT_TRUE(prefs.IsPersistent());
        ASSERT_EQ(log_.Lines().size(), 1u);
        EXPECT_EQ(log_.Lines()[0].level, LogLevel::Error);
        EXPECT_TRUE(log_.Contains("is damaged or unreadable")) << log_.Lines()[0].text;
        EXPECT_TRUE(log_.Contains(path().string() + ".damaged-1")) << log_.Lines()[0].text;
        EXPECT_TRUE(fs::exists(path().string() + ".damaged-1"));
        EXPECT_FALSE(prefs.HasKey("key1"));
        prefs.SetInt("coins", 5);
    }
    log_.Clear();
    SqlitePreferences reopened(path(), log_);
    EXPECT_EQ(reopened.GetInt("coins"), 5);
    EXPECT_TRUE(log_.Lines().empty());
}

INSTANTIATE_TEST_SUITE_P(Kinds, SqlitePreferencesDamageTest, ::testing::ValuesIn(kDamages),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SqlitePreferencesTest, SecondDamageGetsTheNextName) {
    MakeGarbage(path());
    { SqlitePreferences prefs(path(), log_); }
    MakeGarbage(path());
    SqlitePreferences prefs(path(), log_);
    EXPECT_TRUE(fs::exists(path().string() + ".damaged-1"));
    EXPECT_TRUE(fs::exists(path().string() + ".damaged-2"));
    EXPECT_TRUE(prefs.IsPersistent());
}

TEST_F(SqlitePreferencesTest, UnopenableLocationFallsBackToMemory) {
    SqlitePreferences prefs(folder_ / "no such folder" / "prefs.sqlite", log_);
    EXPECT_FALSE(prefs.IsPersistent());
    EXPECT_TRUE(log_.Contains("kept in memory"));
    prefs.SetInt("coins", 3);
    EXPECT_EQ(prefs.GetInt("coins"), 3);
}

// Files we may not use for writing are not damaged: each is left exactly as it was, said once,
// and the run keeps its preferences in memory.
TEST_F(SqlitePreferencesTest, UnwritableStoresAreLeftAloneAndTheRunGoesOnInMemory) {
    struct Case {
        const char* name;
        std::function<void(const fs::path& folder, const fs::path& store)> make;
    };
    const Case cases[] = {
        {"folder in its place",
         [](const fs::path&, const fs::path& store) { fs::create_directory(store); }},
        {"link in the journal's place",
         [](const fs::path& folder, const fs::path& store) {
             std::ofstream(folder / "elsewhere") << "not ours";
             fs::create_symlink(folder / "elsewhere", store.string() + "-wal");
         }},
        // Last: the linked database is looked at after the loop.
        {"link to another database",
         [](const fs::path& folder, const fs::path& store) {
             MakeForeignTable(folder / "other.sqlite");
             fs::create_symlink(folder / "other.sqlite", store);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(folder_.path());
        fs::create_directories(folder_.path());
        log_.Clear();
        c.make(folder_.path(), path());
        SqlitePreferences prefs(path(), log_);
        EXPECT_FALSE(prefs.IsPersistent());
        EXPECT_TRUE(log_.Contains("kept in memory"));
        EXPECT_FALSE(log_.Contains("damaged"));
        EXPECT_FALSE(fs::exists(path().string() + ".damaged-1"));
        prefs.SetInt("coins", 3);
        EXPECT_EQ(prefs.GetInt("coins"), 3);
    }
    // The linked database never got our table.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((folder_ / "other.sqlite").c_str(), &db), SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT count(*) FROM prefs", -1, &statement, nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(statement, 0), 1);  // the one row it was made with
    sqlite3_finalize(statement);
    sqlite3_close(db);
}

// A folder behind a link (a home folder on another disk) is the player's own: the store in it
// persists. Only a link in the store's own place is refused (above).
TEST_F(SqlitePreferencesTest, AStoreReachedThroughALinkedFolderPersists) {
    fs::create_directory_symlink(folder_.path(), folder_ / "linked");
    {
        SqlitePreferences prefs(folder_ / "linked" / "prefs.sqlite", log_);
        EXPECT_TRUE(prefs.IsPersistent()) << (log_.Lines().empty() ? "" : log_.Lines().back().text);
        prefs.SetInt("PlayerPrefLastRoom", 6);
    }
    SqlitePreferences again(path(), log_);
    EXPECT_TRUE(again.IsPersistent());
    EXPECT_EQ(again.GetInt("PlayerPrefLastRoom"), 6);
}

// On a read-only disk the store cannot be written, nor its journal's index made beside it; the
// run still starts from what is saved. Permissions do not stop root, so a child process plays
// an ordinary user for the test when the tests run as root.
TEST_F(SqlitePreferencesTest, AStoreOnAReadOnlyDiskStillReadsWhatIsSaved) {
    {
        SqlitePreferences prefs(path(), log_);
        prefs.SetInt("PlayerPrefLastRoom", 6);
        prefs.SetString("last_Saved_Quality", "2");
    }
    ASSERT_FALSE(fs::exists(path().string() + "-wal"));
    const auto readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    fs::permissions(path(), readOnly);
    fs::permissions(folder_.path(), readOnly | fs::perms::owner_exec | fs::perms::group_exec |
                                        fs::perms::others_exec);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        constexpr uid_t kNobody = 65534;
        if (::geteuid() == 0 && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) ::_exit(3);
        Log log;
        SqlitePreferences prefs(path(), log);
        const bool kept = prefs.GetInt("PlayerPrefLastRoom") == 6 &&
                          prefs.GetString("last_Saved_Quality") == "2";
        ::_exit(prefs.IsPersistent() ? 2 : kept ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    fs::permissions(folder_.path(), fs::perms::owner_all);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: the saved keys were lost, 2: the store was writable";
}

TEST_F(SqlitePreferencesTest, AnotherWritersLockNeitherWaitsNorLosesThePlayersKeys) {
    { SqlitePreferences prefs(path(), log_); prefs.SetInt("PlayerPrefsCoins", 12); }
    log_.Clear();
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path().c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

    SqlitePreferences prefs(path(), log_);
    EXPECT_FALSE(prefs.IsPersistent());
    EXPECT_EQ(prefs.GetInt("PlayerPrefsCoins"), 12);
    EXPECT_FALSE(fs::exists(path().string() + ".damaged-1"));
    ASSERT_EQ(log_.Lines().size(), 1u);

    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    log_.Clear();
    SqlitePreferences later(path(), log_);
    EXPECT_TRUE(later.IsPersistent());
    EXPECT_EQ(later.GetInt("PlayerPrefsCoins"), 12);
}

TEST_F(SqlitePreferencesTest, SaveFoldsTheJournalIntoTheFile) {
    SqlitePreferences prefs(path(), log_);
    prefs.SetString("name", "Ada");
    prefs.Save();
    // A copy of the main file alone, as a backup tool would take it, holds the write.
    fs::copy_file(path(), folder_ / "copy.sqlite");
    SqlitePreferences copy(folder_ / "copy.sqlite", log_);
    EXPECT_EQ(copy.GetString("name"), "Ada");
}

// A long run of writes grows the journal past the checkpoint mark; the journal is folded into
// the file by the store's own thread, and the file alone then holds the keys written before.
TEST_F(SqlitePreferencesTest, AGrownJournalIsFoldedInOffTheCallersThread) {
    SqlitePreferences prefs(path(), log_);
    ASSERT_NE(prefs.checkpointerForTests(), nullptr);
    const std::string filler(3000, 'x');  // about a page a write
    for (int i = 0; i < 1200 && prefs.checkpointerForTests()->completed() == 0; ++i) {
        prefs.SetString("key" + std::to_string(i), filler);
        if (i % 100 == 99) prefs.checkpointerForTests()->WaitForTests();
    }
    prefs.checkpointerForTests()->WaitForTests();
    EXPECT_GE(prefs.checkpointerForTests()->completed(), 1);
    fs::copy_file(path(), folder_ / "copy.sqlite");
    SqlitePreferences copy(folder_ / "copy.sqlite", log_);
    EXPECT_EQ(copy.GetString("key0"), filler);
    EXPECT_TRUE(log_.Lines().empty()) << log_.Lines().front().text;
}

}  // namespace
}  // namespace engine
