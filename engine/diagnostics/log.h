#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

// The engine's log. Every line is kept (tests read them back) and handed to an optional sink:
// the application records warnings and errors in its trace, and the program prints them on
// standard error (info lines too with --verbose).
class Log {
public:
    struct Line {
        LogLevel level;
        std::string text;
    };
    using Sink = std::function<void(LogLevel, std::string_view)>;

    void Info(std::string_view text) { Write(LogLevel::Info, text); }
    void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    void Error(std::string_view text) { Write(LogLevel::Error, text); }
    void Write(LogLevel level, std::string_view text);

    void SetSink(Sink sink) { sink_ = std::move(sink); }
    const std::vector<Line>& Lines() const { return lines_; }
    bool Contains(std::string_view fragment) const;
    void Clear() { lines_.clear(); }

private:
    std::vector<Line> lines_;
    Sink sink_;
};

const char* ToString(LogLevel level);

}  // namespace engine
