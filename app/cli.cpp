#include "app/cli.h"

#include <CLI/CLI.hpp>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <ostream>

#include "app/cipher_command.h"
#include "app/game_runner.h"
#include "app/terminal_text.h"
#include "content/checkpoint_start.h"
#include "content/scene_catalog.h"
#include "engine/files/file_store.h"
#include "gameplay/progress_save_data.h"
#include "startup/text_cipher_settings.h"

namespace wendrimar {

namespace {
// A script is a regular file of a script's size, like the files of the data folder: a device
// (/dev/zero), a FIFO or a folder would read for ever, block or fail later with less to say.
// A link is followed, since the user named it.
std::optional<std::string> ReadScriptFile(const std::string& path, std::string& error) {
    constexpr std::size_t kLimit = engine::FileStore::kDefaultReadLimit;
    // Non-blocking, so that a FIFO is refused here instead of waiting for a writer.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        error = std::strerror(errno);
        return std::nullopt;
    }
    auto give_up = [&](std::string why) -> std::optional<std::string> {
        ::close(fd);
        error = std::move(why);
        return std::nullopt;
    };
    struct stat info {};
    if (::fstat(fd, &info) != 0) return give_up(std::strerror(errno));
    if (!S_ISREG(info.st_mode)) return give_up("not a regular file");
    const std::string tooLarge = "larger than " + std::to_string(kLimit) + " bytes";
    if (static_cast<std::uint64_t>(info.st_size) > kLimit) return give_up(tooLarge);
    std::string text;
    char buffer[16384];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got == 0) break;
        if (got < 0) {
            if (errno == EINTR) continue;
            return give_up(std::strerror(errno));
        }
        // The file may grow while it is read.
        if (text.size() + static_cast<std::size_t>(got) > kLimit) return give_up(tooLarge);
        text.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    return text;
}

// CLI11 reads "inf" and "nan" as numbers; a run of infinite length is no run.
CLI::Validator FiniteNumber() {
    return CLI::Validator(
        [](std::string& text) -> std::string {
            double value = 0.0;
            auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
            if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
                return "a finite number is needed, not \"" + text + "\"";
            return {};
        },
        "FINITE");
}

// The run is over and its trace flushed: the game closes as the teardown closes it (its objects'
// last calls, whose trace lines still print, its pending writes, its preference store), the
// streams are flushed, and the process ends without releasing the memory object by object.
[[noreturn]] void ExitWhenWritten(GameRunner& runner, std::ostream& out, std::ostream& err, int code) {
    runner.Close();
    out.flush();
    err.flush();
    std::fflush(nullptr);
    std::_Exit(code);
}

