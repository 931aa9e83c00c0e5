#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/widgets/screen.h"

namespace wendrimar {

// What `wendrimar play` was asked to do.
struct PlayOptions {
    std::optional<std::string> dataDir;  // none: the environment or the XDG data folder
    std::uint64_t seed = 1;
    std::optional<std::int64_t> frames;
    std::optional<double> seconds;
    bool realtime = false;
    double frameSeconds = 1.0 / 60.0;
    std::string traceFile;          // JSON lines, when set
    bool quiet = false;             // no readable trace on standard output (warnings still print)
    bool verbose = false;           // also print the log's info lines on standard error
    std::string scriptFile;         // play this script; the run ends with it
    std::string mapFile;            // write an SVG map of the scene and the walk at the end
    bool fresh = false;             // forget the saved game before starting
    bool demo = false;
    std::vector<std::string> serve;  // publish these folders on 127.0.0.1 (first match wins)
    std::string remote;              // or fetch the remote documents from this origin
    std::string platform = "android";  // or "ios"              // play the bundled demo (or its continuation, after a save)
    std::string scene = "Consent";  // the registered scene the run starts in
    std::optional<engine::ScreenSize> screen;  // the device's size, when not the default
    std::optional<int> fromCheckpoint;  // start as a player continuing at this checkpoint room
};

}  // namespace wendrimar
