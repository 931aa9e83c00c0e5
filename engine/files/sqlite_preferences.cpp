#include "engine/files/sqlite_preferences.h"

#include <sqlite3.h>

#include <cctype>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <system_error>

namespace engine {

namespace {

// One row per key. `value` has no declared type so SQLite keeps what we bind: INTEGER for ints,
// REAL for floats (a float widens to double and back exactly), TEXT for strings.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs ("
    "key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value) WITHOUT ROWID";
constexpr const char* kPut =
    "INSERT INTO prefs (key, type, value) VALUES (?1, ?2, ?3) "
    "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value";
constexpr const char* kGet = "SELECT type, value FROM prefs WHERE key = ?1";
constexpr const char* kRemove = "DELETE FROM prefs WHERE key = ?1";
constexpr const char* kRemoveAll = "DELETE FROM prefs";

// As SQLite's own automatic checkpoint would: a journal this long is folded back in.
constexpr int kCheckpointPages = 1000;

constexpr const char* kTypeInt = "int";
constexpr const char* kTypeFloat = "float";
constexpr const char* kTypeString = "string";

// Files SQLite keeps beside the database. A journal still there after the damaged file was given
// up (SQLite removes one it can make nothing of) must not be replayed into the fresh file, so it
// moves aside with it; the shared-memory index is simply rebuilt.
constexpr const char* kJournalSuffixes[] = {"-wal", "-journal"};
constexpr const char* kSharedMemorySuffix = "-shm";

constexpr const char* kInMemory = ":memory:";

// An SQLite URI naming a file by its absolute path: every byte but the plain ones escaped, so a
// '?', '#' or '%' in a folder's name stays part of the name.
std::string FileUri(const std::filesystem::path& file) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string uri = "file:";
    for (char c : std::filesystem::absolute(file).string()) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || c == '/' || c == '.' || c == '-' || c == '_' || c == '~') {
            uri += c;
        } else {
            uri += '%';
            uri += kHex[byte >> 4];
            uri += kHex[byte & 0xf];
        }
    }
    return uri;
}

// The store's file and the files SQLite keeps beside it: a link in any of these places is
// refused, as the file store refuses one, so that no write lands outside the data folder. Links
// on the way to the folder are the user's business (a home folder behind a link is ordinary).
std::optional<std::string> LinkInPlaceOf(const std::filesystem::path& file) {
    std::error_code ec;
    for (const char* suffix : {"", "-wal", "-journal", "-shm"}) {
        const std::filesystem::path place = file.string() + suffix;
        if (std::filesystem::is_symlink(std::filesystem::symlink_status(place, ec)))
            return place.filename().string() + " is a link";
    }
    return std::nullopt;
}

int Primary(int code) {
    return code & 0xff;
}

