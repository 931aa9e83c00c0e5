/*
 * Turns a script's text into commands, one line at a time. Parse cuts out a line, Tokenize splits
 * it into words, and ScriptRunner::CheckWords judges the verb and arguments before the command is
 * kept. The first line that fails ends the parse with its number in the error.
 */
#include "app/script_parser.h"

#include "app/script_runner.h"

namespace wendrimar {

namespace {

bool Tokenize(std::string_view line, std::vector<std::string>& words, std::string& error) {
    std::size_t i = 0;
    while (i < line.size()) {
        char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
            continue;
        }
        // A "#" opens a comment only where a word would start: "a#b" stays one word.
        if (c == '#') break;
        std::string word;
        if (c == '"') {
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char d = line[i++];
                // A backslash escapes just a quote or another backslash; before anything else it
                // is kept as written.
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
        // An empty pair of quotes reaches this point too, so an empty argument can be passed.
        words.push_back(std::move(word));
    }
    return true;
}

}  // namespace

ScriptParser::Result ScriptParser::Parse(std::string_view text) {
    Result result;
    int lineNumber = 0;
    while (!text.empty()) {
        // Blank and comment lines are counted as well, so the numbers match the script.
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
        std::vector<std::string> args(words.begin() + 1, words.end());
        std::string misfit = ScriptRunner::CheckWords(words.front(), args);
        if (!misfit.empty()) {
            result.error = "line " + std::to_string(lineNumber) + ": " + misfit;
            return result;
        }
        ScriptCommand command{lineNumber, words.front(), std::move(args)};
        result.commands.push_back(std::move(command));
    }
    return result;
}

}  // namespace wendrimar
