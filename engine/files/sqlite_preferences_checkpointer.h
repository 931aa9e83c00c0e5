#pragma once

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

struct sqlite3;

namespace engine {

// Folds a preference store's write-ahead journal back into its main file on a thread and a
// connection of its own. A checkpoint syncs the journal and the file; on the game's thread that
// would stall a frame every thousand pages or so of writes. A passive checkpoint never waits for
// the store's own connection and loses nothing when it cannot finish: the next one goes on.
class SqlitePreferencesCheckpointer {
public:
    explicit SqlitePreferencesCheckpointer(std::filesystem::path path);
    // A checkpoint asked for is still run; then the connection closes.
    ~SqlitePreferencesCheckpointer();
    SqlitePreferencesCheckpointer(const SqlitePreferencesCheckpointer&) = delete;
    SqlitePreferencesCheckpointer& operator=(const SqlitePreferencesCheckpointer&) = delete;

    // Returns at once; requests made while one is waiting are the same request.
    void Request();
    // Blocks until no checkpoint is asked for or under way. For tests.
    void WaitForTests();
    // Checkpoints that folded the whole journal in (one that found the store busy is not).
    int completed() const;

private:
    void Run();

    std::filesystem::path path_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    bool requested_ = false;
    bool busy_ = false;
    bool stopping_ = false;
    int completed_ = 0;
    sqlite3* db_ = nullptr;  // the thread's own, opened with its first checkpoint
    std::thread thread_;     // started with the first request
};

}  // namespace engine