// Codes that say the file itself is bad, as opposed to busy, full or out of memory.
bool IsDamageCode(int code) {
    int primary = Primary(code);
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// At open time a table of another shape (SQLITE_ERROR) also means our file is unusable as it
// is. A file we may not open or write (permissions, a read-only medium, a link, another
// process's lock) is not damaged: it is left alone and the run goes on in memory.
bool IsDamagedAtOpen(int code) {
    return IsDamageCode(code) || Primary(code) == SQLITE_ERROR;
}

int BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    // A null pointer would bind SQL NULL instead of an empty string.
    const char* data = text.data() ? text.data() : "";
    return sqlite3_bind_text64(statement, index, data, text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

// Leaves a statement ready for its next use whichever way the step went.
class StatementUse {
public:
    explicit StatementUse(sqlite3_stmt* statement) : statement_(statement) {}
    ~StatementUse() {
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
    }
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;

private:
    sqlite3_stmt* statement_;
};

}  // namespace

struct SqlitePreferences::Failure {
    int code = SQLITE_OK;
    std::string message;

    bool ok() const { return code == SQLITE_OK; }
};

struct SqlitePreferences::Connection {
    sqlite3* db = nullptr;
    sqlite3_stmt* put = nullptr;
    sqlite3_stmt* get = nullptr;
    sqlite3_stmt* remove = nullptr;
    sqlite3_stmt* remove_all = nullptr;

    Connection() = default;
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() {
        for (sqlite3_stmt* statement : {put, get, remove, remove_all}) sqlite3_finalize(statement);
        sqlite3_close_v2(db);
    }

    Failure Error(int code) const { return {code, db ? sqlite3_errmsg(db) : sqlite3_errstr(code)}; }

    Failure Exec(const char* sql) const {
        int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
        return rc == SQLITE_OK ? Failure{} : Error(rc);
    }

    // Runs a pragma that answers with one text row and hands back that row.
    Failure QueryText(const char* sql, std::string& out) const {
        sqlite3_stmt* statement = nullptr;
        int rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
        if (rc != SQLITE_OK) return Error(rc);
        rc = sqlite3_step(statement);
        Failure failure;
        if (rc == SQLITE_ROW) {
            const unsigned char* text = sqlite3_column_text(statement, 0);
            out = text ? reinterpret_cast<const char*>(text) : "";
        } else if (rc != SQLITE_DONE) {
            failure = Error(rc);
        }
        sqlite3_finalize(statement);
        return failure;
    }

    Failure Prepare(const char* sql, sqlite3_stmt** out) const {
        int rc = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, out, nullptr);
        return rc == SQLITE_OK ? Failure{} : Error(rc);
    }

    // Opens `where` (a file name or ":memory:") and checks that it is a preference store we can
    // use and write; returns null with the reason otherwise. The caller has made sure no link
    // stands in the place of the file or of the files SQLite keeps beside it.
    static std::unique_ptr<Connection> Connect(const std::string& where, Failure& failure) {
        auto connection = std::make_unique<Connection>();
        // URI names only for the store in memory, which attaches a stored file read-only
        // through one; a file's own name is never read as a URI.
        const int uri = where == kInMemory ? SQLITE_OPEN_URI : 0;
        int rc = sqlite3_open_v2(where.c_str(), &connection->db,
                                 SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | uri, nullptr);
        if (rc != SQLITE_OK) {
            failure = connection->Error(rc);
            return nullptr;
        }
        sqlite3_extended_result_codes(connection->db, 1);
        // No busy timeout: a write runs on the main thread, and another process holding the
        // file must never stall a frame. A store we cannot lock for writing now is found below.
        sqlite3_busy_timeout(connection->db, 0);

        std::string mode;
        std::string check;
        failure = connection->QueryText("PRAGMA journal_mode=WAL", mode);
        if (failure.ok()) failure = connection->Exec("PRAGMA synchronous=NORMAL");
        if (failure.ok()) failure = connection->QueryText("PRAGMA quick_check", check);
        if (failure.ok() && check != "ok")
            failure = {SQLITE_CORRUPT, "integrity check failed: " + check};
        if (failure.ok()) failure = connection->Exec(kSchema);
        if (failure.ok()) failure = connection->Prepare(kPut, &connection->put);
        if (failure.ok()) failure = connection->Prepare(kGet, &connection->get);
        if (failure.ok()) failure = connection->Prepare(kRemove, &connection->remove);
        if (failure.ok()) failure = connection->Prepare(kRemoveAll, &connection->remove_all);
        // Whether we can write at all (read-only file, another writer's lock), asked once here
        // rather than found out by every later write.
        if (failure.ok()) failure = connection->Exec("BEGIN IMMEDIATE");
        if (failure.ok()) failure = connection->Exec("ROLLBACK");
        if (!failure.ok()) return nullptr;
        return connection;
    }

    // Copies the keys of a store we may read but not write, so that the run in memory starts
    // from what the player has (coins, settings, the last room) instead of nothing. Read-only
    // first, which still sees what the journal holds; where even that needs a write (a WAL
    // file's shared-memory index cannot be made on a read-only or full disk), as an immutable
    // file, which holds everything once the game has closed cleanly. Best effort.
    void CopyKeysFrom(const std::filesystem::path& file) const {
        for (const char* access : {"mode=ro", "immutable=1"})
            if (CopyKeysFromUri(FileUri(file) + "?" + access)) return;
    }

    bool CopyKeysFromUri(const std::string& uri) const {
        sqlite3_stmt* attach = nullptr;
        if (sqlite3_prepare_v2(db, "ATTACH DATABASE ?1 AS stored", -1, &attach, nullptr) != SQLITE_OK)
            return false;
        int rc = BindText(attach, 1, uri);
        if (rc == SQLITE_OK) rc = sqlite3_step(attach);
        sqlite3_finalize(attach);
        if (rc != SQLITE_DONE) return false;
        const bool copied = Exec("INSERT OR REPLACE INTO prefs (key, type, value) "
                                 "SELECT key, type, value FROM stored.prefs")
                                .ok();
        Exec("DETACH DATABASE stored");
        return copied;
    }

    Failure PutValue(std::string_view key, const Value& value) const {
        StatementUse use(put);
        int rc = BindText(put, 1, key);
        if (rc == SQLITE_OK) {
            if (const int* i = std::get_if<int>(&value)) {
                rc = BindText(put, 2, kTypeInt);
                if (rc == SQLITE_OK) rc = sqlite3_bind_int(put, 3, *i);
            } else if (const float* f = std::get_if<float>(&value)) {
                // SQLite turns a NaN into NULL; Fetch reads a NULL float back as NaN.
                rc = BindText(put, 2, kTypeFloat);
                if (rc == SQLITE_OK) rc = sqlite3_bind_double(put, 3, static_cast<double>(*f));
            } else {
                rc = BindText(put, 2, kTypeString);
                if (rc == SQLITE_OK) rc = BindText(put, 3, std::get<std::string>(value));
            }
        }
        if (rc == SQLITE_OK) rc = sqlite3_step(put);
        return rc == SQLITE_DONE ? Failure{} : Error(rc);
    }

    Failure GetValue(std::string_view key, std::optional<Value>& out) const {
        StatementUse use(get);
        out.reset();
        int rc = BindText(get, 1, key);
        if (rc == SQLITE_OK) rc = sqlite3_step(get);
        if (rc == SQLITE_DONE) return {};
        if (rc != SQLITE_ROW) return Error(rc);
        const unsigned char* type_text = sqlite3_column_text(get, 0);
        std::string_view type = type_text ? reinterpret_cast<const char*>(type_text) : "";
        int stored = sqlite3_column_type(get, 1);
        if (type == kTypeInt && stored == SQLITE_INTEGER) {
            sqlite3_int64 v = sqlite3_column_int64(get, 1);
            if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max())
                out = Value(static_cast<int>(v));
        } else if (type == kTypeFloat) {
            if (stored == SQLITE_NULL)
                out = Value(std::numeric_limits<float>::quiet_NaN());
            else if (stored == SQLITE_FLOAT || stored == SQLITE_INTEGER)
                out = Value(static_cast<float>(sqlite3_column_double(get, 1)));
        } else if (type == kTypeString) {
            const void* bytes = sqlite3_column_blob(get, 1);
            int size = sqlite3_column_bytes(get, 1);
            out = Value(
                bytes ? std::string(static_cast<const char*>(bytes), static_cast<std::size_t>(size))
                      : std::string());
        }
        // A row in a shape we never write (edited by hand) reads as absent.
        return {};
    }

    Failure RemoveKey(std::string_view key) const {
        StatementUse use(remove);
        int rc = BindText(remove, 1, key);
        if (rc == SQLITE_OK) rc = sqlite3_step(remove);
        return rc == SQLITE_DONE ? Failure{} : Error(rc);
    }

    Failure RemoveEverything() const {
        StatementUse use(remove_all);
        int rc = sqlite3_step(remove_all);
        return rc == SQLITE_DONE ? Failure{} : Error(rc);
    }
};

