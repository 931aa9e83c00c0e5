/*
 * Plays a script against a `GameRunner` whose documents come from a local HTTP server. The handler
 * answers from the sample folder, `RunScript` drives the booted game, and an empty failure string
 * means the script held.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "app/game_runner.h"
#include "app/play_options.h"
#include "engine/temp_folder.h"
#include "engine/test_http_server.h"

namespace wendrimar {
namespace {

// `--remote URL` fetches the same documents from another server: here a plain HTTP server that
// serves the sample folder, standing in for the maker's publishing host.
TEST(RemoteOptionTest, ARunFetchesTheSampleDocumentsFromTheNamedServer) {
    engine::testing::TestHttpServer server;
    const std::string root = std::string(WENDRIMAR_SOURCE_DIR) + "/content/remote";
    // The lambda keeps its own copy of `root`: `server` is declared first, so it is destroyed
    // after the local string.
    server.server().Get(".*", [root](const httplib::Request& req, httplib::Response& res) {
        std::string path = req.path;
        // A request for "/" is answered from "/index.json", because a folder has no bytes of its
        // own to send.
        if (path.back() == '/') path += "index.json";
        std::ifstream in(root + path, std::ios::binary);
        if (!in || path.find("..") != std::string::npos) {
            res.status = 404;
            return;
        }
        std::ostringstream body;
        body << in.rdbuf();
        res.set_content(body.str(), "application/json");
    });
    // The handler is registered before the start, so no request can arrive ahead of it.
    server.Start();
    engine::testing::TempFolder data;
    PlayOptions options;
    options.dataDir = data.path().string();
    options.quiet = true;
    options.remote = server.Url("/");
    std::ostringstream out;
    std::ostringstream err;
    GameRunner runner(options, out, err);
    runner.Boot();
    const std::string failure = runner.RunScript(
        "wait-scene MainMenu 5\n"
        "wait-frames 1\n"
        "expect event App_Started\n"
        "wait 1.5\n"
        "expect file gfed00hyr478gtrdf.json specialGameMetaData.showIntroVideoAtStart true\n"
        "expect pref PlayerPrefLastDawiilaCode DE\n");
    EXPECT_EQ(failure, "") << err.str();
}

}  // namespace
}  // namespace wendrimar
