// The game-services file in the data folder keeps the achievements the player has and the best
// scores; it can hold anything a hand or another program left there. Whatever it holds, the
// services read it as what it names or as nothing held, and the next unlock writes a file that a
// later run reads back whole, with the new achievement in it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/files/file_store.h"
#include "engine/objects/application.h"
#include "sdk/simulated_game_services.h"

namespace {

// One application for the whole run, its data folder in memory where the system has one, so
// that the writes' flushes cost nothing.
engine::Application& App() {
    static const std::unique_ptr<engine::Application> app = [] {
        std::error_code ec;
        if (std::filesystem::is_directory("/dev/shm", ec)) setenv("TMPDIR", "/dev/shm", 1);
        return std::make_unique<engine::Application>();
    }();
    return *app;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using sdk::SimulatedGameServices;
    engine::Application& app = App();
    app.log().Clear();
    app.trace().Clear();
    {
        std::ofstream file(*app.files().PathOf(SimulatedGameServices::kFileName),
                           std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }

    const std::string added = "FuzzAddedAchievement";
    {
        SimulatedGameServices services(app);
        services.Login({});
        services.UnlockAchievement(added, {});
        services.SubmitScore("FuzzBoard", -1, {});
        if (!services.HasAchievement(added)) std::abort();
    }
    app.log().Clear();
    SimulatedGameServices later(app);
    later.Login({});
    if (!later.HasAchievement(added)) std::abort();
    if (!app.log().Lines().empty()) std::abort();  // what the game wrote reads back whole
    return 0;
}
