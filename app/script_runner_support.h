#pragma once

#include <optional>
#include <string>

#include "engine/files/json.h"

namespace engine {
class Application;
class Preferences;
}  // namespace engine

namespace wendrimar::script_support {

// How long a wait waits when its line names no timeout, in real seconds.
inline constexpr double kDefaultTimeout = 30.0;

// A finite number in the invariant format; none for anything else.
std::optional<double> Number(const std::string& text);

// The room the run manager last heard of; none outside a run.
std::optional<int> CurrentRoom(engine::Application& app);

// What a preference holds, as text, whatever its type; none when it is not set.
std::optional<std::string> PrefText(const engine::Preferences& prefs, const std::string& key);

// A member of a JSON document by a dotted path ("rooms.0", "checkpointRoom"); null when absent.
const engine::Json* Member(const engine::Json& root, const std::string& path);

// A string member as it stands, anything else as JSON text.
std::string MemberText(const engine::Json& value);

}  // namespace wendrimar::script_support
