/*
 * Runs passive write-ahead log checkpoints on a worker thread. Callers raise a flag under the
 * mutex and signal the worker, which clears the flag, does the SQLite work unlocked and then
 * signals that it is idle. The flags and the counter are shared under the mutex, while the
 * connection is used by the worker alone and needs no lock.
 */
#include "engine/files/sqlite_preferences_checkpointer.h"

#include <sqlite3.h>

#include <utility>

namespace engine {

SqlitePreferencesCheckpointer::SqlitePreferencesCheckpointer(std::filesystem::path path)
    : path_(std::move(path)) {}

SqlitePreferencesCheckpointer::~SqlitePreferencesCheckpointer() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void SqlitePreferencesCheckpointer::Request() {
    {
        std::lock_guard lock(mutex_);
        requested_ = true;
        if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
    }
    wake_.notify_one();
}

void SqlitePreferencesCheckpointer::WaitForTests() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return !requested_ && !busy_; });
}

int SqlitePreferencesCheckpointer::completed() const {
    std::lock_guard lock(mutex_);
    return completed_;
}

void SqlitePreferencesCheckpointer::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || requested_; });
        // Tests the request, not the stop flag, so one still pending at destruction gets its pass
        // before the loop ends.
        if (!requested_) break;
        // Cleared before the work starts, so a request made during a checkpoint raises it again
        // and earns another pass.
        requested_ = false;
        busy_ = true;
        lock.unlock();
        // The store made the file; this connection only ever opens it, never a link.
        if (db_ == nullptr) {
            // A connection learns that the file keeps a journal only once it has read it.
            if (sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOFOLLOW,
                                nullptr) != SQLITE_OK ||
                sqlite3_exec(db_, "SELECT count(*) FROM sqlite_schema", nullptr, nullptr,
                             nullptr) != SQLITE_OK) {
                // SQLite can hand back a handle even when opening fails, so it is closed here; the
                // null makes the next request try again.
                sqlite3_close_v2(db_);
                db_ = nullptr;
            }
        }
        bool done = false;
        if (db_ != nullptr) {
            int inJournal = 0, folded = 0;
            done = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, &inJournal,
                                             &folded) == SQLITE_OK &&
                   inJournal >= 0 && folded == inJournal;
        }
        lock.lock();
        busy_ = false;
        if (done) ++completed_;
        idle_.notify_all();
    }
    lock.unlock();
    sqlite3_close_v2(db_);
    db_ = nullptr;
}

}  // namespace engine
