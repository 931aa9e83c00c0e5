#pragma once

#include <filesystem>
#include <memory>

#include "engine/files/preferences.h"
#include "engine/files/sqlite_preferences_checkpointer.h"

struct sqlite3;

namespace engine {

// Preferences kept in an SQLite file, normally in the data folder.
//
// Durability: the file is in WAL mode with synchronous=NORMAL and every write is its own
// transaction, so a write is in the journal file by the time the call returns. That survives the
// game being killed at any point (the operating system still holds the data); what it does not
// promise is the last few writes across a power cut, which costs an fsync per write to promise
// and would stall the frame on every coin picked up. Folding the journal back into the file
// (which syncs) runs off the game's thread once the journal has grown to a thousand pages; only
// an explicit Save folds it in on the spot.
//
// A damaged or unreadable file (not a database, failed integrity check, a table we do not know)
// is renamed to `<name>.damaged-<n>` (with any journal left beside it), an Error line says so,
// and a fresh store starts in its place: the player loses their settings but the game starts.
// A file that is there but cannot be used for writing (permissions, a read-only medium, another
// process holding its write lock, a link in its place) is not damaged: it is left untouched, an
// Error line says so once, and the run keeps its preferences in memory, starting from the keys
// the file holds when it can be read. If not even a fresh file can be made, the store keeps
// going in memory too. No operation ever waits for another process.
class SqlitePreferences final : public Preferences {
public:
    SqlitePreferences(std::filesystem::path path, Log& log, Trace* trace = nullptr);
    ~SqlitePreferences() override;

    const std::filesystem::path& Path() const { return path_; }
    // The thread that folds the journal in; null while the store runs in memory. For tests.
    SqlitePreferencesCheckpointer* checkpointerForTests() const { return checkpointer_.get(); }
    // False while the store runs in memory because its file could not be opened.
    bool IsPersistent() const { return persistent_; }

protected:
    bool Put(std::string_view key, const Value& value) override;
    std::optional<Value> Fetch(std::string_view key) const override;
    bool Remove(std::string_view key) override;
    bool RemoveAll() override;
    void Flush() override;

private:
    struct Connection;
    struct Failure;

    template <class Operation>
    bool Attempt(const std::string& what, Operation operation) const;
    void Open() const;
    bool Connect(Failure& failure) const;
    void Replace(const Failure& failure) const;
    bool SetAside(const Failure& failure) const;
    void OpenInMemory(const Failure& failure) const;
    std::filesystem::path FreeDamagedName() const;
    std::string Where() const;

    std::filesystem::path path_;
    // A read can find the file damaged and has to replace the connection, hence mutable.
    mutable std::unique_ptr<Connection> connection_;
    mutable bool persistent_ = false;
    // For the file connection_ has open; goes before it does.
    mutable std::unique_ptr<SqlitePreferencesCheckpointer> checkpointer_;

    static int OnJournalGrown(void* self, sqlite3* db, const char* database, int pages);
};

}  // namespace engine
