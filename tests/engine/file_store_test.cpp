/*
 * Checks the file store against a real temporary folder: plain reads and writes, refused names,
 * interrupted writes, clean-up of leftovers and files of unexpected kinds. A write goes to a
 * temporary file which is then renamed over the target, and the tests step in just before that
 * rename to see that the old file stays whole. Most tests share a fixture with one store, its log
 * and its trace, and compare the full folder listing to catch anything left behind.
 */
#include "engine/files/file_store.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include "engine/temp_folder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class FileStoreTest : public ::testing::Test {
protected:
    // Names in the folder, temporaries included, to check nothing was left behind.
    std::vector<std::string> Entries() const {
        // Folders are listed as well as files, with paths relative to the store's folder. Sorting
        // is needed because directory iteration has no fixed order.
        std::vector<std::string> names;
        for (const auto& entry : fs::recursive_directory_iterator(folder_.path()))
            names.push_back(fs::relative(entry.path(), folder_.path()).string());
        std::sort(names.begin(), names.end());
        return names;
    }

    // The store is given the folder, log and trace, so they are declared before it: built first
    // and destroyed after it.
    testing::TempFolder folder_;
    Log log_;
    Trace trace_;
    FileStore store_{folder_.path(), log_, &trace_};
};

TEST_F(FileStoreTest, WritesReadsAndDeletes) {
    ASSERT_TRUE(store_.WriteText("metaProgressData.json", "{\"a\": 1}"));
    ASSERT_TRUE(store_.WriteText("metaProgressData.json", "{}"));
    // The zeros and the 255 show that bytes come back exactly and that a zero does not end the
    // data.
    const std::vector<std::uint8_t> bytes = {0, 1, 2, 255, 0};
    ASSERT_TRUE(store_.WriteBytes("cache/pictures/a.png", bytes));

    EXPECT_EQ(store_.ReadText("metaProgressData.json"), "{}");
    EXPECT_EQ(store_.ReadBytes("cache/pictures/a.png"), bytes);
    EXPECT_TRUE(store_.Exists("cache/pictures/a.png"));
    EXPECT_FALSE(store_.Exists("cache/pictures"));  // a folder is not a file
    EXPECT_EQ(store_.PathOf("cache/pictures/a.png"), folder_.path() / "cache/pictures/a.png");
    EXPECT_EQ(Entries(),
              (std::vector<std::string>{"cache", "cache/pictures", "cache/pictures/a.png",
                                        "metaProgressData.json"}));

    ASSERT_TRUE(store_.Delete("metaProgressData.json"));
    EXPECT_FALSE(store_.Exists("metaProgressData.json"));
    EXPECT_FALSE(store_.ReadText("metaProgressData.json"));
    EXPECT_TRUE(store_.Delete("metaProgressData.json"));  // already gone: fine
    EXPECT_TRUE(log_.Lines().empty()) << log_.Lines().front().text;

    std::vector<std::string> texts;
    for (const auto& e : trace_.EventsOfKind("file")) texts.push_back(e.text);
    // The first text, {"a": 1}, is 8 bytes long. The repeated delete succeeded but adds no event,
    // as it removed nothing.
    EXPECT_EQ(texts,
              (std::vector<std::string>{
                  "wrote metaProgressData.json (8 bytes)", "wrote metaProgressData.json (2 bytes)",
                  "wrote cache/pictures/a.png (5 bytes)", "deleted metaProgressData.json"}));
}

