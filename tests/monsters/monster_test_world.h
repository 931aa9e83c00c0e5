#pragma once

#include <functional>
#include <string>

#include "content/hotel_navigation.h"
#include "content/monster_templates.h"
#include "content/player_template.h"
#include "content/run_manager_template.h"
#include "engine/audio/audio_source.h"
#include "engine/objects/application.h"
#include "engine/objects/game_object.h"
#include "engine/objects/scene_manager.h"
#include "engine/objects/transform.h"
#include "engine/physics/box_collider.h"
#include "gameplay/gameplay_manager.h"
#include "gameplay/player_move_controller.h"
#include "gameplay/room_manager.h"
#include "interaction/magic_wand_power_manager.h"
#include "shared/layers.h"
#include "shared/mobile_rig_btns_refs.h"
#include "support/frames.h"

namespace wendrimar::testing {

inline constexpr double kMonsterFrame = 0.02;  // one fixed step per frame

// A floor with the player standing at the origin, the touch interface with the wand frame, a run
// manager and whatever the test adds, loaded as the "Gameplay" scene.
struct MonsterWorld {
    engine::Application app;
    GameplayManager* manager = nullptr;
    PlayerMoveController* player = nullptr;
    MobileRigBtnsRefs* rig = nullptr;
    MagicWandPowerManager* wand = nullptr;
    engine::GameObject* sprint = nullptr;

    using Extra = std::function<void(MonsterWorld&, engine::Transform* root)>;

    void Load(Extra extra = {}) {
        app.scenes().Register("Gameplay", [this, extra](engine::Application& a) {
            HotelNavigation::Configure(a);
            engine::GameObject& floor = a.CreateGameObject("Floor");
            floor.SetLayer(layers::kGround);
            floor.transform().SetPosition({0.0f, -0.1f, 0.0f});
            floor.AddComponent<engine::BoxCollider>().SetSize({60.0f, 0.2f, 60.0f});

            engine::GameObject& playerObj = BuildPlayer(a, nullptr);
            player = playerObj.GetComponent<PlayerMoveController>();

            engine::GameObject& canvas = a.CreateGameObject("Canvas");
            engine::GameObject& rigObj = a.CreateGameObject("MobileRig", &canvas.transform());
            rig = &rigObj.AddComponent<MobileRigBtnsRefs>();
            sprint = &a.CreateGameObject("SprintBtn", &rigObj.transform());
            rig->_buttonsObjectsList.emplace_back(*sprint);
            wand = &BuildMagicWandFrame(a, &rigObj.transform(), &canvas.transform());
            rig->_cadreThreeMagicWandObj = engine::Ref<engine::GameObject>(wand->gameObject());

            engine::GameObject& root = a.CreateGameObject("Monsters");
            if (extra) extra(*this, &root.transform());

            // Last, as in the hotel: its start follows everything else's.
            engine::GameObject& managerObj = a.CreateGameObject("GameplayManager");
            manager = &managerObj.AddComponent<GameplayManager>();
            RunManagerTemplate::AttachConcerns(*manager);
            manager->_playerMoveController = engine::Ref<PlayerMoveController>(player);
            manager->_mobileRigBtnsRefs = engine::Ref<MobileRigBtnsRefs>(rig);
            if (afterManager) afterManager(*this);
        });
        app.scenes().LoadScene("Gameplay");
        Frames(2);
    }
    std::function<void(MonsterWorld&)> afterManager;

    void Frames(int count) {
        RunFrames(app, count, kMonsterFrame);
    }
    // Runs frames until `seconds` more game time has passed.
    void RunFor(double seconds) {
        RunForGameTime(app, seconds, kMonsterFrame);
    }
    // Runs frames until `done` holds, at most `seconds` of game time; false when it never did.
    bool RunUntil(const std::function<bool()>& done, double seconds) {
        const double end = app.time().time + seconds;
        while (app.time().time < end) {
            if (done()) return true;
            app.RunFrame(kMonsterFrame);
        }
        return done();
    }
    int TraceCount(const std::string& kind, const std::string& fragment) const {
        int count = 0;
        for (const auto& event : app.trace().EventsOfKind(kind))
            if (event.text.find(fragment) != std::string::npos) ++count;
        return count;
    }
    // Game time of the first trace event of that kind whose text holds `fragment`; -1 if none.
    double FirstTraceTime(const std::string& kind, const std::string& fragment) const {
        for (const auto& event : app.trace().EventsOfKind(kind))
            if (event.text.find(fragment) != std::string::npos) return event.time;
        return -1.0;
    }
    bool GameOverStarted() const { return manager != nullptr && manager->GameOverUnderWay(); }
};

// A room manager standing on its own, with one light and the flicker sound, for the lessons and
// monsters that flicker or test "inside the room".
inline RoomManager& LoneRoom(engine::Application& app, engine::Transform* parent, int number) {
    engine::GameObject& go = app.CreateGameObject("Room " + std::to_string(number), parent);
    auto& room = go.AddComponent<RoomManager>();
    room._roomNumber = number;
    auto& sfx = go.AddComponent<engine::AudioSource>();
    sfx.SetPlayOnAwake(false);
    sfx.SetClip({"Light Flicker", 0.4f});
    room._lightFlickerSfxPlayer = engine::Ref<engine::AudioSource>(sfx);
    return room;
}

}  // namespace wendrimar::testing
