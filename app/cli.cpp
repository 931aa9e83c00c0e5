#include "app/cli.h"

#include <CLI/CLI.hpp>
#include <ostream>

#include "app/game_runner.h"

namespace wendrimar {

namespace {
int Play(const PlayOptions& options, std::ostream& out) {
    GameRunner runner(options, out);
    runner.Boot();
    runner.RunToLimit();
    return 0;
}
}  // namespace

int RunCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
    CLI::App cli{"Wendrimar: a first-person horror escape through one hundred hotel rooms, "
                 "played headless from a script.",
                 "wendrimar"};
    cli.set_version_flag("--version", std::string("wendrimar ") + WENDRIMAR_VERSION);
    cli.require_subcommand(1);

    PlayOptions play;
    CLI::App* playCmd = cli.add_subcommand("play", "Run the game from its first scene");
    playCmd->add_option("--data-dir", play.dataDir,
                        "Folder for preferences and saved files (default: $WENDRIMAR_DATA_DIR, "
                        "else the XDG data folder)");
    playCmd->add_option("--seed", play.seed, "Seed of the random generator")->capture_default_str();
    auto* framesOpt = playCmd->add_option("--frames", play.frames, "Number of frames to run")
                          ->check(CLI::PositiveNumber);
    auto* secondsOpt = playCmd->add_option("--seconds", play.seconds, "Seconds of game to run")
                           ->check(CLI::PositiveNumber);
    framesOpt->excludes(secondsOpt);
    playCmd->add_flag("--realtime", play.realtime, "Pace frames to the wall clock");
    playCmd->add_option("--trace", play.traceFile, "Also write the trace as JSON lines to FILE");
    playCmd->add_flag("--quiet", play.quiet, "Print no readable trace");

    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return cli.exit(e, out, err);
    }
    if (playCmd->parsed()) return Play(play, out);
    return 0;
}

}  // namespace wendrimar
