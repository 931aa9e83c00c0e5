// The file store with its writes on the writer thread, held against the same store writing on
// the caller's thread: the same files, the same trace, the same answers to reads at every step.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/files/file_store.h"
#include "engine/temp_folder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// One action, run on both stores in turn. The store is a parameter so that the same closure serves
// either; the name labels a failure through SCOPED_TRACE.
struct Step {
    const char* what;
    std::function<void(FileStore&)> run;
};

// What the store answers for the files the steps touch.
std::string Look(const FileStore& store) {
    std::string seen;
    for (const char* name : {"save.json", "cache/a.bin", "log.txt"}) {
        // Asked through the store and not the file system, so a write still waiting for the writer
        // thread has to show up here too.
        std::optional<std::string> text = store.ReadText(name);
        seen += std::string(name) + (store.Exists(name) ? " is " : " is not ") +
                (text ? "\"" + *text + "\"" : "unread") + "; ";
    }
    // Names are added in the order FilesIn gives them, so a difference in order counts as a
    // mismatch.
    for (const std::string& name : store.FilesIn("cache")) seen += "listed " + name + "; ";
    return seen;
}

std::vector<std::string> TraceTexts(const Trace& trace) {
    std::vector<std::string> texts;
    // Keeps just the text, so a difference in other event fields does not fail the comparison.
    for (const auto& e : trace.EventsOfKind("file")) texts.push_back(e.text);
    return texts;
}

TEST(FileStoreBackgroundTest, AnswersAndLeavesTheSameAsWritingOnTheSpot) {
    const std::vector<Step> steps = {
        {"write", [](FileStore& s) { s.WriteText("save.json", "one"); }},
        {"write again", [](FileStore& s) { s.WriteText("save.json", "two"); }},
        {"write in a folder", [](FileStore& s) { s.WriteBytes("cache/a.bin", {'b', '1'}); }},
        {"delete", [](FileStore& s) { s.Delete("save.json"); }},
        {"delete what is gone", [](FileStore& s) { s.Delete("save.json"); }},
        {"write after a delete", [](FileStore& s) { s.WriteText("save.json", "three"); }},
        {"append to a pending write",
         [](FileStore& s) {
             s.WriteText("log.txt", "a\n");
             s.AppendText("log.txt", "b\n");
         }},
        {"write a second file in the folder",
         [](FileStore& s) { s.WriteBytes("cache/b.bin", {'c'}); }},
        {"delete and write back at once",
         [](FileStore& s) {
             s.Delete("cache/a.bin");
             s.WriteBytes("cache/a.bin", {'b', '2'});
         }},
    };
    // Two folders, so that neither store can see files the other wrote.
    testing::TempFolder onTheSpot, inBackground;
    Log log;
    Trace spotTrace, backgroundTrace;
    FileStore spot(onTheSpot.path(), log, &spotTrace);
    FileStore background(inBackground.path(), log, &backgroundTrace);
    background.SetWritesInBackground(true);
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.run(spot);
        step.run(background);
        // Compared without waiting first: the writer may or may not have reached the disk yet, and
        // the answers must be the same in both cases.
        EXPECT_EQ(Look(background), Look(spot));
    }
    // Also ahead of the wait, so the background store must have its trace events, in call order,
    // without WaitForWrites being called.
    EXPECT_EQ(TraceTexts(backgroundTrace), TraceTexts(spotTrace));
    background.WaitForWrites();
    // A new store has no queued writes to answer from, so it shows what really reached the disk.
    // That holds only after the wait above.
    FileStore reread(inBackground.path(), log);
    EXPECT_EQ(Look(reread), Look(spot));
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
}

TEST(FileStoreBackgroundTest, AFailureOffTheFrameIsLoggedWhenTheStoreIsWaitedFor) {
    testing::TempFolder folder;
    fs::create_directories(folder.path() / "taken" / "child");  // a file cannot replace a folder
    Log log;
    FileStore store(folder.path(), log);
    store.SetWritesInBackground(true);
    EXPECT_TRUE(store.WriteText("taken", "x"));  // handed over, not yet tried
    store.WaitForWrites();
    EXPECT_TRUE(log.Contains("Cannot write taken: rename failed"));
}

TEST(FileStoreBackgroundTest, AnAcknowledgedWriteSurvivesTheProcessBeingKilled) {
    testing::TempFolder folder;
    const std::string content(300000, 'n');
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The child builds its store after the fork because fork copies just the calling thread; a
        // writer thread started in the parent would not exist here.
        Log log;
        FileStore store(folder.path(), log);
        store.SetWritesInBackground(true);
        (void)store.WriteText("save.json", "old");
        (void)store.WriteText("save.json", content);
        // Must come before the kill: a background write returns before it is done, and SIGKILL
        // leaves no destructor a chance to finish the queue.
        store.WaitForWrites();
        ::raise(SIGKILL);
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // Proves the child got as far as the kill. A normal exit would mean the test had shown
    // nothing.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    Log log;
    FileStore store(folder.path(), log);
    EXPECT_EQ(store.ReadText("save.json"), content);
}

}  // namespace
}  // namespace engine
