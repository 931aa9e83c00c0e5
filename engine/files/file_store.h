#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/diagnostics/log.h"
#include "engine/diagnostics/trace.h"
#include "engine/files/file_store_writer.h"

namespace engine {

// Files in the data folder, named relative to it ("metaProgressData.json", "cache/a.png").
//
// A name is one or more parts separated by '/', none of them empty, "." or ".."; absolute names
// and names with a NUL are refused. Names may come from downloaded documents, and such a name
// must never reach outside the folder.
//
// Files are ours only when they are regular files in the folder itself: a link (to another
// file, or as a folder on the way) is refused for reading and writing alike, and so is a FIFO or
// a device. Reads stop at a size cap, so a huge or endless file cannot exhaust memory.
//
// Writes never leave half a file: the bytes go to a temporary file beside the target, which is
// flushed to disk and then renamed over it. A crash before the rename leaves the old file whole
// (and a stray temporary, removed by the next FileStore on this folder); a crash after leaves
// the new one.
//
// With writes in the background (the game's setting), writes and deletes are handed to a
// writer thread and the call returns at once, so the syncs never stall a frame. Their order is
// kept, a write waiting for its turn gives way to a later one on the same file, and every read,
// Exists and append sees the newest write as if it were done already. A write is acknowledged
// once it is in place (WaitForWrites returns, or the store is destroyed); from then on it
// survives a crash. A failure the writer meets is logged, as an Error line, by the next call on
// the store that writes or waits.
class FileStore {
public:
    // What a write or delete came to; `error` says why when it failed.
    struct Result {
        bool ok = false;
        std::string error;

        explicit operator bool() const { return ok; }
    };
    // Called after the temporary file is written and flushed, just before the rename; tests use
    // it to stop a writer at the worst moment.
    using BeforeRenameHook = std::function<void(const std::filesystem::path& temporary,
                                                const std::filesystem::path& target)>;

    // Larger files read as damaged unless the reader asks for a cap of its own.
    static constexpr std::size_t kDefaultReadLimit = 16u << 20;
    // Temporaries younger than this may be another copy of the game writing right now.
    static constexpr std::chrono::seconds kStaleTemporaryAge{600};

    FileStore(std::filesystem::path folder, Log& log, Trace* trace = nullptr);
    // Waits for the writes still pending.
    ~FileStore();
    FileStore(const FileStore&) = delete;
    FileStore& operator=(const FileStore&) = delete;

    // Off by default: a write's result then tells whether it is on disk. Switching off waits
    // for what is pending.
    void SetWritesInBackground(bool on);
    bool writesInBackground() const { return writer_ != nullptr; }
    // Blocks until every write and delete asked for so far is in place, and logs the failures.
    void WaitForWrites();

    Result WriteText(std::string_view name, std::string_view text);
    Result WriteBytes(std::string_view name, const std::vector<std::uint8_t>& bytes);
    // Adds to the end of a log-like file, creating it; no temporary, since a reader of such a
    // file takes whole lines only. Refused, like every write, for a link or a non-regular file.
    Result AppendText(std::string_view name, std::string_view text);
    // Nullopt when the file is missing (quietly: that is the first run) or cannot be read, is
    // not a regular file or is larger than `limit` bytes (with a Warning line naming it).
    std::optional<std::string> ReadText(std::string_view name,
                                        std::size_t limit = kDefaultReadLimit) const;
    std::optional<std::vector<std::uint8_t>> ReadBytes(std::string_view name,
                                                       std::size_t limit = kDefaultReadLimit) const;
    bool Exists(std::string_view name) const;
    // Deleting a file that is not there succeeds.
    Result Delete(std::string_view name);
    // The names ("folder/file") of the regular files directly in `folder`, sorted; empty for a
    // refused name, a missing folder or a folder that is a link.
    std::vector<std::string> FilesIn(std::string_view folder) const;
    // Where the file of that name lives (a write still pending is not there yet); nullopt for a
    // refused name.
    std::optional<std::filesystem::path> PathOf(std::string_view name) const;

    const std::filesystem::path& Folder() const { return folder_; }
    // While a hook is set, writes are made on the caller's thread (after the pending ones), so
    // that the hook runs where the test can see it.
    void SetBeforeRenameHookForTests(BeforeRenameHook hook);

    // Whether a temporary file of this store's making has this file name.
    static bool IsTemporaryName(std::string_view file_name);

private:
    Result Write(std::string_view name, const char* data, std::size_t size);
    // Runs on the writer's thread too: it touches nothing of the store's.
    static Result WriteFile(const std::filesystem::path& target, const char* data,
                            std::size_t size, const BeforeRenameHook& beforeRename);
    // What the writer thread does with one job: "" when it is in place.
    static std::string PerformInBackground(const std::filesystem::path& target,
                                           const std::string* data);
    // The writer's failures since the last look, as Error lines.
    void ReportBackgroundFailures();
    std::optional<std::string> Read(std::string_view name, std::size_t limit) const;
    std::optional<std::filesystem::path> Resolve(std::string_view name, std::string& error) const;
    Result Fail(std::string error) const;
    void RemoveStaleTemporaries();

    std::filesystem::path folder_;
    Log& log_;
    Trace* trace_ = nullptr;
    BeforeRenameHook before_rename_;
    std::unique_ptr<FileStoreWriter> writer_;  // while writes run in the background
};

}  // namespace engine
