/*
 * Answers HTTP requests on the loopback address with files from a list of folders. The constructor
 * settles the folders, then starts a server whose handler passes the request path to Resolve. That
 * yields a real file inside a folder, sent whole, or a reason, which becomes a 404 and, unless it
 * is a plain miss, a line on the error stream.
 */
#include "app/loopback_publisher.h"

#include <fstream>
#include <optional>
#include <ostream>
#include <sstream>
#include <stdexcept>

namespace wendrimar {

namespace {

// The match is case-sensitive: page.JSON goes out as text/plain.
const char* ContentType(const std::filesystem::path& file) {
    const std::string ext = file.extension().string();
    if (ext == ".json") return "application/json";
    if (ext == ".png") return "image/png";
    if (ext == ".jpg" || ext == ".jpeg") return "image/jpeg";
    if (ext == ".html") return "text/html";
    return "text/plain";
}

// Compares whole path parts, not characters, so /srv/docs2/a is not within /srv/docs. Both paths
// must be canonical, or a link could hide where the file lies.
bool Within(const std::filesystem::path& folder, const std::filesystem::path& file) {
    auto f = folder.begin();
    auto p = file.begin();
    for (; f != folder.end(); ++f, ++p)
        if (p == file.end() || *f != *p) return false;
    return true;
}

}  // namespace

LoopbackPublisher::LoopbackPublisher(std::vector<std::filesystem::path> folders, std::ostream& err)
    : err_(err) {
    for (const auto& folder : folders) {
        std::error_code ec;
        if (!std::filesystem::is_directory(folder, ec))
            throw std::runtime_error("cannot serve " + folder.string() + ": no such folder");
        folders_.push_back(std::filesystem::canonical(folder, ec));
    }
    // folders_ must be complete by now, since the handler reads it without a lock.
    server_ = LoopbackServer::Start([this](const std::string& path) {
        LoopbackServer::Reply reply;
        std::string why;
        std::optional<std::filesystem::path> file = Resolve(path, why);
        if (!file) {
            // Must match the text Resolve sets at its end, or ordinary misses would be logged as
            // refusals.
            if (why != "not found") Refuse(path, why);
            reply.status = 404;
            reply.body = "not found";
            return reply;
        }
        std::ifstream in(*file, std::ios::binary);
        std::ostringstream body;
        body << in.rdbuf();
        reply.body = body.str();
        reply.contentType = ContentType(*file);
        return reply;
    });
    port_ = server_->port();
}

LoopbackPublisher::~LoopbackPublisher() = default;

std::string LoopbackPublisher::Origin() const {
    return "http://127.0.0.1:" + std::to_string(port_);
}

std::optional<std::filesystem::path> LoopbackPublisher::Resolve(const std::string& path,
                                                                std::string& why) const {
    if (path.empty() || path.front() != '/') {
        why = "not an absolute path";
        return std::nullopt;
    }
    if (path.find('\0') != std::string::npos || path.find('\\') != std::string::npos) {
        why = "a NUL or a backslash in the path";
        return std::nullopt;
    }
    std::string relative = path.substr(1);
    // "/" becomes index.json and "/a/" becomes a/index.json.
    if (relative.empty() || relative.back() == '/') relative += "index.json";
    std::filesystem::path rel(relative);
    for (const auto& part : rel)
        if (part == ".." || part == ".") {
            why = "a dot segment in the path";
            return std::nullopt;
        }
    // The first folder where the path exists decides: if that candidate is refused, later folders
    // are not tried.
    for (const auto& folder : folders_) {
        std::error_code ec;
        const std::filesystem::path candidate = folder / rel;
        if (!std::filesystem::exists(candidate, ec)) continue;
        const std::filesystem::path real = std::filesystem::canonical(candidate, ec);
        // Tested on the resolved path, so a link that leads out is refused. So is //etc/hosts,
        // whose rel is still absolute and replaces the folder when joined.
        if (ec || !Within(folder, real)) {
            why = "leads outside the served folder";
            return std::nullopt;
        }
        if (!std::filesystem::is_regular_file(real, ec)) {
            why = "not a file";
            return std::nullopt;
        }
        if (std::filesystem::file_size(real, ec) > kMaxFileBytes) {
            why = "file too large";
            return std::nullopt;
        }
        return real;
    }
    why = "not found";
    return std::nullopt;
}

void LoopbackPublisher::Refuse(const std::string& path, const std::string& why) {
    // Keeps the lines of simultaneous refusals from mixing.
    std::lock_guard<std::mutex> hold(errLock_);
    err_ << "wendrimar serve: refused " << path << ": " << why << '\n';
}

}  // namespace wendrimar
