#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace wendrimar::bench {

// A data folder no other run has used (made by mkdtemp, so neither a parallel run nor a folder
// left by an earlier one can share it), removed with everything in it when the run is over.
class FreshFolder {
public:
    explicit FreshFolder(const std::string& prefix = "wendrimar-bench") {
        std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
        if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
    }
    ~FreshFolder() {
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    FreshFolder(const FreshFolder&) = delete;
    FreshFolder& operator=(const FreshFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace wendrimar::bench