int Play(const PlayOptions& options, RunEnd end, std::ostream& out, std::ostream& err) {
    // A length that rounds to no frame (1e-9) or past any count (1e300) would run nothing or
    // wrap round; neither is what was asked for.
    if (options.seconds && !GameRunner::FramesForSeconds(*options.seconds, options.frameSeconds)) {
        err << "wendrimar play: --seconds " << *options.seconds << " is not from one frame ("
            << options.frameSeconds << " s) to " << GameRunner::kMaxFrames << " frames\n";
        return 1;
    }
    std::optional<std::string> script;
    if (!options.scriptFile.empty()) {
        std::string error;
        script = ReadScriptFile(options.scriptFile, error);
        if (!script) {
            err << "wendrimar play: cannot read script " << EscapeForTerminal(options.scriptFile)
                << ": " << error << '\n';
            return 1;
        }
    }
    try {
        // The demo needs no network: it serves the sample documents itself.
        PlayOptions effective = options;
        if (effective.demo && effective.serve.empty() && effective.remote.empty())
            effective.serve = {std::string(WENDRIMAR_SOURCE_DIR) + "/content/remote"};
        GameRunner runner(effective, out, err);
        if (options.demo) {
            // A saved game continues at its checkpoint. Anything else (no file, a damaged one,
            // a run stopped before the checkpoint) starts the walk over from room 1.
            std::optional<ProgressSaveData> saved =
                ProgressSaveData::Load(runner.app(), SceneCatalog::SavedFiles().front());
            bool atCheckpoint = saved && saved->checkpointRoom != 0;
            if (!atCheckpoint) runner.ForgetSavedGame();
            std::string file = std::string(WENDRIMAR_SOURCE_DIR) + "/content/scripts/" +
                               (atCheckpoint ? "continue.play" : "demo.play");
            std::string error;
            script = ReadScriptFile(file, error);
            if (!script) {
                err << "wendrimar play: cannot read the demo script " << file << ": " << error
                    << '\n';
                return 1;
            }
        }
        if (options.fromCheckpoint) {
            // Written before the scene starts, so the run restores from it like any saved game.
            std::string error;
            if (!CheckpointStart::Write(runner.app(), *options.fromCheckpoint, error)) {
                err << "wendrimar play: --from-checkpoint: " << error << '\n';
                return 1;
            }
        }
        runner.Boot();
        std::string failure;
        if (script)
            failure = runner.RunScript(*script);
        else
            runner.RunToLimit();
        std::string error;
        if (!options.mapFile.empty() && !runner.WriteMap(error)) {
            err << "wendrimar play: " << error << '\n';
            return 1;
        }
        if (!runner.Finish(error)) {
            err << "wendrimar play: " << error << '\n';
            return 1;
        }
        int code = 0;
        if (!failure.empty()) {
            err << "wendrimar play: " << EscapeForTerminal(failure) << '\n';
            code = 2;
        }
        if (end == RunEnd::ExitWhenWritten) ExitWhenWritten(runner, out, err, code);
        return code;
    } catch (const std::exception& e) {
        err << "wendrimar play: " << e.what() << '\n';
        return 1;
    }
    return 0;
}

// The key and IV come from WENDRIMAR_TEXT_KEY / WENDRIMAR_TEXT_IV when set.
int Cipher(bool encrypt, const std::string& text, std::ostream& out, std::ostream& err) {
    TextCipherSettings settings;
    try {
        settings = TextCipherSettings::FromEnvironment();
    } catch (const std::exception& e) {
        err << "wendrimar " << (encrypt ? "encrypt" : "decrypt") << ": " << e.what() << '\n';
        return kCipherCommandBadInput;
    }
    return encrypt ? RunEncryptCommand(text, settings, out, err)
                   : RunDecryptCommand(text, settings, out, err);
}

// A path given as `--data-dir= --fresh` takes the next option for its value; a path that starts
// with '-' is refused, so no folder or file named after an option is made or erased.
CLI::Validator NoOptionAsPath() {
    return CLI::Validator(
        [](const std::string& path) {
            return !path.empty() && path.front() == '-'
                       ? "\"" + path + "\" looks like an option, not a path (a name that starts "
                                        "with - is written ./" + path + ")"
                       : std::string();
        },
        "PATH");
}

}  // namespace

int RunCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& err,
                   RunEnd end) {
    CLI::App cli{"Wendrimar: a first-person horror escape through one hundred hotel rooms, "
                 "played headless from a script.",
                 "wendrimar"};
    cli.set_version_flag("--version", std::string("wendrimar ") + WENDRIMAR_VERSION);
    cli.require_subcommand(1);

    PlayOptions play;
    std::string dataDir;
    CLI::App* playCmd = cli.add_subcommand(
        "play", "Run the game, starting in the \"" + play.scene +
                    "\" scene unless --scene names another");
    auto* dataDirOpt = playCmd->add_option("--data-dir", dataDir,
                        "Folder for preferences and saved files (default: $WENDRIMAR_DATA_DIR, "
                        "else the XDG data folder)")
                          ->check(NoOptionAsPath());
    playCmd->add_option("--seed", play.seed, "Seed of the random generator")->capture_default_str();
    auto* framesOpt = playCmd->add_option("--frames", play.frames, "Number of frames to run")
                          ->check(CLI::PositiveNumber);
    auto* secondsOpt = playCmd->add_option("--seconds", play.seconds, "Seconds of game to run")
                           ->check(FiniteNumber())
                           ->check(CLI::PositiveNumber);
    framesOpt->excludes(secondsOpt);
    playCmd->add_flag("--realtime", play.realtime, "Pace frames to the wall clock");
    playCmd->add_option("--trace", play.traceFile, "Also write the trace as JSON lines to FILE")
        ->check(NoOptionAsPath());
    playCmd->add_flag("--quiet", play.quiet, "Print no readable trace (warnings still print)");
    playCmd->add_flag("--verbose", play.verbose, "Also print the log's info lines on stderr");
    playCmd->add_option("--script", play.scriptFile,
                        "Play this script; the run ends with it (exit 2 when an expect fails)")
        ->check(NoOptionAsPath());
    playCmd->add_option("--map", play.mapFile,
                        "At the end, draw the scene and the walked path from above as SVG")
        ->check(NoOptionAsPath());
    playCmd->add_flag("--fresh", play.fresh, "Forget the saved game first");
    auto* demoOpt = playCmd->add_flag(
        "--demo", play.demo,
        "Play the bundled demo: rooms 1 to 6, or the continuation at the checkpoint after a save");
    demoOpt->excludes(playCmd->get_option("--script"));
    playCmd->add_option("--scene", play.scene, "Start in this scene (Consent, MainMenu, Gameplay)")
        ->capture_default_str();
    playCmd
        ->add_option_function<std::string>(
            "--screen",
            [&play](const std::string& text) { play.screen = engine::ScreenSize::Parse(text); },
            "The device's screen size in pixels, WIDTHxHEIGHT (default 2400x1080)")
        ->check([](const std::string& text) {
            return engine::ScreenSize::Parse(text)
                       ? std::string()
                       : "\"" + text + "\" is no screen size; give WIDTHxHEIGHT in whole pixels, "
                                        "such as 2400x1080";
        });
    auto* serveOpt =
        playCmd->add_option("--serve", play.serve,
                            "Publish the remote documents of DIR on 127.0.0.1 and fetch them there "
                            "(repeatable: the first folder that has a file wins)")
            ->check(CLI::ExistingDirectory);
    playCmd->add_option("--remote", play.remote,
                        "Fetch the remote documents from this http(s) origin (default: offline)")
        ->check([](const std::string& url) {
            const bool web = url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
            return web && url.find_first_of(" \t\r\n") == std::string::npos
                       ? std::string()
                       : "\"" + url + "\" is no http(s) address";
        })
        ->excludes(serveOpt);
    playCmd->add_option("--platform", play.platform, "The device's platform: android or ios")
        ->check(CLI::IsMember({"android", "ios"}))
        ->capture_default_str();
    playCmd->add_option("--from-checkpoint", play.fromCheckpoint,
                        "Start as a player continuing at checkpoint room N (writes the progress "
                        "file such a run holds)")
        ->excludes(demoOpt);

    std::string cipherText;
    CLI::App* encryptCmd =
        cli.add_subcommand("encrypt", "Encipher TEXT the way the game's hidden texts are stored");
    encryptCmd->add_option("TEXT", cipherText, "Plain UTF-8 text")->required();
    CLI::App* decryptCmd = cli.add_subcommand("decrypt", "Decipher an enciphered TEXT");
    decryptCmd->add_option("TEXT", cipherText, "Base64 cipher text")->required();

    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return cli.exit(e, out, err);
    }
    if (dataDirOpt->count() > 0) play.dataDir = dataDir;
    if (playCmd->parsed()) return Play(play, end, out, err);
    if (encryptCmd->parsed()) return Cipher(true, cipherText, out, err);
    if (decryptCmd->parsed()) return Cipher(false, cipherText, out, err);
    return 0;
}

}  // namespace wendrimar
