// The preference store is a file of the data folder, and a file can hold anything a hand or
// another program put there: rows of shapes the game never writes, numbers out of their type's
// range, or bytes that are no database at all. An input is either the store's rows (made from
// the bytes) or the whole file. Reading gives each key a value of the type asked for or the
// default, never a crash; a row of the game's own shape reads as what it holds; and a store that
// can be written keeps what is written next across a reopening.
#include <sqlite3.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <fuzzer/FuzzedDataProvider.h>

#include "engine/diagnostics/log.h"
#include "engine/files/sqlite_preferences.h"

namespace {

// A folder of its own for the run, in memory where the system has one.
const std::filesystem::path& Folder() {
    static const std::filesystem::path folder = [] {
        std::error_code ec;
        std::string pattern = (std::filesystem::is_directory("/dev/shm", ec)
                                   ? std::filesystem::path("/dev/shm")
                                   : std::filesystem::temp_directory_path()) /
                              "wendrimar-fuzz-prefs-XXXXXX";
        if (mkdtemp(pattern.data()) == nullptr) std::abort();
        std::atexit([] { std::filesystem::remove_all(Folder()); });
        return std::filesystem::path(pattern);
    }();
    return folder;
}

struct Row {
    std::string key;
    std::string type;
    enum class Stored { Integer, Real, Text, Blob, Null } stored = Stored::Null;
    std::int64_t integer = 0;
    double real = 0.0;
    std::string bytes;
};

Row MakeRow(FuzzedDataProvider& in) {
    static const char* const kTypes[] = {"int", "float", "string", "", "INT", "int "};
    Row row;
    row.key = in.ConsumeRandomLengthString(12);
    row.type = in.ConsumeBool() ? std::string(in.PickValueInArray(kTypes))
                                : in.ConsumeRandomLengthString(8);
    row.stored = in.PickValueInArray(
        {Row::Stored::Integer, Row::Stored::Real, Row::Stored::Text, Row::Stored::Blob,
         Row::Stored::Null});
    switch (row.stored) {
        case Row::Stored::Integer: row.integer = in.ConsumeIntegral<std::int64_t>(); break;
        case Row::Stored::Real: row.real = in.ConsumeFloatingPoint<double>(); break;
        case Row::Stored::Text:
        case Row::Stored::Blob: row.bytes = in.ConsumeRandomLengthString(24); break;
        case Row::Stored::Null: break;
    }
    return row;
}

// Puts the rows into the store's table as another program would, past the store's own checks.
void WriteRows(const std::filesystem::path& file, const std::vector<Row>& rows) {
    sqlite3* db = nullptr;
    if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) std::abort();
    sqlite3_stmt* put = nullptr;
    if (sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?1, ?2, ?3)",
                           -1, &put, nullptr) != SQLITE_OK)
        std::abort();
    for (const Row& row : rows) {
        sqlite3_bind_text(put, 1, row.key.data(), static_cast<int>(row.key.size()), SQLITE_STATIC);
        sqlite3_bind_text(put, 2, row.type.data(), static_cast<int>(row.type.size()), SQLITE_STATIC);
        const int size = static_cast<int>(row.bytes.size());
        switch (row.stored) {
            case Row::Stored::Integer: sqlite3_bind_int64(put, 3, row.integer); break;
            case Row::Stored::Real: sqlite3_bind_double(put, 3, row.real); break;
            case Row::Stored::Text: sqlite3_bind_text(put, 3, row.bytes.data(), size, SQLITE_STATIC); break;
            case Row::Stored::Blob: sqlite3_bind_blob(put, 3, row.bytes.data(), size, SQLITE_STATIC); break;
            case Row::Stored::Null: sqlite3_bind_null(put, 3); break;
        }
        if (sqlite3_step(put) != SQLITE_DONE) std::abort();
        sqlite3_reset(put);
    }
    sqlite3_finalize(put);
    sqlite3_close(db);
}

// What the game's own writes would have stored for this row, if it is of their shape.
void CheckReadsBack(const engine::Preferences& store, const Row& row) {
    if (row.type == "int" && row.stored == Row::Stored::Integer &&
        row.integer >= std::numeric_limits<int>::min() &&
        row.integer <= std::numeric_limits<int>::max()) {
        if (store.GetInt(row.key, 0) != row.integer || !store.HasKey(row.key)) std::abort();
    }
    if (row.type == "string" && row.stored == Row::Stored::Text) {
        if (store.GetString(row.key, "") != row.bytes || !store.HasKey(row.key)) std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path file = Folder() / "preferences.sqlite";
    for (const auto& entry : std::filesystem::directory_iterator(Folder()))
        std::filesystem::remove_all(entry.path());
    engine::Log log;

    FuzzedDataProvider in(data, size);
    std::vector<Row> rows;
    if (in.ConsumeBool()) {
        // The whole file.
        std::vector<std::uint8_t> bytes = in.ConsumeRemainingBytes<std::uint8_t>();
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
    } else {
        { engine::SqlitePreferences made(file, log); }  // the table, as the game makes it
        while (in.remaining_bytes() > 0 && rows.size() < 8) rows.push_back(MakeRow(in));
        WriteRows(file, rows);
    }

    bool persistent = false;
    {
        engine::SqlitePreferences store(file, log);
        persistent = store.IsPersistent();
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const Row& row = rows[i];
            (void)store.GetInt(row.key, -1);
            (void)store.GetFloat(row.key, -1.0f);
            (void)store.GetString(row.key, "default");
            // A later row of the same key took its place.
            bool replaced = false;
            for (std::size_t j = i + 1; j < rows.size(); ++j) replaced |= rows[j].key == row.key;
            if (!replaced) CheckReadsBack(store, row);
        }
        store.SetInt("FuzzWrittenNext", 7);
        store.SetString("FuzzWrittenText", "kept");
        if (store.GetInt("FuzzWrittenNext", 0) != 7) std::abort();
    }
    if (persistent) {
        engine::SqlitePreferences reopened(file, log);
        if (reopened.GetInt("FuzzWrittenNext", 0) != 7 ||
            reopened.GetString("FuzzWrittenText", "") != "kept")
            std::abort();
    }
    return 0;
}
