#include "engine/file_store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <stdexcept>

#include "engine/temp_folder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class FileStoreTest : public ::testing::Test {
protected:
    // Names in the folder, temporaries included, to check nothing was left behind.
    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::recursive_directory_iterator(folder_.path()))
            names.push_back(fs::relative(entry.path(), folder_.path()).string());
        std::sort(names.begin(), names.end());
        return names;
    }

    testing::TempFolder folder_;
    Log log_;
    Trace trace_;
    FileStore store_{folder_.path(), log_, &trace_};
};

TEST_F(FileStoreTest, WritesReadsAndDeletes) {
    ASSERT_TRUE(store_.WriteText("metaProgressData.json", "{\"a\": 1}"));
    ASSERT_TRUE(store_.WriteText("metaProgressData.json", "{}"));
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
    EXPECT_EQ(texts,
              (std::vector<std::string>{
                  "wrote metaProgressData.json (8 bytes)", "wrote metaProgressData.json (2 bytes)",
                  "wrote cache/pictures/a.png (5 bytes)", "deleted metaProgressData.json"}));
}

TEST_F(FileStoreTest, NamesThatLeaveTheFolderAreRefused) {
    const std::string refused[] = {
        "",    "/etc/passwd", "../outside", "a/../../outside",     "a/..", "..", ".",
        "./a", "a//b",        "a/",         std::string("a\0b", 3)};
    ASSERT_TRUE(store_.WriteText("inside", "kept"));
    for (const std::string& name : refused) {
        SCOPED_TRACE("name \"" + name + "\"");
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
    EXPECT_EQ(Entries(), (std::vector<std::string>{"taken", "taken/child"}));
    EXPECT_TRUE(trace_.EventsOfKind("file").empty());
}

TEST_F(FileStoreTest, WriteInterruptedBeforeRenameKeepsTheOldFile) {
    ASSERT_TRUE(store_.WriteText("save.json", "old content"));
    store_.SetBeforeRenameHookForTests(
        [](const fs::path&, const fs::path&) { throw std::runtime_error("stopped"); });
    EXPECT_FALSE(store_.WriteText("save.json", "new content"));
    EXPECT_EQ(store_.ReadText("save.json"), "old content");
    EXPECT_EQ(Entries(), std::vector<std::string>{"save.json"});
}

TEST_F(FileStoreTest, ProcessKilledBeforeRenameLeavesTheOldFileWhole) {
    const std::string old_content(100000, 'o');
    ASSERT_TRUE(store_.WriteText("save.json", old_content));
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        Log log;
        FileStore store(folder_.path(), log);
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
    EXPECT_TRUE(FileStore::IsTemporaryName(entries[0])) << entries[0];

    // The next store on the folder clears the leftover away.
    FileStore next(folder_.path(), log_);
    EXPECT_EQ(Entries(), std::vector<std::string>{"save.json"});
    EXPECT_TRUE(log_.Contains("Removed an unfinished write"));
}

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
