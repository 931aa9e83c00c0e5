/*
 * Turns script words and stored data into values and text that the checks can compare. What is
 * absent or malformed comes back as nullopt or a null pointer, so the caller words the failure. A
 * JSON lookup returns a pointer into the caller's own tree, which must outlive it.
 */
#include "app/script_runner_support.h"

#include <climits>
#include <cstdlib>

#include "engine/files/number_format.h"
#include "engine/files/preferences.h"
#include "engine/objects/application.h"
#include "gameplay/gameplay_manager.h"

namespace wendrimar::script_support {

std::optional<double> Number(const std::string& text) {
    float value = 0.0f;
    if (!engine::ParseFloat(text, value)) return std::nullopt;
    return value;
}

std::optional<int> CurrentRoom(engine::Application& app) {
    GameplayManager* manager = GameplayManager::Instance(app);
    if (manager == nullptr) return std::nullopt;
    return manager->PlayerLastSavedInRoom();
}

std::optional<std::string> PrefText(const engine::Preferences& prefs, const std::string& key) {
    if (!prefs.HasKey(key)) return std::nullopt;
    const std::string probe = "\x01";
    std::string s = prefs.GetString(key, probe);
    if (s != probe) return s;
    // Two different defaults tell whether an int is stored: a stored 7 reads as 7 both times,
    // while a key without an int gives back INT_MIN and then INT_MIN + 1, so it is read as a
    // float.
    if (prefs.GetInt(key, INT_MIN) == prefs.GetInt(key, INT_MIN + 1))
        return std::to_string(prefs.GetInt(key));
    return engine::FormatFloat(prefs.GetFloat(key));
}

const engine::Json* Member(const engine::Json& root, const std::string& path) {
    const engine::Json* node = &root;
    std::size_t start = 0;
    while (start <= path.size()) {
        auto dot = path.find('.', start);
        std::string part =
            path.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        if (node->is_object()) {
            auto it = node->find(part);
            if (it == node->end()) return nullptr;
            node = &*it;
        } else if (node->is_array()) {
            char* end = nullptr;
            // For doors.2.open the part "2" picks the third element. The end test refuses 2x,
            // which strtoul alone would read as 2.
            unsigned long index = std::strtoul(part.c_str(), &end, 10);
            if (part.empty() || *end != '\0' || index >= node->size()) return nullptr;
            node = &(*node)[index];
        } else {
            return nullptr;
        }
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    return node;
}

std::string MemberText(const engine::Json& value) {
    if (value.is_string()) return value.get<std::string>();
    return engine::DumpJson(value);
}

}  // namespace wendrimar::script_support
