#pragma once

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <sstream>
#include <string>
#include <vector>

#include "app/game_runner.h"
#include "app/play_options.h"
#include "app/script_parser.h"
#include "app/script_runner.h"
#include "content/checkpoint_start.h"
#include "engine/objects/application.h"
#include "engine/objects/game_object.h"
#include "engine/objects/ref.h"
#include "engine/objects/scene_manager.h"
#include "engine/objects/transform.h"
#include "gameplay/gameplay_manager.h"

namespace wendrimar::bench {

// One frame of the game as `wendrimar play` runs it, timed on the wall clock.
struct TimedFrame {
    double us = 0.0;
    bool playerMoved = false;  // the player's body is somewhere else after the frame
    std::string where;         // the room, or the scene outside the hotel, once the frame has run
};

// A whole run: every frame, and the simulated and wall seconds of the frame loop.
struct TimedRun {
    std::vector<TimedFrame> frames;
    double simulatedSeconds = 0.0;
    double wallSeconds = 0.0;
    std::string failure;  // empty when the script passed
};

// A run as CI plays its scripts: quiet, the saved game in `dataDir` forgotten first, on the
// sample remote documents served here.
inline PlayOptions SampleRun(const std::string& dataDir) {
    PlayOptions options;
    options.quiet = true;
    options.fresh = true;
    options.dataDir = dataDir;
    options.serve = {std::string(WENDRIMAR_SOURCE_DIR) + "/content/remote"};
    return options;
}

inline double Percentile(std::vector<double> values, double fraction) {
    if (values.empty()) return 0.0;
    const auto index =
        static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1) + 0.5);
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(index), values.end());
    return values[index];
}

// The frame times of a run in microseconds, all of them or only those where the player moved.
inline std::vector<double> FrameTimes(const std::vector<TimedFrame>& frames, bool movingOnly) {
    std::vector<double> times;
    for (const TimedFrame& f : frames)
        if (!movingOnly || f.playerMoved) times.push_back(f.us);
    return times;
}

inline std::string WhereIn(engine::Application& app) {
    const GameplayManager* run = GameplayManager::Instance(app);
    if (run != nullptr && run->PlayerLastSavedInRoom() > 0)
        return "room " + std::to_string(run->PlayerLastSavedInRoom());
    return "scene \"" + app.scenes().GetActiveScene().name + "\"";
}

// Plays `script` in the real game: the program's runner from the scene the options name (the
// first scene by default), with the service threads, the web worker and the background writes
// a player's run keeps alive, continuing at the options' checkpoint when they name one. The
// script driver's own work between frames is not timed.
inline TimedRun PlayTimed(const PlayOptions& options, const std::string& script) {
    using Clock = std::chrono::steady_clock;
    TimedRun run;
    std::ostringstream sink;
    GameRunner game(options, sink, sink);
    engine::Application& app = game.app();
    ScriptParser::Result parsed = ScriptParser::Parse(script);
    if (!parsed.ok()) {
        run.failure = "the script does not parse: " + parsed.error;
        return run;
    }
    if (options.fromCheckpoint && !CheckpointStart::Write(app, *options.fromCheckpoint, run.failure))
        return run;
    ScriptRunner runner(app, std::move(parsed.commands));
    runner.FollowNavigationMesh();
    game.Boot();
    engine::Ref<engine::GameObject> player;
    const auto loopStart = Clock::now();
    run.failure = runner.Play([&] {
        if (!player) player = app.Find("Player");
        const engine::Vector3 before = player ? player->transform().position() : engine::Vector3{};
        const auto start = Clock::now();
        game.RunFrame();
        const double us = std::chrono::duration<double, std::micro>(Clock::now() - start).count();
        const bool moved = player && !(player->transform().position() == before);
        run.frames.push_back({us, moved, WhereIn(app)});
    });
    if (!run.failure.empty()) return run;
    run.wallSeconds = std::chrono::duration<double>(Clock::now() - loopStart).count();
    run.simulatedSeconds = app.time().unscaledTime;
    return run;
}

}  // namespace wendrimar::bench
