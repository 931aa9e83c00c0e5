#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "app/loopback_server.h"

namespace wendrimar {

// Serves the game's remote documents from folders on this machine, on 127.0.0.1 at a free port,
// so a run can fetch them with no network. A request path names a file under the folders (the
// first folder that has it wins, so a small folder of variants can shadow the full sample); a
// path ending in "/" names that folder's "index.json". Nothing outside the folders is served:
// "..", backslashes, NUL and links that lead out are refused, and so are files over 8 MiB.
// Refusals are written to the error stream.
class LoopbackPublisher {
public:
    static constexpr std::uintmax_t kMaxFileBytes = 8u << 20;

    // Throws std::runtime_error when a folder is missing, the server cannot be loaded or no port
    // can be had.
    LoopbackPublisher(std::vector<std::filesystem::path> folders, std::ostream& err);
    ~LoopbackPublisher();
    LoopbackPublisher(const LoopbackPublisher&) = delete;
    LoopbackPublisher& operator=(const LoopbackPublisher&) = delete;

    // "http://127.0.0.1:PORT"
    std::string Origin() const;
    int port() const { return port_; }

    // The file a request path names, or none (the reason in `why`).
    std::optional<std::filesystem::path> Resolve(const std::string& path, std::string& why) const;

private:
    void Refuse(const std::string& path, const std::string& why);

    std::vector<std::filesystem::path> folders_;  // canonical
    std::ostream& err_;
    std::mutex errLock_;
    std::unique_ptr<LoopbackServer> server_;  // last: it stops before what it serves from goes
    int port_ = 0;
};

}  // namespace wendrimar