TEST_F(FileStoreTest, NamesThatLeaveTheFolderAreRefused) {
    // Names that stay inside are refused too if they are not in plain form, such as "a//b" or
    // "./a". The last one needs its explicit length of 3, or the string would stop at the zero and
    // become "a".
    const std::string refused[] = {
        "",    "/etc/passwd", "../outside", "a/../../outside",     "a/..", "..", ".",
        "./a", "a//b",        "a/",         std::string("a\0b", 3)};
    ASSERT_TRUE(store_.WriteText("inside", "kept"));
    for (const std::string& name : refused) {
        SCOPED_TRACE("name \"" + name + "\"");
        // Cleared for each name so that the count below is exact: six calls, each logging one
        // line.
        log_.Clear();
        FileStore::Result write = store_.WriteText(name, "x");
        EXPECT_FALSE(write);
        EXPECT_FALSE(write.error.empty());
        EXPECT_FALSE(store_.WriteBytes(name, {1}));
        EXPECT_FALSE(store_.ReadText(name));
        EXPECT_FALSE(store_.Exists(name));
        EXPECT_FALSE(store_.Delete(name));
        EXPECT_FALSE(store_.PathOf(name));
        EXPECT_EQ(log_.Lines().size(), 6u);
    }
    // Where "../outside" and "a/../../outside" would both have landed.
    EXPECT_FALSE(fs::exists(folder_.path().parent_path() / "outside"));
    EXPECT_EQ(Entries(), std::vector<std::string>{"inside"});
    EXPECT_EQ(store_.ReadText("inside"), "kept");
}

TEST_F(FileStoreTest, FailedRenameRemovesTheTemporary) {
    // A file cannot be renamed over a folder.
    fs::create_directory(folder_ / "taken");
    fs::create_directory(folder_ / "taken" / "child");
    FileStore::Result result = store_.WriteText("taken", "x");
    EXPECT_FALSE(result);
    EXPECT_NE(result.error.find("rename failed"), std::string::npos) << result.error;
    EXPECT_TRUE(log_.Contains("Cannot write taken"));
    // The exact listing shows that the temporary file is gone and the folder in the way is
    // untouched.
    EXPECT_EQ(Entries(), (std::vector<std::string>{"taken", "taken/child"}));
    EXPECT_TRUE(trace_.EventsOfKind("file").empty());
}

TEST_F(FileStoreTest, WriteInterruptedBeforeRenameKeepsTheOldFile) {
    ASSERT_TRUE(store_.WriteText("save.json", "old content"));
    // The hook runs between writing the temporary file and renaming it. An exception there comes
    // back as a failed result and does not reach the caller, and the temporary file is removed.
    store_.SetBeforeRenameHookForTests(
        [](const fs::path&, const fs::path&) { throw std::runtime_error("stopped"); });
    EXPECT_FALSE(store_.WriteText("save.json", "new content"));
    EXPECT_EQ(store_.ReadText("save.json"), "old content");
    EXPECT_EQ(Entries(), std::vector<std::string>{"save.json"});
}

TEST_F(FileStoreTest, ProcessKilledBeforeRenameLeavesTheOldFileWhole) {
    // Old and new content differ in both letter and length, so a partly replaced file could not
    // pass for the old one.
    const std::string old_content(100000, 'o');
    ASSERT_TRUE(store_.WriteText("save.json", old_content));
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        Log log;
        FileStore store(folder_.path(), log);
        // Killing the process inside the hook leaves no chance to clean up, unlike the exception
        // in the test before, so the temporary file stays on disk.
        store.SetBeforeRenameHookForTests(
            [](const fs::path&, const fs::path&) { ::raise(SIGKILL); });
        (void)store.WriteText("save.json", std::string(200000, 'n'));
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    EXPECT_EQ(store_.ReadText("save.json"), old_content);
    std::vector<std::string> entries = Entries();
    ASSERT_EQ(entries.size(), 2u);  // the file and the dead writer's temporary
    // The temporary name starts with a dot, which sorts before "save.json", so it is the first
    // entry.
    EXPECT_TRUE(FileStore::IsTemporaryName(entries[0])) << entries[0];

    // A young temporary may be another copy of the game writing: it stays. Once old, the next
    // store on the folder clears it away.
    { FileStore next(folder_.path(), log_); }
    EXPECT_EQ(Entries().size(), 2u);
    // Sets the file's time one second past the age limit instead of waiting for it. The next store
    // then removes the file while it is being constructed.
    fs::last_write_time(folder_ / entries[0],
                        fs::file_time_type::clock::now() - FileStore::kStaleTemporaryAge -
                            std::chrono::seconds(1));
    FileStore next(folder_.path(), log_);
    EXPECT_EQ(Entries(), std::vector<std::string>{"save.json"});
    EXPECT_TRUE(log_.Contains("Removed an unfinished write"));
}

