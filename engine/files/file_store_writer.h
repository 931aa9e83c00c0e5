#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace engine {

// The thread that puts a FileStore's writes and deletes on disk, so that a save never waits
// for the disk's syncs on the frame.
//
// Jobs run one at a time, in the order they were asked for. A job waiting for its turn is
// replaced by a later job on the same file (which then takes its turn at the end of the line):
// only the newest content of a file is worth the disk's time. Until a file's last job is done,
// Pending() answers for it, so a reader sees the newest write as if it were on disk already.
class FileStoreWriter {
public:
    // Puts one job on disk: `data` is the file's new content, or null to delete it. Returns the
    // reason it failed, or "" once the job is in place. Runs on the writer's thread, so it must
    // touch nothing the main thread uses.
    using Perform =
        std::function<std::string(const std::filesystem::path& target, const std::string* data)>;

    // What a file looks like while jobs on it are pending: its newest content, or gone.
    struct Seen {
        bool deleted = false;
        std::shared_ptr<const std::string> data;
    };

    explicit FileStoreWriter(Perform perform);
    // Finishes every job asked for first.
    ~FileStoreWriter();
    FileStoreWriter(const FileStoreWriter&) = delete;
    FileStoreWriter& operator=(const FileStoreWriter&) = delete;

    void Write(const std::string& name, std::filesystem::path target, std::string data);
    void Delete(const std::string& name, std::filesystem::path target);
    // How the file of that name looks once its pending jobs are done; nullopt when none is.
    std::optional<Seen> Pending(const std::string& name) const;
    // Every file with pending jobs, by name, and how it will look.
    std::map<std::string, Seen> AllPending() const;
    // Blocks until every job asked for so far is done.
    void Wait();
    // The jobs that failed since the last call, each as "<name>: <reason>", in job order.
    std::vector<std::string> TakeFailures();

private:
    struct Job {
        std::uint64_t serial = 0;
        std::filesystem::path target;
        Seen seen;
    };

    void Enqueue(const std::string& name, Job job);
    void Run();

    Perform perform_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;  // a job was queued, or the writer is to stop
    std::condition_variable done_;  // a job finished
    std::deque<std::string> queue_;        // names waiting for their turn, in order
    std::map<std::string, Job> pending_;   // each name's newest job, waiting or being written
    std::string busy_;                     // the name being written, "" when idle
    std::uint64_t nextSerial_ = 1;
    std::vector<std::string> failures_;
    bool stopping_ = false;
    std::thread thread_;  // started with the first job
};

}  // namespace engine
