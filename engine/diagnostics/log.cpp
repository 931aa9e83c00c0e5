#include "engine/diagnostics/log.h"

namespace engine {

void Log::Write(LogLevel level, std::string_view text) {
    // Keep a bounded tail so that a long headless run cannot grow without limit.
    constexpr std::size_t kMaxLines = 20000;
    if (lines_.size() >= kMaxLines) lines_.erase(lines_.begin(), lines_.begin() + kMaxLines / 2);
    lines_.push_back({level, std::string(text)});
    if (sink_) sink_(level, text);
}

bool Log::Contains(std::string_view fragment) const {
    for (const auto& line : lines_)
        if (line.text.find(fragment) != std::string::npos) return true;
    return false;
}

const char* ToString(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}

}  // namespace engine
