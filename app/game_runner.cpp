#include "app/game_runner.h"

#include <chrono>
#include <ostream>
#include <stdexcept>
#include <thread>

#include "content/scene_catalog.h"
#include "engine/data_folder.h"
#include "engine/log.h"

namespace wendrimar {

GameRunner::GameRunner(const PlayOptions& options, std::ostream& out)
    : options_(options), out_(out) {
    engine::ApplicationOptions appOptions;
    appOptions.seed = options.seed;
    engine::Log bootLog;
    auto folder = engine::DataFolder(bootLog).Resolve(options.dataDir);
    if (!folder)
        throw std::runtime_error(bootLog.Lines().empty() ? "no data folder"
                                                         : bootLog.Lines().back().text);
    appOptions.dataFolder = *folder;
    app_ = std::make_unique<engine::Application>(appOptions);
    app_->trace().SetKeepEvents(false);
    if (!options_.quiet)
        app_->trace().AddSink(
            [this](const engine::Trace::Event& e) { out_ << engine::Trace::FormatReadable(e) << '\n'; });
    if (!options_.traceFile.empty()) {
        traceFile_.open(options_.traceFile, std::ios::out | std::ios::trunc);
        app_->trace().AddSink(
            [this](const engine::Trace::Event& e) { traceFile_ << engine::Trace::FormatJson(e) << '\n'; });
    }
    SceneCatalog::RegisterAll(*app_);
}

GameRunner::~GameRunner() {
    app_->Quit();
    app_.reset();
}

void GameRunner::Boot() { app_->scenes().LoadScene(0); }

void GameRunner::RunFrame() {
    if (!options_.realtime) {
        app_->RunFrame(options_.frameSeconds);
        return;
    }
    auto start = std::chrono::steady_clock::now();
    app_->RunFrame(options_.frameSeconds);
    std::this_thread::sleep_until(start + std::chrono::duration<double>(options_.frameSeconds));
}

std::int64_t GameRunner::RunToLimit() {
    std::int64_t limit = options_.frames.value_or(0);
    if (options_.seconds) limit = static_cast<std::int64_t>(*options_.seconds / options_.frameSeconds + 0.5);
    if (!options_.frames && !options_.seconds) limit = 600;
    for (std::int64_t i = 0; i < limit; ++i) RunFrame();
    return limit;
}

}  // namespace wendrimar
