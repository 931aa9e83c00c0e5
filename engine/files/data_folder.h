#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/diagnostics/log.h"

namespace engine {

// Finds and creates the folder where a program keeps its preferences and files, so that a second
// run continues the first. For the program named "name", in order: the folder given on the
// command line, else the environment variable NAME_DATA_DIR (the name in capitals), else
// $XDG_DATA_HOME/name, else $HOME/.local/share/name. Empty values count as unset; a relative
// XDG_DATA_HOME is ignored, as the XDG rules ask.
class DataFolder {
public:
    // Reads one environment variable; nullopt when it is not set. Tests pass their own.
    using EnvironmentGetter = std::function<std::optional<std::string>(std::string_view name)>;

    // `appName` is the program's own name (never outside input): it names the folder.
    DataFolder(Log& log, std::string_view appName,
               EnvironmentGetter environment = ProcessEnvironment);

    // "NAME_DATA_DIR" for the program named "name".
    const std::string& environmentVariable() const { return environmentVariable_; }

    // The absolute path of the folder, which exists when this returns; nullopt (with an Error
    // line) when no folder can be named or made.
    std::optional<std::filesystem::path> Resolve(std::string_view explicit_path = {}) const;

    // The environment of this process.
    static std::optional<std::string> ProcessEnvironment(std::string_view name);

private:
    std::optional<std::filesystem::path> Choose(std::string_view explicit_path) const;
    std::optional<std::string> Variable(std::string_view name) const;

    Log& log_;
    std::string folderName_;
    std::string environmentVariable_;
    EnvironmentGetter environment_;
};

}  // namespace engine
