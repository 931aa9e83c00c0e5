#pragma once

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "content/consent_scene.h"
#include "content/start_up_systems.h"
#include "engine/objects/application.h"
#include "engine/objects/application_settings.h"
#include "engine/objects/scene_manager.h"
#include "engine/web/web_client.h"
#include "support/frames.h"

namespace wendrimar::testing {

// The first scene and a menu stand-in (the start-up systems alone) at build index 1, with a
// transport that answers by address path from a table (anything else is a 404) and records every
// address asked for. The origin is the game's default one; nothing leaves the process.
class RemoteTestWorld {
public:
    static constexpr const char* kOrigin = "https://publish.tolvessa.example";

    RemoteTestWorld() {
        app.settings().SetIdentifier("com.example.wendrimar");
        app.scenes().Register("Consent", [](engine::Application& a) { ConsentScene::Build(a); });
        app.scenes().Register("Menu", [](engine::Application& a) { StartUpSystems::AddTo(a); });
        app.web().SetTransport([this](const engine::WebCall& call) {
            std::lock_guard<std::mutex> hold(lock);
            asked.push_back(call.url);
            const std::string path = call.url.substr(std::string(kOrigin).size());
            auto it = replies.find(path);
            if (it == replies.end())
                return engine::WebResult{engine::WebResult::Outcome::HttpError, 404, "", "",
                                         nullptr};
            return engine::WebResult{engine::WebResult::Outcome::Success, 200, it->second, "",
                                     nullptr};
        });
    }

    void Serve(const std::string& path, const std::string& body) {
        std::lock_guard<std::mutex> hold(lock);
        replies[path] = body;
    }
    std::vector<std::string> Asked() {
        std::lock_guard<std::mutex> hold(lock);
        return asked;
    }
    bool WasAsked(const std::string& path) {
        for (const std::string& url : Asked())
            if (url == kOrigin + path) return true;
        return false;
    }
    void Boot() {
        app.scenes().LoadScene("Consent");
        app.RunFrame(0.0);
    }
    void Run(double seconds, double dt = 0.1) {
        RunForRealTime(app, seconds, dt);
    }

    engine::Application app;

private:
    std::mutex lock;
    std::map<std::string, std::string> replies;
    std::vector<std::string> asked;
};

}  // namespace wendrimar::testing