SqlitePreferences::SqlitePreferences(std::filesystem::path path, Log& log, Trace* trace)
    : Preferences(log, trace), path_(std::move(path)) {
    Open();
}

SqlitePreferences::~SqlitePreferences() {
    checkpointer_.reset();  // the last connection to close folds the journal in
}

bool SqlitePreferences::Put(std::string_view key, const Value& value) {
    return Attempt("write " + std::string(key),
                   [&](const Connection& c) { return c.PutValue(key, value); });
}

std::optional<Preferences::Value> SqlitePreferences::Fetch(std::string_view key) const {
    std::optional<Value> value;
    if (!Attempt("read " + std::string(key),
                 [&](const Connection& c) { return c.GetValue(key, value); }))
        return std::nullopt;
    return value;
}

bool SqlitePreferences::Remove(std::string_view key) {
    return Attempt("delete " + std::string(key),
                   [&](const Connection& c) { return c.RemoveKey(key); });
}

bool SqlitePreferences::RemoveAll() {
    return Attempt("delete all keys", [](const Connection& c) { return c.RemoveEverything(); });
}

void SqlitePreferences::Flush() {
    if (!connection_ || !persistent_) return;
    // Fold the journal into the main file so the file alone holds everything, now: whoever
    // calls Save wants the file to stand alone when it returns (the game itself never does
    // during play). Passive: it never waits for another reader, and a checkpoint that cannot
    // finish now loses nothing.
    sqlite3_wal_checkpoint_v2(connection_->db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr,
                              nullptr);
}

