/*
 * Stores a text widget's new string and, for a live object, records the change in the
 * application's trace, quoted for the readable line and raw in the event's fields.
 */
#include "engine/widgets/text.h"

#include "engine/objects/application.h"

namespace engine {

namespace {

// The readable trace keeps one event per line, so line breaks and quotes are written escaped.
std::string Quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                out += c;
        }
    }
    return out + "\"";
}

}  // namespace

void Text::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    const GameObject& go = gameObject();
    // The string is already stored by now, so a change made before the object is live or during
    // its destruction is kept but leaves no event.
    if (!go.IsLive() || go.IsDestroying()) return;
    std::string path = go.Path();
    App().trace().Record("text", path + ": " + Quoted(text_), {{"path", path}, {"value", text_}});
}

}  // namespace engine
