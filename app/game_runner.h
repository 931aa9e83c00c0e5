#pragma once

#include <fstream>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/loopback_publisher.h"
#include "app/map_writer.h"
#include "app/play_options.h"
#include "engine/objects/application.h"

namespace wendrimar {


// Owns one application for a headless run: registers the scenes, loads the first one and runs
// frames on the simulated clock, or paced to the wall clock.
class GameRunner {
public:
    // Throws std::runtime_error when no data folder can be named or made, or when the trace or
    // map file cannot be opened for writing (found before the run, not after it), and
    // std::invalid_argument when the cipher key or IV in the environment is not proper hex. Log warnings
    // and errors go to `err`, info lines too when verbose.
    GameRunner(const PlayOptions& options, std::ostream& out, std::ostream& err);
    ~GameRunner();

    engine::Application& app() { return *app_; }
    // Loads the scene a run starts in (applied by the first frame).
    void Boot();
    void RunFrame();
    // Runs until the frame or time limit of the options (or a failed trace write); returns the
    // frames run.
    std::int64_t RunToLimit();
    // Plays a script to its end (or its first failure); the frame and time limits still apply
    // when given. Returns the failure, empty when the script passed.
    std::string RunScript(const std::string& scriptText);
    // Writes the SVG map of the level and the walked path to the file opened at the start.
    bool WriteMap(std::string& error);
    // Ends the run: the game quits (its quit handlers save), and the trace is flushed. False, with
    // the file and the reason, when a line of the trace could not be written, on standard output
    // or to the trace file; the run stops at the first such frame.
    bool Finish(std::string& error);

    // Deletes the saved game: the preferences and the files the game writes.
    void ForgetSavedGame();

    // The longest run the command line may ask for: a year of frames, far past any script.
    static constexpr std::int64_t kMaxFrames = std::int64_t{60} * 60 * 60 * 24 * 365;
    // The frames that many seconds take, or nullopt when that is not from 1 to kMaxFrames.
    static std::optional<std::int64_t> FramesForSeconds(double seconds, double frameSeconds);

private:
    // The frames asked for by --frames or --seconds; none when neither was given.
    std::optional<std::int64_t> FrameLimit() const;
    // The device: platform, and where the remote documents come from (served here, another
    // server, or none: offline).
    void SetUpDevice(std::ostream& err);
    void Quit();
    // Keeps the first failed write of a trace output.
    void NoteOutput(std::ostream& stream, const std::string& name);

    PlayOptions options_;
    std::vector<engine::Vector3> walked_;
    MapWriter map_;
    std::ostream& out_;
    std::ofstream traceFile_;
    std::ofstream mapFile_;
    std::string outputFailure_;
    bool quit_ = false;
    std::unique_ptr<LoopbackPublisher> publisher_;  // outlives the application's requests
    std::unique_ptr<engine::Application> app_;
};

}  // namespace wendrimar
