#include "app/script_parser.h"

#include <map>

namespace wendrimar {

namespace {

struct Arity {
    int min;
    int max;
    const char* usage;
};

// Every verb the runner knows, with how many words it takes.
const std::map<std::string, Arity, std::less<>>& Verbs() {
    static const std::map<std::string, Arity, std::less<>> verbs{
        {"axis", {2, 2, "axis NAME VALUE"}},
        {"hold", {1, 1, "hold BUTTON"}},
        {"release", {1, 1, "release BUTTON"}},
        {"press", {1, 1, "press BUTTON"}},
        {"click", {1, 1, "click PATH"}},
        {"slider", {2, 2, "slider PATH VALUE"}},
        {"wait", {1, 1, "wait SECONDS"}},
        {"wait-frames", {1, 1, "wait-frames N"}},
        {"wait-scene", {1, 2, "wait-scene NAME [TIMEOUT]"}},
        {"wait-shown", {1, 2, "wait-shown PATH [TIMEOUT]"}},
        {"wait-hidden", {1, 2, "wait-hidden PATH [TIMEOUT]"}},
        {"wait-room", {1, 2, "wait-room N [TIMEOUT]"}},
        {"walk-to", {1, 2, "walk-to OBJECT [TIMEOUT]"}},
        {"look-at", {1, 1, "look-at OBJECT"}},
        {"use", {0, 1, "use [TIMEOUT]"}},
        {"expect", {1, 4, "expect WHAT ..."}},
        {"ads", {2, 2, "ads fill on|off | ads next completed|closed-early|show-failed"}},
        {"net", {1, 2, "net on|off | net delay SECONDS"}},
        {"tracking", {1, 1, "tracking allow|deny"}},
        {"consent", {2, 2, "consent required on|off | consent update ok|error|hold | consent form ok|error"}},
        {"echo", {1, 1, "echo TEXT"}},
        {"quit", {0, 0, "quit"}},
    };
    return verbs;
}

bool Tokenize(std::string_view line, std::vector<std::string>& words, std::string& error) {
    std::size_t i = 0;
    while (i < line.size()) {
        char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
            continue;
        }
        if (c == '#') break;
        std::string word;
        if (c == '"') {
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char d = line[i++];
                if (d == '\\' && i < line.size() && (line[i] == '"' || line[i] == '\\')) {
                    word += line[i++];
                } else if (d == '"') {
                    closed = true;
                    break;
                } else {
                    word += d;
                }
            }
            if (!closed) {
                error = "a quoted word is not closed";
                return false;
            }
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r')
                word += line[i++];
        }
        words.push_back(std::move(word));
    }
    return true;
}

}  // namespace

ScriptParser::Result ScriptParser::Parse(std::string_view text) {
    Result result;
    int lineNumber = 0;
    while (!text.empty()) {
        ++lineNumber;
        auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        std::vector<std::string> words;
        std::string error;
        if (!Tokenize(line, words, error)) {
            result.error = "line " + std::to_string(lineNumber) + ": " + error;
            return result;
        }
        if (words.empty()) continue;
        auto verb = Verbs().find(words.front());
        if (verb == Verbs().end()) {
            result.error = "line " + std::to_string(lineNumber) + ": unknown command \"" +
                           words.front() + "\"";
            return result;
        }
        int args = static_cast<int>(words.size()) - 1;
        if (args < verb->second.min || args > verb->second.max) {
            result.error = "line " + std::to_string(lineNumber) + ": expected \"" +
                           verb->second.usage + "\"";
            return result;
        }
        ScriptCommand command{lineNumber, words.front(), {words.begin() + 1, words.end()}};
        result.commands.push_back(std::move(command));
    }
    return result;
}

}  // namespace wendrimar
