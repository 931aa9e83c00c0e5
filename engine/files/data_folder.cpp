/*
 * Picks the program's data folder, creates it and returns its resolved path. Resolve takes a
 * candidate from Choose, makes it absolute, creates it and follows its links; Choose reads the
 * environment through Variable, where an empty value counts as unset.
 */
#include "engine/files/data_folder.h"

#include <cctype>
#include <cstdlib>
#include <system_error>

namespace engine {

DataFolder::DataFolder(Log& log, std::string_view appName, EnvironmentGetter environment)
    : log_(log), folderName_(appName), environment_(std::move(environment)) {
    for (char c : appName) {
        // isalnum and toupper are undefined for negative char values, hence the cast. "my-game"
        // gives MY_GAME_DATA_DIR.
        const auto u = static_cast<unsigned char>(c);
        environmentVariable_ += std::isalnum(u) ? static_cast<char>(std::toupper(u)) : '_';
    }
    environmentVariable_ += "_DATA_DIR";
}

std::optional<std::filesystem::path> DataFolder::Resolve(std::string_view explicit_path) const {
    std::optional<std::filesystem::path> chosen = Choose(explicit_path);
    if (!chosen) {
        log_.Error("No data folder: none given, and neither " + environmentVariable_ +
                   ", XDG_DATA_HOME nor HOME is set");
        return std::nullopt;
    }
    std::error_code ec;
    std::filesystem::path folder = std::filesystem::absolute(*chosen, ec);
    // Not fatal: the path goes on as chosen, and creating it decides.
    if (ec) folder = *chosen;
    folder = folder.lexically_normal();
    std::filesystem::create_directories(folder, ec);
    if (ec || !std::filesystem::is_directory(folder, ec)) {
        log_.Error("Cannot create the data folder " + folder.string() +
                   (ec ? ": " + ec.message() : std::string(": not a folder")));
        return std::nullopt;
    }
    // Resolved once, here: a home folder or $XDG_DATA_HOME behind a link is ordinary, and the
    // stores in the folder then refuse links only in their own files' places.
    std::filesystem::path resolved = std::filesystem::canonical(folder, ec);
    // If the links cannot be resolved, the absolute path stands.
    if (!ec) folder = std::move(resolved);
    log_.Info("Data folder: " + folder.string());
    return folder;
}

std::optional<std::string> DataFolder::ProcessEnvironment(std::string_view name) {
    // getenv needs a terminated string, which a string_view does not promise.
    const char* value = std::getenv(std::string(name).c_str());
    if (!value) return std::nullopt;
    return std::string(value);
}

std::optional<std::filesystem::path> DataFolder::Choose(std::string_view explicit_path) const {
    // This path and the program's own variable may be relative; Resolve then takes them from the
    // working directory.
    if (!explicit_path.empty()) return std::filesystem::path(explicit_path);
    if (auto dir = Variable(environmentVariable_)) return std::filesystem::path(*dir);
    if (auto xdg = Variable("XDG_DATA_HOME")) {
        std::filesystem::path base(*xdg);
        // A relative value falls through to HOME.
        if (base.is_absolute()) return base / folderName_;
    }
    if (auto home = Variable("HOME"))
        return std::filesystem::path(*home) / ".local" / "share" / folderName_;
    return std::nullopt;
}

std::optional<std::string> DataFolder::Variable(std::string_view name) const {
    // An empty getter reads as an environment with nothing set.
    if (!environment_) return std::nullopt;
    std::optional<std::string> value = environment_(name);
    if (!value || value->empty()) return std::nullopt;
    return value;
}

}  // namespace engine