int SqlitePreferences::OnJournalGrown(void* self, sqlite3*, const char*, int pages) {
    auto* store = static_cast<const SqlitePreferences*>(self);
    if (pages >= kCheckpointPages && store->checkpointer_) store->checkpointer_->Request();
    return SQLITE_OK;
}

template <class Operation>
bool SqlitePreferences::Attempt(const std::string& what, Operation operation) const {
    // Damage can also show up later than the open (a page read for the first time); the store
    // then starts afresh once and the operation is tried again on the fresh file.
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (!connection_) return false;
        Failure failure = operation(*connection_);
        if (failure.ok()) return true;
        if (attempt == 0 && persistent_ && IsDamageCode(failure.code)) {
            Replace(failure);
            continue;
        }
        log().Error("Preferences: could not " + what + " in " + Where() + ": " + failure.message);
        return false;
    }
    return false;
}

void SqlitePreferences::Open() const {
    Failure failure;
    if (Connect(failure)) return;
    std::error_code ec;
    std::filesystem::file_status status = std::filesystem::symlink_status(path_, ec);
    if (IsDamagedAtOpen(failure.code) && std::filesystem::is_regular_file(status)) {
        Replace(failure);
        return;
    }
    OpenInMemory(failure);
    // Only our own regular file is read from: a link may point anywhere.
    if (connection_ && std::filesystem::is_regular_file(status) && !LinkInPlaceOf(path_))
        connection_->CopyKeysFrom(path_);
}

bool SqlitePreferences::Connect(Failure& failure) const {
    checkpointer_.reset();
    connection_.reset();
    persistent_ = false;
    if (std::optional<std::string> link = LinkInPlaceOf(path_)) {
        failure = {SQLITE_CANTOPEN, *link};
        return false;
    }
    connection_ = Connection::Connect(path_.string(), failure);
    persistent_ = connection_ != nullptr;
    if (persistent_) {
        // Taking the journal's hook turns SQLite's own checkpoints on this connection off.
        checkpointer_ = std::make_unique<SqlitePreferencesCheckpointer>(path_);
        sqlite3_wal_hook(connection_->db, &SqlitePreferences::OnJournalGrown,
                         const_cast<SqlitePreferences*>(this));
    }
    return persistent_;
}

void SqlitePreferences::Replace(const Failure& failure) const {
    checkpointer_.reset();  // its connection is on the file about to move aside
    connection_.reset();
    persistent_ = false;
    if (!SetAside(failure)) {
        OpenInMemory(failure);
        return;
    }
    Failure fresh;
    if (!Connect(fresh)) OpenInMemory(fresh);
}

bool SqlitePreferences::SetAside(const Failure& failure) const {
    std::filesystem::path aside = FreeDamagedName();
    std::error_code ec;
    std::filesystem::rename(path_, aside, ec);
    if (ec) {
        log().Error("Preferences database " + path_.string() + " is damaged or unreadable (" +
                    failure.message + ") and could not be moved aside: " + ec.message());
        return false;
    }
    for (const char* suffix : kJournalSuffixes) {
        std::filesystem::path journal = path_.string() + suffix;
        if (std::filesystem::exists(journal, ec))
            std::filesystem::rename(journal, aside.string() + suffix, ec);
    }
    std::filesystem::remove(path_.string() + kSharedMemorySuffix, ec);
    log().Error("Preferences database " + path_.string() + " is damaged or unreadable (" +
                failure.message + "); moved it to " + aside.string() + " and started a fresh one");
    return true;
}

void SqlitePreferences::OpenInMemory(const Failure& failure) const {
    log().Error("Preferences database " + path_.string() + " cannot be opened (" + failure.message +
                "); preferences are kept in memory for this run only");
    Failure memory;
    connection_ = Connection::Connect(kInMemory, memory);
    persistent_ = false;
    if (!connection_) log().Error("Preferences: no store at all: " + memory.message);
}

std::filesystem::path SqlitePreferences::FreeDamagedName() const {
    std::error_code ec;
    for (int n = 1;; ++n) {
        std::filesystem::path candidate = path_.string() + ".damaged-" + std::to_string(n);
        if (!std::filesystem::exists(candidate, ec) &&
            !std::filesystem::exists(candidate.string() + "-wal", ec))
            return candidate;
    }
}

std::string SqlitePreferences::Where() const {
    return persistent_ ? path_.string() : std::string("memory");
}

}  // namespace engine
