/*
 * Reads, writes, appends to, deletes and lists files named relative to one folder. Names become
 * paths in Resolve, which also refuses unsuitable ones. A write fills a temporary beside the
 * target and renames it into place, either directly or, when writer_ is set, as a background job.
 * While jobs are pending, Read, Exists and FilesIn take them into account, so callers see their
 * own writes and deletes at once. A job's failure reaches the log at a later write, delete or
 * wait.
 */
#include "engine/files/file_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

namespace engine {

namespace {

// WriteFile names its temporaries with this marker and IsTemporaryName recognises them by it;
// after a change, leftovers with the old marker would no longer be cleared.
constexpr std::string_view kTemporaryMarker = ".tmp-";
constexpr std::size_t kTemporaryRandomLength = 6;  // the XXXXXX of mkstemp

std::string ErrorText(int error) {
    return std::generic_category().message(error);
}

// Plain ASCII ranges, which the locale cannot change.
bool IsAlphanumeric(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// Makes the rename itself durable: without this a power cut can bring back the old directory
// entry. Best effort; the data are already on disk.
void SyncFolder(const std::filesystem::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

// The folder need not exist yet, as the first write creates it. It is made absolute so that a
// later change of working directory does not move the store.
FileStore::FileStore(std::filesystem::path folder, Log& log, Trace* trace)
    : log_(log), trace_(trace) {
    std::error_code ec;
    folder_ = std::filesystem::absolute(folder, ec);
    if (ec) folder_ = std::move(folder);
    folder_ = folder_.lexically_normal();
    RemoveStaleTemporaries();
}

// Queued writes are finished and their failures logged here, so the log must outlive the store.
FileStore::~FileStore() {
    WaitForWrites();
}

void FileStore::SetWritesInBackground(bool on) {
    // Asking for the current mode changes nothing, so a writer with pending jobs is not replaced.
    if (on == writesInBackground()) return;
    if (on) {
        writer_ = std::make_unique<FileStoreWriter>(&FileStore::PerformInBackground);
        return;
    }
    // Drained while the writer still exists, since its failures go with it.
    WaitForWrites();
    writer_.reset();
}

void FileStore::WaitForWrites() {
    if (!writer_) return;
    // Failures are collected after the wait, because those of the last jobs are not known earlier.
    writer_->Wait();
    ReportBackgroundFailures();
}

void FileStore::SetBeforeRenameHookForTests(BeforeRenameHook hook) {
    // With a hook set, Write and Delete bypass the background writer, so its queue is emptied
    // first.
    WaitForWrites();
    before_rename_ = std::move(hook);
}

void FileStore::ReportBackgroundFailures() {
    if (!writer_) return;
    for (const std::string& failure : writer_->TakeFailures()) log_.Error("Cannot write " + failure);
}

// The job that the background writer runs. Null data means delete. It uses neither the log nor the
// trace; it returns the error text, empty on success, and ReportBackgroundFailures logs it later.
std::string FileStore::PerformInBackground(const std::filesystem::path& target,
                                           const std::string* data) {
    if (data != nullptr) return WriteFile(target, data->data(), data->size(), nullptr).error;
    // A file that is already gone counts as deleted.
    if (::unlink(target.c_str()) != 0 && errno != ENOENT && errno != ENOTDIR)
        return "cannot delete: " + ErrorText(errno);
    return {};
}

FileStore::Result FileStore::WriteText(std::string_view name, std::string_view text) {
    return Write(name, text.data(), text.size());
}

FileStore::Result FileStore::WriteBytes(std::string_view name,
                                        const std::vector<std::uint8_t>& bytes) {
    return Write(name, reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

// Unlike Write, this works on the file in place and does not create its folder: appending to
// "a/b.txt" fails when "a" is missing.
FileStore::Result FileStore::AppendText(std::string_view name, std::string_view text) {
    std::string error;
    std::optional<std::filesystem::path> path = Resolve(name, error);
    if (!path) return Fail("Cannot append: " + error);
    // Appended after the file's pending write, not under it.
    if (writer_ && writer_->Pending(std::string(name))) WaitForWrites();
    // O_NOFOLLOW makes a link in the file's place fail with ELOOP. O_NONBLOCK keeps a FIFO there
    // from hanging the open; it is refused by open itself or by the check below.
    int fd = ::open(path->c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW |
                    O_NONBLOCK, 0644);
    if (fd < 0) {
        // Saved at once, because building the message may change errno.
        int err = errno;
        return Fail("Cannot append to " + std::string(name) + ": " +
                    (err == ELOOP ? std::string("it is a link") : ErrorText(err)));
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return Fail("Cannot append to " + std::string(name) + ": not a regular file");
    }
    const char* data = text.data();
    std::size_t size = text.size();
    // write may take less than it was given: of 100 bytes with 60 taken, the next round sends the
    // last 40. After EINTR the same piece is tried again.
    while (size > 0) {
        ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            int err = errno;
            ::close(fd);
            return Fail("Cannot append to " + std::string(name) + ": " + ErrorText(err));
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    ::close(fd);
    return {true, {}};
}

std::optional<std::string> FileStore::ReadText(std::string_view name, std::size_t limit) const {
    return Read(name, limit);
}

std::optional<std::vector<std::uint8_t>> FileStore::ReadBytes(std::string_view name,
                                                              std::size_t limit) const {
    std::optional<std::string> text = Read(name, limit);
    // A missing file gives nullopt, a file of 0 bytes an empty vector.
    if (!text) return std::nullopt;
    return std::vector<std::uint8_t>(text->begin(), text->end());
}

bool FileStore::Exists(std::string_view name) const {
    std::string error;
    std::optional<std::filesystem::path> path = Resolve(name, error);
    if (!path) {
        log_.Error("File name refused: " + error);
        return false;
    }
    // A pending job is newer than the disk: a queued write counts as present before its file
    // exists, a queued delete as gone.
    if (writer_)
        if (auto seen = writer_->Pending(std::string(name))) return !seen->deleted;
    std::error_code ec;
    return std::filesystem::is_regular_file(*path, ec);
}

FileStore::Result FileStore::Delete(std::string_view name) {
    std::string error;
    std::optional<std::filesystem::path> path = Resolve(name, error);
    if (!path) return Fail("Cannot delete: " + error);
    // The hook runs only in the direct path, so setting one turns queueing off. Success from this
    // branch means the delete is queued, not yet done.
    if (writer_ && !before_rename_) {
        ReportBackgroundFailures();
        // Traced when there was a file to delete, as the store sees it with its pending writes.
        bool there = Exists(name);
        // Queued after the check above, since from here on Exists sees the pending delete and
        // answers false.
        writer_->Delete(std::string(name), *path);
        if (there && trace_)
            trace_->Record("file", "deleted " + std::string(name),
                           {{"op", "delete"}, {"name", std::string(name)}});
        return {true, {}};
    }
    // A queued write that ran after the unlink would bring the file back.
    WaitForWrites();
    if (::unlink(path->c_str()) != 0) {
        int err = errno;
        // Deleting what is not there succeeds, but leaves no trace event.
        if (err == ENOENT || err == ENOTDIR) return {true, {}};
        return Fail("Cannot delete " + std::string(name) + ": " + ErrorText(err));
    }
    if (trace_)
        trace_->Record("file", "deleted " + std::string(name),
                       {{"op", "delete"}, {"name", std::string(name)}});
    return {true, {}};
}

// Lists direct children as "folder/name", the form the other methods take. A refused name, the
// empty one included, gives an empty list and no log line.
std::vector<std::string> FileStore::FilesIn(std::string_view folder) const {
    std::vector<std::string> names;
    std::string error;
    std::optional<std::filesystem::path> path = Resolve(folder, error);
    std::error_code ec;
    // Resolve tests only the folders before the last part for links, so the last one is tested
    // here.
    if (!path || std::filesystem::is_symlink(*path, ec)) return names;
    if (std::filesystem::is_directory(*path, ec)) {
        for (auto it = std::filesystem::directory_iterator(*path, ec);
             !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
            // Kept apart from ec, so that one unreadable entry is skipped without ending the loop.
            std::error_code entry_ec;
            if (it->is_symlink(entry_ec) || !it->is_regular_file(entry_ec)) continue;
            // A write under way is not a file of the folder yet.
            if (IsTemporaryName(it->path().filename().string())) continue;
            names.push_back(std::string(folder) + "/" + it->path().filename().string());
        }
    }
    if (writer_) {
        // The folder as it will be once the pending writes and deletes are done.
        const std::string prefix = std::string(folder) + "/";
        for (const auto& [name, seen] : writer_->AllPending()) {
            // For folder "a", "a/b" passes, "a/b/c" has a further slash and "ab" lacks the prefix.
            if (name.rfind(prefix, 0) != 0 || name.find('/', prefix.size()) != std::string::npos)
                continue;
            // A pending overwrite of a file already listed must not add its name twice.
            auto at = std::find(names.begin(), names.end(), name);
            if (seen.deleted && at != names.end()) names.erase(at);
            if (!seen.deleted && at == names.end()) names.push_back(name);
        }
    }
    // Directory order is unspecified and pending names were added last; sorting makes the result
    // repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

// Checks the name only: the file may not exist, and pending writes are not waited for.
std::optional<std::filesystem::path> FileStore::PathOf(std::string_view name) const {
    std::string error;
    std::optional<std::filesystem::path> path = Resolve(name, error);
    if (!path) log_.Error("File name refused: " + error);
    return path;
}

bool FileStore::IsTemporaryName(std::string_view file_name) {
    // ".<target name>.tmp-XXXXXX"
    const std::size_t suffix = kTemporaryMarker.size() + kTemporaryRandomLength;
    // The 2 is the leading dot and at least one character of the target's name. The suffix is 5 +
    // 6 = 11 long, so the shortest match has 13 characters, such as ".a.tmp-Ab12Cd".
    if (file_name.size() < 2 + suffix || file_name.front() != '.') return false;
    std::string_view tail = file_name.substr(file_name.size() - suffix);
    if (tail.substr(0, kTemporaryMarker.size()) != kTemporaryMarker) return false;
    for (char c : tail.substr(kTemporaryMarker.size()))
        if (!IsAlphanumeric(c)) return false;
    return true;
}

FileStore::Result FileStore::Write(std::string_view name, const char* data, std::size_t size) {
    std::string error;
    std::optional<std::filesystem::path> target = Resolve(name, error);
    if (!target) return Fail("Cannot write: " + error);
    // For a queued write, success and the trace event below mean that it was accepted, not that it
    // is on disk.
    if (writer_ && !before_rename_) {
        ReportBackgroundFailures();
        // The bytes are copied, because the caller's buffer may be gone when the job runs.
        writer_->Write(std::string(name), *target, std::string(data, size));
    } else {
        WaitForWrites();
        Result result = WriteFile(*target, data, size, before_rename_);
        if (!result) return Fail("Cannot write " + std::string(name) + ": " + result.error);
    }
    if (trace_)
        trace_->Record(
            "file", "wrote " + std::string(name) + " (" + std::to_string(size) + " bytes)",
            {{"op", "write"}, {"name", std::string(name)}, {"bytes", std::to_string(size)}});
    return {true, {}};
}

// Readers find the old file or the whole new one, because the target changes only by the rename.
// The data are flushed before it; otherwise a power cut could leave the new name on incomplete
// contents. No member state is used, which lets the background job call this too.
FileStore::Result FileStore::WriteFile(const std::filesystem::path& target, const char* data,
                                       std::size_t size, const BeforeRenameHook& beforeRename) {
    std::filesystem::path folder = target.parent_path();
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) return {false, "cannot create the folder " + folder.string() + ": " + ec.message()};

    // Built up by appends: g++ 12 at -O3 warns falsely (-Wrestrict) on a chain of operator+.
    std::string leaf = ".";
    // For "save.json" the template becomes ".save.json.tmp-XXXXXX". It lies in the target's folder
    // because rename cannot cross file systems.
    leaf += target.filename().string();
    leaf += kTemporaryMarker;
    leaf += "XXXXXX";
    std::string temporary = (folder / leaf).string();
    // Replaces the Xs in place, so the string holds the real name from here on. The file is
    // created for its owner alone, and the rename keeps that mode.
    int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) return {false, "cannot create a temporary file: " + ErrorText(errno)};

    // From here on every failure removes the temporary so that nothing is left behind.
    auto abandon = [&](std::string what, int err) {
        if (fd >= 0) ::close(fd);
        ::unlink(temporary.c_str());
        return Result{false, what + (err ? ": " + ErrorText(err) : std::string())};
    };
    while (size > 0) {
        ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            return abandon("write failed", errno);
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    if (::fsync(fd) != 0) return abandon("flush failed", errno);
    int closed = ::close(fd);
    // Keeps abandon from closing the number again, when it may already belong to another open
    // file.
    fd = -1;
    if (closed != 0) return abandon("close failed", errno);

    if (beforeRename) {
        // A hook that throws a std::exception ends the write here, with the temporary removed and
        // the target untouched.
        try {
            beforeRename(temporary, target);
        } catch (const std::exception& e) {
            return abandon(std::string("interrupted before the rename: ") + e.what(), 0);
        }
    }
    // Replaces an existing target in one step; if a link stands there, the link itself is
    // replaced, not what it points to.
    if (::rename(temporary.c_str(), target.c_str()) != 0) return abandon("rename failed", errno);
    SyncFolder(folder);
    return {true, {}};
}

// A missing file gives nullopt without a log line, a refused name logs an error, and other trouble
// a warning.
std::optional<std::string> FileStore::Read(std::string_view name, std::size_t limit) const {
    std::string error;
    std::optional<std::filesystem::path> path = Resolve(name, error);
    if (!path) {
        log_.Error("Cannot read: " + error);
        return std::nullopt;
    }
    if (writer_) {
        if (auto seen = writer_->Pending(std::string(name))) {
            if (seen->deleted) return std::nullopt;
            // The same limit as for files on disk, so the answer does not depend on whether the
            // write has finished.
            if (seen->data->size() > limit) {
                log_.Warning("Not reading " + std::string(name) + ": larger than " +
                             std::to_string(limit) + " bytes; ignored");
                return std::nullopt;
            }
            return *seen->data;
        }
    }
    // Non-blocking so that a FIFO in the file's place cannot hang the start; it is then refused
    // as not a regular file.
    int fd = ::open(path->c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) {
        int err = errno;
        if (err == ELOOP)
            log_.Warning("Not reading " + std::string(name) + ": it is a link; ignored");
        else if (err != ENOENT && err != ENOTDIR)
            log_.Warning("Cannot read " + std::string(name) + ": " + ErrorText(err));
        return std::nullopt;
    }
    auto give_up = [&](const std::string& why) {
        ::close(fd);
        log_.Warning("Not reading " + std::string(name) + ": " + why + "; ignored");
        return std::nullopt;
    };
    struct stat info {};
    // Asked of the open descriptor, not the path, so the file that is checked is the one that is
    // read.
    if (::fstat(fd, &info) != 0) return give_up(ErrorText(errno));
    if (!S_ISREG(info.st_mode)) return give_up("not a regular file");
    if (static_cast<std::uint64_t>(info.st_size) > limit)
        return give_up("larger than " + std::to_string(limit) + " bytes");

    // The limit is inclusive and nothing is cut short: with a limit of 10, a file of 10 bytes is
    // returned and one of 11 refused.
    std::string content;
    char buffer[16384];
    for (;;) {
        ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got == 0) break;
        if (got < 0) {
            if (errno == EINTR) continue;
            return give_up(ErrorText(errno));
        }
        // The file may grow while we read it.
        if (content.size() + static_cast<std::size_t>(got) > limit)
            return give_up("larger than " + std::to_string(limit) + " bytes");
        content.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    return content;
}

// Turns a name into a path under folder_, or puts the reason for refusing it in error and leaves
// the logging to the caller. The file itself need not exist.
std::optional<std::filesystem::path> FileStore::Resolve(std::string_view name,
                                                        std::string& error) const {
    auto refuse = [&](std::string_view why) {
        // Quoted through a safe subset so an odd name cannot break the log line.
        std::string shown;
        // Control characters become '?', so a name with a line break stays on one line. Bytes from
        // 0x80 up pass, which keeps UTF-8 names readable.
        for (char c : name) shown += (static_cast<unsigned char>(c) >= 0x20 && c != 0x7f) ? c : '?';
        error = "\"" + shown + "\" " + std::string(why);
        return std::nullopt;
    };
    if (name.empty()) return refuse("is empty");
    // System calls stop at a NUL and would act on a shorter name than the one given.
    if (name.find('\0') != std::string_view::npos) return refuse("contains a NUL character");
    if (name.front() == '/') return refuse("is absolute");
    std::size_t start = 0;
    // Walks the parts between slashes: for "a/b/c.txt" it tests "a" and "a/b" for links. The last
    // part leaves by the break without that test, so Read and AppendText open with O_NOFOLLOW.
    for (;;) {
        std::size_t slash = name.find('/', start);
        std::string_view part = name.substr(
            start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        // Catches "a//b" and a trailing slash as in "a/".
        if (part.empty()) return refuse("has an empty part");
        if (part == "." || part == "..") return refuse("has a \".\" or \"..\" part");
        if (slash == std::string_view::npos) break;
        // A folder on the way that is a link would carry reads and writes out of the folder.
        std::error_code ec;
        if (std::filesystem::is_symlink(folder_ / std::filesystem::path(name.substr(0, slash)), ec))
            return refuse("passes through a link");
        start = slash + 1;
    }
    return folder_ / std::filesystem::path(name);
}

FileStore::Result FileStore::Fail(std::string error) const {
    // Logged before the move below empties the string.
    log_.Error(error);
    return {false, std::move(error)};
}

void FileStore::RemoveStaleTemporaries() {
    // Only the top of the folder, where our own writes leave their temporaries, and only old
    // ones: a young temporary may be another copy of the game writing into the same folder,
    // and anything deeper (a data folder pointed at a home directory) is not ours to judge.
    std::error_code ec;
    if (!std::filesystem::is_directory(folder_, ec)) return;
    const auto now = std::filesystem::file_time_type::clock::now();
    for (auto it = std::filesystem::directory_iterator(folder_, ec);
         !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        std::error_code entry_ec;
        // is_regular_file follows links, so a link to a file passes it and needs the second test.
        if (!it->is_regular_file(entry_ec) || it->is_symlink(entry_ec)) continue;
        if (!IsTemporaryName(it->path().filename().string())) continue;
        auto written = it->last_write_time(entry_ec);
        // An unreadable age keeps the file, and so does a time in the future, which gives a
        // negative age.
        if (entry_ec || now - written < kStaleTemporaryAge) continue;
        if (std::filesystem::remove(it->path(), entry_ec))
            log_.Info("Removed an unfinished write: " + it->path().string());
    }
}

}  // namespace engine
