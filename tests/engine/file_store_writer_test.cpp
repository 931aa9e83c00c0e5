#include "engine/files/file_store_writer.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

namespace engine {
namespace {

// A disk that records what it was asked to do and, while held, keeps the writer waiting in its
// first job, so a test can queue more behind it.
class HeldDisk {
public:
    FileStoreWriter::Perform perform() {
        return [this](const std::filesystem::path& target, const std::string* data) {
            std::unique_lock lock(mutex_);
            entered_ = true;
            changed_.notify_all();
            changed_.wait(lock, [this] { return !held_; });
            done_.push_back(target.string() + (data ? "=" + *data : " deleted"));
            return target.string() == "bad" ? std::string("no room") : std::string();
        };
    }
    // Waits until the writer is inside a job.
    void WaitUntilBusy() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return entered_; });
    }
    void Release() {
        {
            std::lock_guard lock(mutex_);
            held_ = false;
        }
        changed_.notify_all();
    }
    std::vector<std::string> done() {
        std::lock_guard lock(mutex_);
        return done_;
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool held_ = true;
    bool entered_ = false;
    std::vector<std::string> done_;
};

std::string SeenText(const std::optional<FileStoreWriter::Seen>& seen) {
    if (!seen) return "nothing pending";
    return seen->deleted ? "deleted" : *seen->data;
}

TEST(FileStoreWriterTest, KeepsOrderAndLetsAWaitingWriteGiveWayToTheNextOfItsFile) {
    HeldDisk disk;
    FileStoreWriter writer(disk.perform());
    writer.Write("first", "first", "1");
    disk.WaitUntilBusy();
    // Behind the job in progress: a, b, a again (the first a gives its turn up), then the file
    // in progress once more (it follows the write already under way, it does not replace it).
    writer.Write("a", "a", "a1");
    writer.Write("b", "b", "b1");
    writer.Write("a", "a", "a2");
    writer.Write("first", "first", "2");
    writer.Delete("b", "b");

    EXPECT_EQ(SeenText(writer.Pending("a")), "a2");
    EXPECT_EQ(SeenText(writer.Pending("b")), "deleted");
    EXPECT_EQ(SeenText(writer.Pending("first")), "2");
    EXPECT_EQ(SeenText(writer.Pending("other")), "nothing pending");

    disk.Release();
    writer.Wait();
    EXPECT_EQ(disk.done(), (std::vector<std::string>{"first=1", "a=a2", "first=2", "b deleted"}));
    for (const char* name : {"a", "b", "first"})
        EXPECT_EQ(SeenText(writer.Pending(name)), "nothing pending") << name;
}

TEST(FileStoreWriterTest, FailuresAreKeptForTheCallerAndTheNextJobsStillRun) {
    HeldDisk disk;
    disk.Release();
    FileStoreWriter writer(disk.perform());
    writer.Write("bad", "bad", "x");
    writer.Write("good", "good", "y");
    writer.Wait();
    EXPECT_EQ(writer.TakeFailures(), std::vector<std::string>{"bad: no room"});
    EXPECT_TRUE(writer.TakeFailures().empty());
    EXPECT_EQ(disk.done(), (std::vector<std::string>{"bad=x", "good=y"}));
}

TEST(FileStoreWriterTest, EveryJobIsDoneBeforeTheWriterGoes) {
    HeldDisk disk;
    {
        FileStoreWriter writer(disk.perform());
        writer.Write("a", "a", "1");
        disk.WaitUntilBusy();
        writer.Write("b", "b", "2");
        disk.Release();
    }
    EXPECT_EQ(disk.done(), (std::vector<std::string>{"a=1", "b=2"}));
}

}  // namespace
}  // namespace engine
