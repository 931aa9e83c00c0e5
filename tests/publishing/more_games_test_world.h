#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "content/audio_manager_template.h"
#include "content/more_games_menu.h"
#include "engine/files/file_store.h"
#include "engine/media/picture_encoder.h"
#include "engine/objects/application.h"
#include "engine/objects/game_object.h"
#include "engine/objects/scene_manager.h"
#include "engine/web/web_client.h"
#include "engine/widgets/canvas.h"
#include "publishing/more_g_manager_meta_data.h"
#include "support/frames.h"

namespace wendrimar::testing {

// An application whose web answers come from a table by address path (anything else is a 404),
// recording every address asked for, with helpers for the more-games documents and pictures.
// The origin is the game's default one; nothing leaves the process.
class MoreGamesTestWorld {
public:
    static constexpr const char* kOrigin = "https://publish.tolvessa.example";
    static constexpr const char* kListPath = "/MoreGames/Android-MoreGames.json";

    MoreGamesTestWorld() {
        app.web().SetTransport([this](const engine::WebCall& call) {
            std::lock_guard<std::mutex> hold(lock_);
            asked_.push_back(call.url);
            const std::string origin = kOrigin;
            const std::string path =
                call.url.rfind(origin, 0) == 0 ? call.url.substr(origin.size()) : call.url;
            auto it = replies_.find(path);
            if (it == replies_.end())
                return engine::WebResult{engine::WebResult::Outcome::HttpError, 404, "", "",
                                         nullptr};
            const auto outcome = it->second.status / 100 == 2
                                     ? engine::WebResult::Outcome::Success
                                     : engine::WebResult::Outcome::HttpError;
            return engine::WebResult{outcome, it->second.status, it->second.body, "", nullptr};
        });
    }

    void Serve(const std::string& path, const std::string& body, long status = 200) {
        std::lock_guard<std::mutex> hold(lock_);
        replies_[path] = {status, body};
    }
    void Unserve(const std::string& path) {
        std::lock_guard<std::mutex> hold(lock_);
        replies_.erase(path);
    }
    // A small PNG of one colour.
    static std::string Picture(std::uint8_t shade, int width = 4, int height = 3) {
        engine::Sprite sprite;
        sprite.width = width;
        sprite.height = height;
        sprite.rgba.assign(static_cast<std::size_t>(width * height * 4), shade);
        const std::vector<std::uint8_t> png = engine::PictureEncoder::EncodePng(sprite);
        return std::string(png.begin(), png.end());
    }
    void ServePicture(const std::string& path, std::uint8_t shade = 90) {
        Serve(path, Picture(shade));
    }
    int TimesAsked(const std::string& path) {
        std::lock_guard<std::mutex> hold(lock_);
        int n = 0;
        for (const std::string& url : asked_)
            if (url == kOrigin + path) ++n;
        return n;
    }
    int Requests() {
        std::lock_guard<std::mutex> hold(lock_);
        return static_cast<int>(asked_.size());
    }

    // One list entry as the document writes it.
    static std::string Entry(const std::string& name, bool promoted, const std::string& picture,
                             const std::string& link = "market://details?id=com.example.other") {
        return std::string("{\"gameIdentifier\": \"") + name +
               "\", \"gameState\": " + (promoted ? "true" : "false") + ", \"textureFullName\": \"" +
               name + "\", \"advertisingImageLink\": \"" + picture + "\", \"destinationLink\": \"" +
               link + "\"}";
    }
    static std::string List(const std::vector<std::string>& entries) {
        std::string out = "{\"allData\": [";
        for (std::size_t i = 0; i < entries.size(); ++i) out += (i ? ", " : "") + entries[i];
        return out + "]}";
    }
    static MoreGManagerMetaData SectionOn(const char* listName = "Android-MoreGames.json") {
        MoreGManagerMetaData section;
        section.PromoteMoreGIsON = true;
        section.MoreGJsonFileName = listName;
        return section;
    }

    // A menu stand-in built as a scene, from the menu's own factories: the interface sounds, the
    // two managers, and under "Canvas/Menu" the button and the promotion widget, the panel on
    // "Canvas". `before` runs at the end of the build, before any Awake. Returns once every
    // component of the scene has started.
    void BuildMenu(std::function<void(engine::Application&)> before = {}) {
        app.scenes().Register("Menu", [before](engine::Application& a) {
            AudioManagerTemplate::Build(a);
            MoreGamesMenu::AddManagers(a);
            engine::GameObject& canvas = a.CreateGameObject("Canvas");
            canvas.AddComponent<engine::Canvas>();
            engine::GameObject& menu = a.CreateGameObject("Menu", &canvas.transform());
            MoreGamesMenu::AddWidgets(a, &canvas.transform(), &menu.transform());
            if (before) before(a);
        });
        app.scenes().LoadScene("Menu");
        app.RunFrame(0.05);  // built at the end of this frame
        app.RunFrame(0.05);  // started
    }

    void Run(double seconds, double dt = 0.05) {
        RunForRealTime(app, seconds, dt);
    }
    double Now() const { return app.time().unscaledTime; }

    engine::Application app;

private:
    struct Reply {
        long status = 200;
        std::string body;
    };
    std::mutex lock_;
    std::map<std::string, Reply> replies_;
    std::vector<std::string> asked_;
};

}  // namespace wendrimar::testing
