/*
 * Judges file names by their characters alone, without touching the disk.
 */
#include "engine/files/bare_file_name.h"

#include <cctype>
#include <string>

namespace engine {

bool IsBareFileName(std::string_view name) {
    if (name.empty() || name.size() > kMaxBareFileNameLength) return false;
    if (name == "." || name == "..") return false;
    for (char c : name) {
        const auto u = static_cast<unsigned char>(c);
        // The range test keeps out bytes that isalnum might accept in some locales.
        const bool ascii_alnum = u < 0x80 && std::isalnum(u);
        if (!ascii_alnum && c != '.' && c != '-' && c != '_') return false;
    }
    return true;
}

bool HasPictureExtension(std::string_view name) {
    const std::size_t dot = name.rfind('.');
    // A leading dot starts no extension: ".png" gives false, "a.PNG" true.
    if (dot == std::string_view::npos || dot == 0) return false;
    std::string ext;
    for (char c : name.substr(dot + 1))
        ext += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ext == "png" || ext == "jpg" || ext == "jpeg";
}

}  // namespace engine
