#include "app/game_runner.h"

#include <chrono>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <ostream>
#include <stdexcept>
#include <thread>

#include "app/map_writer.h"
#include "app/script_parser.h"
#include "app/script_runner.h"
#include "app/terminal_text.h"
#include "content/scene_catalog.h"
#include "engine/diagnostics/debug_draw.h"
#include "engine/diagnostics/log.h"
#include "engine/files/data_folder.h"
#include "engine/files/file_store.h"
#include "engine/files/preferences.h"
#include "engine/files/whole_number.h"
#include "engine/navigation/navigation_system.h"
#include "engine/objects/application_settings.h"
#include "engine/objects/context.h"
#include "engine/objects/scene_manager.h"
#include "engine/physics/physics_world.h"
#include "engine/time/post_queue.h"
#include "engine/web/web_client.h"
#include "engine/widgets/screen.h"
#include "startup/remote_origin.h"
#include "startup/text_cipher_settings.h"

namespace wendrimar {

namespace {
// Names the data folder and its environment variable (WENDRIMAR_DATA_DIR).
constexpr const char* kDataFolderAppName = "wendrimar";
}  // namespace

namespace {

// Opens an output file the run will write, so that a bad path fails at once with its reason.
void OpenOutput(std::ofstream& stream, const std::string& file, const char* what) {
    errno = 0;
    stream.open(file, std::ios::out | std::ios::trunc);
    if (!stream)
        throw std::runtime_error(std::string("cannot write the ") + what + " to " + file + ": " +
                                 (errno ? std::strerror(errno) : "open failed"));
}

}  // namespace

GameRunner::GameRunner(const PlayOptions& options, std::ostream& out, std::ostream& err)
    : options_(options), out_(out) {
    // An empty folder name is a slip (an unset shell variable), not a wish for the default
    // folder: with --fresh it would erase the player's own save.
    if (options_.dataDir && options_.dataDir->empty())
        throw std::runtime_error("--data-dir is empty: name a folder, or leave the option out for "
                                 "the default one");
    if (!options_.traceFile.empty()) OpenOutput(traceFile_, options_.traceFile, "trace");
    if (!options_.mapFile.empty()) OpenOutput(mapFile_, options_.mapFile, "map");
    engine::ApplicationOptions appOptions;
    appOptions.seed = options.seed;
    appOptions.logSink = [&err, verbose = options.verbose](engine::LogLevel level,
                                                           std::string_view text) {
        if (level == engine::LogLevel::Info && !verbose) return;
        err << "wendrimar: " << engine::ToString(level) << ": " << EscapeForTerminal(text) << '\n';
    };
    engine::Log bootLog;
    auto folder =
        engine::DataFolder(bootLog, kDataFolderAppName).Resolve(options.dataDir.value_or(""));
    if (!folder)
        throw std::runtime_error(bootLog.Lines().empty() ? "no data folder"
                                                         : bootLog.Lines().back().text);
    appOptions.dataFolder = *folder;
    app_ = std::make_unique<engine::Application>(appOptions);
    // Saves go to disk off the frame, as on a device.
    app_->files().SetWritesInBackground(true);
    // The same key and IV as `wendrimar encrypt` and `decrypt`, so that a text made with an
    // override is one the game can read.
    app_->context().Get<TextCipherSettings>() = TextCipherSettings::FromEnvironment();
    app_->trace().SetKeepEvents(false);
    // Trace texts carry what remote documents and scripts say; on the terminal their control
    // bytes (a title change, a colour, a NUL) are shown, not obeyed. The JSON lines keep the
    // exact text, escaped as JSON escapes it.
    if (!options_.quiet)
        app_->trace().AddSink([this](const engine::Trace::Event& e) {
            errno = 0;
            out_ << EscapeForTerminal(engine::Trace::FormatReadable(e)) << '\n';
            NoteOutput(out_, "standard output");
        });
    if (traceFile_.is_open()) {
        app_->trace().AddSink([this](const engine::Trace::Event& e) {
            errno = 0;
            traceFile_ << engine::Trace::FormatJson(e) << '\n';
            NoteOutput(traceFile_, options_.traceFile);
        });
    }
    SceneCatalog::RegisterAll(*app_);
    SetUpDevice(err);
    if (options_.screen) engine::Screen(*app_).SetNativeSize(*options_.screen);
    // The map draws what debug drawing records: the casts the game makes while it plays.
    if (!options_.mapFile.empty()) {
        app_->debugDraw().SetEnabled(true);
        app_->physics().SetDrawCasts(true);
    }
    if (options_.fresh) ForgetSavedGame();
}

void GameRunner::SetUpDevice(std::ostream& err) {
    if (options_.platform == "ios") app_->settings().SetPlatform(engine::RuntimePlatform::IPhonePlayer);
    // On the simulated clock every reply lands in the frame after its request, however long the
    // machine took; paced to the wall clock, replies land when they come.
    app_->web().settings().waitForReplies = !options_.realtime;
    app_->posted().SetWaitForDue(!options_.realtime);
    if (!options_.serve.empty()) {
        std::vector<std::filesystem::path> folders(options_.serve.begin(), options_.serve.end());
        publisher_ = std::make_unique<LoopbackPublisher>(folders, err);
        RemoteOrigin::Use(*app_, publisher_->Origin());
        app_->trace().Record("net", "serving the remote documents at " + publisher_->Origin());
        return;
    }
    if (!options_.remote.empty()) {
        std::string origin = options_.remote;
        while (!origin.empty() && origin.back() == '/') origin.pop_back();
        RemoteOrigin::Use(*app_, origin);
        return;
    }
    // Nothing to fetch from: the device is offline, as a phone in flight mode.
    app_->settings().SetReachable(false);
}

void GameRunner::ForgetSavedGame() {
    app_->prefs().DeleteAll();
    for (const char* file : SceneCatalog::SavedFiles())
        if (app_->files().Exists(file)) app_->files().Delete(file);
    for (const char* folder : SceneCatalog::SavedFolders())
        for (const std::string& file : app_->files().FilesIn(folder)) app_->files().Delete(file);
}

GameRunner::~GameRunner() {
    Quit();
    app_.reset();
}

void GameRunner::Quit() {
    if (quit_) return;
    quit_ = true;
    app_->Quit();
}

// Called right after a write, while errno still holds the reason of a failed one.
void GameRunner::NoteOutput(std::ostream& stream, const std::string& name) {
    if (stream || !outputFailure_.empty()) return;
    outputFailure_ = "cannot write the trace to " + name + ": " +
                     (errno ? std::strerror(errno) : "write failed");
}

bool GameRunner::Finish(std::string& error) {
    Quit();
    errno = 0;
    out_.flush();
    NoteOutput(out_, "standard output");
    if (traceFile_.is_open()) {
        errno = 0;
        traceFile_.flush();
        NoteOutput(traceFile_, options_.traceFile);
    }
    error = outputFailure_;
    return error.empty();
}

// A run starts in the first scene, as on a device, unless asked for another.
void GameRunner::Boot() {
    if (app_->scenes().BuildIndexOf(options_.scene) < 0)
        throw std::runtime_error("there is no scene \"" + options_.scene + "\"; the scenes are " +
                                 SceneCatalog::SceneNames());
    app_->scenes().LoadScene(options_.scene);
}

void GameRunner::RunFrame() {
    auto start = std::chrono::steady_clock::now();
    app_->RunFrame(options_.frameSeconds);
    // Twice a second is often enough to catch every room before it is streamed out.
    constexpr std::int64_t kCaptureEvery = 30;
    if (!options_.mapFile.empty() && app_->time().frameCount % kCaptureEvery == 0) map_.Capture(*app_);
    if (options_.realtime)
        std::this_thread::sleep_until(start + std::chrono::duration<double>(options_.frameSeconds));
}

std::optional<std::int64_t> GameRunner::FramesForSeconds(double seconds, double frameSeconds) {
    std::optional<std::int64_t> frames = engine::ToWhole<std::int64_t>(std::round(seconds / frameSeconds));
    if (!frames || *frames < 1 || *frames > kMaxFrames) return std::nullopt;
    return frames;
}

std::optional<std::int64_t> GameRunner::FrameLimit() const {
    if (options_.seconds) return FramesForSeconds(*options_.seconds, options_.frameSeconds);
    return options_.frames;
}

std::string GameRunner::RunScript(const std::string& scriptText) {
    ScriptParser::Result parsed = ScriptParser::Parse(scriptText);
    if (!parsed.ok()) return "script " + parsed.error;
    ScriptRunner runner(*app_, std::move(parsed.commands));
    runner.FollowNavigationMesh();
    const std::string failure = runner.Play([this] { RunFrame(); }, FrameLimit());
    walked_ = runner.walkedPath();
    return failure;
}

bool GameRunner::WriteMap(std::string& error) {
    errno = 0;
    mapFile_ << map_.Render(*app_, walked_);
    mapFile_.flush();
    if (mapFile_) return true;
    error = "cannot write the map to " + options_.mapFile + ": " +
            (errno ? std::strerror(errno) : "write failed");
    return false;
}

std::int64_t GameRunner::RunToLimit() {
    constexpr std::int64_t kDefaultFrames = 600;  // ten seconds at 60 frames a second
    const std::int64_t limit = FrameLimit().value_or(kDefaultFrames);
    std::int64_t frames = 0;
    for (; frames < limit && outputFailure_.empty(); ++frames) RunFrame();
    return frames;
}

}  // namespace wendrimar