TEST_F(FileStoreTest, CleanUpLeavesTemporariesBelowTheTopAlone) {
    fs::create_directories(folder_ / "photos");
    // The name has the form of the store's own temporaries and the file is a day old, but it lies
    // one folder down, where clean-up does not go.
    const fs::path foreign = folder_ / "photos" / ".holiday.jpg.tmp-a1B2c3";
    std::ofstream(foreign) << "someone else's";
    fs::last_write_time(foreign, fs::file_time_type::clock::now() - std::chrono::hours(24));
    FileStore store(folder_.path(), log_);
    EXPECT_TRUE(fs::exists(foreign));
}

// Files in the folder that are not plain files of ours: each read says why and gives nothing,
// quickly, and nothing outside the folder is read or written.
TEST_F(FileStoreTest, HostileFilesAreRefusedNotFollowed) {
    testing::TempFolder outside;
    std::ofstream(outside / "secret.txt") << "outside";
    fs::create_symlink(outside / "secret.txt", folder_ / "link.json");
    // Opening a fifo for reading normally blocks until a writer appears, so a read that did not
    // check the file type first could hang here.
    ASSERT_EQ(::mkfifo((folder_ / "fifo.json").c_str(), 0600), 0);
    std::ofstream(folder_ / "big.json") << std::string(2000, 'x');
    fs::create_directory_symlink(outside.path(), folder_ / "linked");
    fs::create_directory(folder_ / "folder.json");

    struct Case {
        const char* name;
        const char* why;
    };
    // Each reason belongs to a different check. The size one depends on the limit of 1000 passed
    // to ReadText below, against a file of 2000 bytes.
    const Case cases[] = {
        {"link.json", "is a link"},
        {"fifo.json", "not a regular file"},
        {"big.json", "larger than 1000 bytes"},
        {"linked/secret.txt", "passes through a link"},
        {"folder.json", "not a regular file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log_.Clear();
        EXPECT_EQ(store_.ReadText(c.name, 1000), std::nullopt);
        EXPECT_TRUE(log_.Contains(c.why)) << (log_.Lines().empty() ? "" : log_.Lines()[0].text);
    }
    EXPECT_FALSE(store_.AppendText("link.json", "appended\n"));
    EXPECT_FALSE(store_.AppendText("fifo.json", "appended\n"));
    // The file name itself is new and harmless; the write is refused because a folder on the way
    // to it is a link.
    EXPECT_FALSE(store_.WriteText("linked/new.json", "x"));
    EXPECT_FALSE(fs::exists(outside / "new.json"));
    // Writing over a link replaces the link, never the file it points at.
    EXPECT_TRUE(store_.WriteText("link.json", "ours"));
    EXPECT_EQ(store_.ReadText("link.json"), "ours");
    std::ifstream secret(outside / "secret.txt");
    // The empty braces make the end-of-stream iterator, so the whole file is read. It covers both
    // the refused append through the link and the write that replaced it.
    std::string kept((std::istreambuf_iterator<char>(secret)), {});
    EXPECT_EQ(kept, "outside");
}

// A temporary name needs a leading dot, a file name, ".tmp-" and six letters or digits. The
// refused ones each miss one part: no dot, no file name, five characters, a dot among the six, no
// suffix.
TEST(FileStoreNameTest, TemporaryNamesAreRecognisedNarrowly) {
    EXPECT_TRUE(FileStore::IsTemporaryName(".save.json.tmp-a1B2c3"));
    EXPECT_FALSE(FileStore::IsTemporaryName("save.json.tmp-a1B2c3"));
    EXPECT_FALSE(FileStore::IsTemporaryName(".tmp-a1B2c3"));
    EXPECT_FALSE(FileStore::IsTemporaryName(".save.json.tmp-a1B2c"));
    EXPECT_FALSE(FileStore::IsTemporaryName(".save.json.tmp-a1B.c3"));
    EXPECT_FALSE(FileStore::IsTemporaryName(".save.json"));
}

}  // namespace
}  // namespace engine
