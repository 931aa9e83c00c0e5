#include "content/gameplay_scene.h"

#include <string>

#include "content/exit_door_template.h"
#include "content/game_mixer.h"
#include "content/hotel_audio.h"
#include "content/hotel_layout.h"
#include "content/hotel_library.h"
#include "content/hotel_monsters.h"
#include "content/hotel_navigation.h"
#include "content/hotel_pickups.h"
#include "content/hotel_settings.h"
#include "content/hotel_wiring.h"
#include "content/run_manager_template.h"
#include "content/run_player_template.h"
#include "content/services_ads_starter.h"
#include "content/touch_interface_template.h"
#include "engine/audio/audio_source.h"
#include "engine/objects/application.h"
#include "engine/physics/box_collider.h"
#include "engine/scene/light.h"
#include "engine/widgets/canvas.h"
#include "gameplay/gameplay_manager.h"
#include "gameplay/player_move_controller.h"
#include "gameplay/progress_milestone_trigger.h"
#include "gameplay/room_manager.h"
#include "gameplay/run_progress.h"
#include "interaction/rotating_door.h"
#include "shared/layers.h"
#include "shared/mobile_rig_btns_refs.h"
#include "startup/mediation_ads_manager.h"

namespace wendrimar {

namespace {

using engine::Application;
using engine::GameObject;
using engine::Ref;
using engine::Transform;
using engine::Vector3;

constexpr float kH = HotelLayout::kWallHeight;
constexpr float kT = HotelLayout::kWallThickness;

// The floor span runs between the walls' centre lines; the volume stops at their inner faces.
Vector3 RoomVolumeSize(Vector3 span) { return {span.x - kT, kH, span.z - kT}; }

GameObject& Box(Application& app, Transform* parent, const std::string& name, Vector3 center,
                Vector3 size, int layer = layers::kDefault) {
    GameObject& go = app.CreateGameObject(name, parent);
    go.transform().SetPosition(center);
    go.SetLayer(layer);
    go.AddComponent<engine::BoxCollider>().SetSize(size);
    return go;
}

// A wall across the room at v, from u0 to u1, with a doorway centred at `doorU` when asked.
void Wall(Application& app, Transform* parent, const RoomPlacement& room, const std::string& name,
          bool alongU, float fixed, float from, float to, bool doorway, float doorCenter) {
    auto piece = [&](const std::string& part, float a, float b, float y0, float y1) {
        if (b - a < 0.01f) return;
        float mid = (a + b) / 2, len = b - a;
        Vector3 center = alongU ? room.At(mid, (y0 + y1) / 2, fixed) : room.At(fixed, (y0 + y1) / 2, mid);
        // Sizes are in world axes: a wall along u runs along the room's right vector.
        Vector3 along = alongU ? room.right() : room.forward;
        Vector3 size{std::fabs(along.x) * len + std::fabs(along.z) * kT, y1 - y0,
                     std::fabs(along.z) * len + std::fabs(along.x) * kT};
        Box(app, parent, name + part, center, size);
    };
    if (!doorway) {
        piece("", from, to, 0, kH);
        return;
    }
    float half = HotelLayout::kDoorWidth / 2;
    piece(" A", from, doorCenter - half, 0, kH);
    piece(" B", doorCenter + half, to, 0, kH);
    piece(" Lintel", doorCenter - half, doorCenter + half, HotelLayout::kDoorHeight, kH);
}

Ref<RotatingDoor> ExitDoor(Application& app, Transform* roomRoot, const RoomPlacement& room) {
    const bool sideExit = room.plan.exit != ExitSide::Ahead;
    ExitDoorTemplate::Placement at;
    at.forward = sideExit ? (room.plan.exit == ExitSide::Right ? room.right() : -room.right()) : room.forward;
    at.doorwayCenter = room.At(room.exitU(), 0, room.exitV());
    at.doorNumber = room.plan.number + 1;
    at.isHotelExit = room.plan.number == HotelLayout::kRoomCount;
    return Ref<RotatingDoor>(ExitDoorTemplate::Build(app, roomRoot, at));
}

Ref<RoomManager> BuildRoom(Application& app, Transform* hotel, const RoomPlacement& room) {
    const RoomPlan& s = room.plan;
    GameObject& root = app.CreateGameObject("Room " + std::to_string(s.number), hotel);
    Transform* r = &root.transform();
    Vector3 mid = room.At(0, 0, s.depth / 2);
    Vector3 lo = room.min(), hi = room.max();
    Vector3 span{hi.x - lo.x, 0, hi.z - lo.z};
    Box(app, r, "Floor", {mid.x, -0.1f, mid.z}, {span.x + kT, 0.2f, span.z + kT}, layers::kGround);
    Box(app, r, "Ceiling", {mid.x, kH + 0.1f, mid.z}, {span.x + kT, 0.2f, span.z + kT});
    float hw = s.width / 2;
    Wall(app, r, room, "Wall In", true, 0, -hw, hw, s.number > 1, 0);
    Wall(app, r, room, "Wall Far", true, s.depth, -hw, hw, s.exit == ExitSide::Ahead, 0);
    Wall(app, r, room, "Wall Right", false, hw, 0, s.depth, s.exit == ExitSide::Right, room.exitV());
    Wall(app, r, room, "Wall Left", false, -hw, 0, s.depth, s.exit == ExitSide::Left, room.exitV());

    std::vector<Ref<engine::Light>> lights;
    for (float v : {s.depth * 0.3f, s.depth * 0.7f}) {
        GameObject& lamp = app.CreateGameObject("Ceiling Light", r);
        lamp.transform().SetPosition(room.At(0, kH - 0.2f, v));
        lights.emplace_back(lamp.AddComponent<engine::Light>());
    }

    // The room's own object carries its trigger volume and manager, so that switching the
    // room on and off (the streaming) is switching this object. The volume ends at the inner
    // faces of the walls: a player pressed against a closed door is in this room and no other,
    // while one crossing an open doorway (wider than the wall is thick) is in both.
    auto& trigger = root.AddComponent<engine::BoxCollider>();
    trigger.SetIsTrigger(true);
    trigger.SetCenter({mid.x, kH / 2, mid.z});
    trigger.SetSize(RoomVolumeSize(span));
    auto& flicker = root.AddComponent<engine::AudioSource>();
    flicker.SetPlayOnAwake(false);
    auto& manager = root.AddComponent<RoomManager>();
    manager._roomNumber = s.number;
    manager._allRoomRealtimeLights = lights;
    manager._lightFlickerSfxPlayer = Ref<engine::AudioSource>(flicker);
    manager._roomExitDoor = ExitDoor(app, r, room);

    // Marks for walking: just inside the way in, and just before the way out.
    GameObject& entry = app.CreateGameObject("Entry Point", r);
    entry.transform().SetPosition(room.At(0, 0, 1.2f));
    GameObject& approach = app.CreateGameObject("Exit Approach", r);
    float inset = room.plan.exit == ExitSide::Ahead ? 0.0f
                  : room.plan.exit == ExitSide::Right ? -1.0f : 1.0f;
    approach.transform().SetPosition(
        room.At(room.exitU() + inset, 0, room.plan.exit == ExitSide::Ahead ? s.depth - 1.0f : room.exitV()));

    if (s.number == HotelLayout::kRoomCount) {
        // Past the last door: the way out.
        GameObject& exit = app.CreateGameObject("Hotel Exit", r);
        Vector3 out = room.At(0, kH / 2, s.depth + 1.0f);
        exit.transform().SetPosition(out);
        auto& exitTrigger = exit.AddComponent<engine::BoxCollider>();
        exitTrigger.SetIsTrigger(true);
        exitTrigger.SetSize({2.0f, kH, 2.0f});
        exit.AddComponent<ProgressMilestoneTrigger>();
        Box(app, r, "Exit Floor", room.At(0, -0.1f, s.depth + 1.5f), {3.0f, 0.2f, 3.0f}, layers::kGround);
    }
    // Rooms ahead wait switched off until the player comes near.
    if (s.number > 2) root.SetActive(false);
    return Ref<RoomManager>(manager);
}

}  // namespace

void GameplayScene::Build(Application& app) {
    // The game's mixer: its exposed volumes and its groups.
    GameMixer::Setup(app);
    HotelNavigation::Configure(app);

    // The managers that normally come with the first scenes; a second copy removes itself.
    GameObject& services = app.CreateGameObject("Services");
    services.AddComponent<MediationAdsManager>();
    services.AddComponent<ServicesAdsStarter>();

    GameObject& hotel = app.CreateGameObject("Hotel");
    std::vector<RoomPlacement> rooms = HotelLayout::Place(HotelLayout::Rooms());
    std::vector<Ref<RoomManager>> managers;
    for (const RoomPlacement& room : rooms) managers.push_back(BuildRoom(app, &hotel.transform(), room));

    GameObject& canvasObj = app.CreateGameObject("GameplayCanvas");
    canvasObj.AddComponent<engine::Canvas>();
    Transform* canvas = &canvasObj.transform();
    MobileRigBtnsRefs& rig = TouchInterfaceTemplate::Build(app, *canvas);
    AddHotelSettings(app, canvas, rig);
    const RunManagerTemplate::GameOverPanel gameOver = RunManagerTemplate::BuildGameOverPanel(app, *canvas);

    PlayerMoveController& player = RunPlayerTemplate::Build(app, rig);
    RunPlayerTemplate::AddCameraTools(player, rig);
    player.transform().SetPosition(rooms.front().At(0, 0.05f, 2.0f));

    GameplayManager& manager = RunManagerTemplate::Build(app, {player, rig, gameOver, managers});
    manager.progress->hotelBounds = HotelLayout::Extent(rooms);

    if (auto* exit = managers.back()->transform().Find("Hotel Exit"))
        if (auto* milestone = exit->gameObject().GetComponent<ProgressMilestoneTrigger>())
            milestone->CallBackFunction().AddListener(manager, &GameplayManager::OnPlayerFinishedUpTheGame);

    HotelPickups::Build(app, manager, managers, rooms);
    HotelLibrary::Build(app, *managers[HotelLibrary::kRoomNumber - 1], rooms[HotelLibrary::kRoomNumber - 1],
                        manager, rig, *canvas, player);
    HotelMonsters::Build(app, {rooms, managers, &hotel.transform(), canvas, &manager, &rig});
    HotelWiring::Build(app, {rooms, managers, &manager});

    // Last: it routes every source built above to the mixer.
    HotelAudio::Build(app, manager, managers, rooms);
}

}  // namespace wendrimar
