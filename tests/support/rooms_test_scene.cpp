/*
 * Builds the objects that room and interaction tests run against: a camera rig with its HUD,
 * single doors and shelves, and a row of rooms with a player and a run manager. The builders
 * create objects in the given application, wire the components' fields by hand, and return
 * references or a struct of handles to what they made. Each one holds a BuildScope for its whole
 * body, so the wiring is complete before its build ends. Rooms lie end to end along z, and
 * RoomCenter and PastExitDoor give tests positions in that same layout.
 */
#include "support/rooms_test_scene.h"

#include "content/exit_door_template.h"
#include "content/run_manager_template.h"
#include "content/touch_interface_template.h"
#include "engine/audio/audio_source.h"
#include "engine/objects/application.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/camera.h"
#include "engine/scene/highlight_effect.h"
#include "engine/scene/light.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/text.h"
#include "gameplay/gameplay_manager.h"
#include "gameplay/player_move_controller.h"
#include "gameplay/room_manager.h"
#include "interaction/interact_controller.h"
#include "interaction/room_door.h"
#include "interaction/rotating_door.h"
#include "interaction/translating_door.h"
#include "shared/layers.h"
#include "shared/mobile_rig_btns_refs.h"

namespace wendrimar {

namespace {

using engine::Vector3;

// Brackets a builder in a build of its own, so that it can be called alone or inside another.
struct BuildScope {
    engine::Application& app;
    // The destructor ends the build on any way out of the builder, and copying is deleted so that
    // one BeginBuild is matched by exactly one EndBuild.
    explicit BuildScope(engine::Application& a) : app(a) { app.BeginBuild(); }
    ~BuildScope() { app.EndBuild(); }
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;
};

// Play-on-awake is turned off so that the source does not sound by itself at the start. The clip
// may be empty when the component using the source has clips of its own.
engine::AudioSource& AddSilentSource(engine::GameObject& go, engine::AudioClip clip) {
    auto& source = go.AddComponent<engine::AudioSource>();
    source.SetPlayOnAwake(false);
    source.SetClip(std::move(clip));
    return source;
}

// Callers put the collider on this same object, so the layer and tag belong to what a ray or
// overlap would hit.
void MakeUsable(engine::GameObject& go) {
    go.SetLayer(layers::kInteractable);
    go.SetTag(tags::kInteractable);
}

}  // namespace

// The HUD is built first because the controller needs a reference to it. The eye position goes to
// the camera's root object, which also carries the click source and the controller.
RoomsTestScene::Rig RoomsTestScene::BuildRig(engine::Application& app, Vector3 eye) {
    BuildScope scope(app);
    Rig rig;

    engine::GameObject& hudRoot = app.CreateGameObject("HUD");
    auto& hud = hudRoot.AddComponent<MobileRigBtnsRefs>();
    engine::GameObject& crosshair = app.CreateGameObject("Crosshair", &hudRoot.transform());
    engine::GameObject& useButton = app.CreateGameObject("UseButton", &hudRoot.transform());
    engine::GameObject& promptObject = app.CreateGameObject("Prompt", &hudRoot.transform());
    auto& prompt = promptObject.AddComponent<engine::Text>();
    hud._centerCircleSprite = crosshair;
    hud._interactButton = useButton;
    hud._helpingDescription = prompt;
    // The crosshair and the use button are listed here as well as in their own fields; the prompt
    // is left out of the list.
    hud._buttonsObjectsList = {crosshair, useButton};

    engine::GameObject& root = app.CreateGameObject("FPP Camera");
    root.SetTag("MainCamera");
    root.transform().SetPosition(eye);
    auto& camera = root.AddComponent<engine::Camera>();
    auto& click = AddSilentSource(root, ClickClip());
    auto& controller = root.AddComponent<InteractController>();
    controller._mobileRigBtnsRefs = hud;

    rig.root = root;
    rig.camera = camera;
    rig.controller = controller;
    rig.click = click;
    rig.hud = hud;
    rig.crosshair = crosshair;
    rig.useButton = useButton;
    rig.prompt = prompt;
    return rig;
}

// The hinge is given in the parent's space and becomes the leaf's own origin, so turning the leaf
// swings it about that edge.
RotatingDoor& RoomsTestScene::BuildRotatingDoor(engine::Application& app, const std::string& name,
                                                engine::Transform* parent, Vector3 hinge) {
    BuildScope scope(app);
    engine::GameObject& leaf = app.CreateGameObject(name, parent);
    leaf.transform().SetLocalPosition(hinge);
    MakeUsable(leaf);
    // A metre-wide leaf hanging from the hinge at its left edge.
    auto& box = leaf.AddComponent<engine::BoxCollider>();
    // With a width of 1 centred at x = 0.5, the box runs from x = 0 at the hinge to x = 1, and
    // from y = 0 to y = 2. Centred on 0 it would turn about its middle.
    box.SetSize({1.0f, 2.0f, 0.1f});
    box.SetCenter({0.5f, 1.0f, 0.0f});
    // The source starts without a clip; the open and closed clips are handed to the door below.
    auto& sfx = AddSilentSource(leaf, {});
    auto& door = leaf.AddComponent<RotatingDoor>();
    door._transformToRotate = leaf.transform();
    door._onClosedLocalRotation = {0.0f, 0.0f, 0.0f};
    door._onOpenedLocalRotation = {0.0f, -90.0f, 0.0f};
    door._doorSfxPlayer = sfx;
    door._doorOpenClip = DoorOpenClip();
    door._doorClosedClip = DoorClosedClip();
    door._doorColliders = {engine::Ref<engine::Collider>(box)};
    return door;
}

TranslatingDoor& RoomsTestScene::BuildShelf(engine::Application& app, const std::string& name,
                                            engine::Transform* parent, Vector3 position) {
    BuildScope scope(app);
    engine::GameObject& go = app.CreateGameObject(name, parent);
    go.transform().SetLocalPosition(position);
    MakeUsable(go);
    auto& box = go.AddComponent<engine::BoxCollider>();
    box.SetSize({0.8f, 0.3f, 0.4f});
    auto& sfx = AddSilentSource(go, DoorOpenClip());
    auto& highlight = go.AddComponent<engine::HighlightEffect>();
    auto& shelf = go.AddComponent<TranslatingDoor>();
    shelf._transformToTranslate = go.transform();
    // The closed position equals the one the object was just placed at, so the shelf starts
    // closed. Opening adds 0.4 along local x, half its width: a shelf at x = 2 opens to x = 2.4.
    shelf._onClosedLocalPosition = position;
    shelf._onOpenedLocalPosition = position + Vector3{0.4f, 0.0f, 0.0f};
    shelf._doorSfxPlayer = sfx;
    shelf._doorOpenClip = DoorOpenClip();
    shelf._doorClosedClip = DoorClosedClip();
    shelf._hightLightEffect = highlight;
    return shelf;
}

// Rooms are numbered from 1 but stored from index 0, so room n is rooms[n - 1] and its exit door
// roomDoors[n - 1]. All rooms are fully built and listed, even those beyond activeRooms.
RoomsTestScene::Hotel RoomsTestScene::BuildHotel(engine::Application& app, int count,
                                                 int activeRooms, bool playerInRoomOne) {
    BuildScope scope(app);
    Hotel hotel;

    for (int n = 1; n <= count; ++n) {
        std::string roomName = "Room " + std::to_string(n);
        engine::GameObject& roomObject = app.CreateGameObject(roomName);
        roomObject.transform().SetPosition(RoomCenter(n));
        // The volume covers the room from wall to wall; neighbouring volumes meet at the door.
        auto& volume = roomObject.AddComponent<engine::BoxCollider>();
        volume.SetIsTrigger(true);
        volume.SetSize({kRoomWidth, kRoomHeight, kRoomLength});
        // Raising the centre by half the height puts the floor at the room object's origin. Along
        // z, room 1 covers 0 to kRoomLength and room 2 goes on from there.
        volume.SetCenter({0.0f, kRoomHeight * 0.5f, 0.0f});
        auto& room = roomObject.AddComponent<RoomManager>();
        room._roomNumber = n;

        for (int i = 1; i <= kLightsPerRoom; ++i) {
            engine::GameObject& lamp =
                app.CreateGameObject("Lamp " + std::to_string(i), &roomObject.transform());
            // Lamps hang 0.1 below the ceiling and 3 apart: lamp 1 at z = -1.5 and lamp 2 at z =
            // 1.5 from the room's centre.
            lamp.transform().SetLocalPosition({0.0f, kRoomHeight - 0.1f, i * 3.0f - 4.5f});
            room._allRoomRealtimeLights.push_back(lamp.AddComponent<engine::Light>());
        }
        engine::GameObject& buzz = app.CreateGameObject("Flicker SFX", &roomObject.transform());
        room._lightFlickerSfxPlayer = AddSilentSource(buzz, FlickerClip());

        // The hotel's exit door, in the middle of the far wall: the door into room n + 1.
        ExitDoorTemplate::Placement at;
        // For room n this comes to z = n * kRoomLength, the plane shared with the next room. The
        // position is worked out from the world origin, not from the parent room.
        at.doorwayCenter = RoomCenter(n) + Vector3{0.0f, 0.0f, kRoomLength * 0.5f};
        at.forward = {0.0f, 0.0f, 1.0f};
        at.doorNumber = n + 1;
        RotatingDoor& door = ExitDoorTemplate::Build(app, &roomObject.transform(), at);
        // The result is dereferenced unchecked, so the template must put a RoomDoor on the same
        // object as the RotatingDoor.
        RoomDoor& roomDoor = *door.gameObject().GetComponent<RoomDoor>();
        room._roomExitDoor = door;

        hotel.rooms.push_back(room);
        hotel.roomDoors.push_back(roomDoor);
        // Switched off last, once the room's parts are created and wired. With count 3 and
        // activeRooms 1, rooms 2 and 3 are inactive but still in both lists.
        if (n > activeRooms) roomObject.SetActive(false);
    }
    // A stand-in for the player: what the rooms look at is a tagged collider on a kinematic body,
    // which tests move by setting its position, and the registered player controller.
    engine::GameObject& player = app.CreateGameObject("Player");
    player.SetTag(tags::kPlayer);
    player.SetLayer(layers::kPlayer);
    // RoomCenter(0) is half a room length before z = 0, where room 1 begins, so the player starts
    // outside every room volume.
    player.transform().SetPosition(playerInRoomOne ? RoomCenter(1) : RoomCenter(0));
    auto& body = player.AddComponent<engine::Rigidbody>();
    body.SetIsKinematic(true);
    body.SetUseGravity(false);
    auto& capsule = player.AddComponent<engine::BoxCollider>();
    capsule.SetSize({0.6f, 1.8f, 0.6f});
    // Half the height of 1.8, so the player's position marks the feet and can be set to a room
    // centre at floor level.
    capsule.SetCenter({0.0f, 0.9f, 0.0f});
    auto& mover = player.AddComponent<PlayerMoveController>();
    mover._characterRb = body;
    mover._characterCollider = engine::Ref<engine::Collider>(capsule);
    // Moves, turning, input and head bob are all switched off, leaving the player's position to
    // the test.
    mover.SetPlayerMovesBlocked(true);
    mover.SetPlayerRotationBlocked(true);
    mover.SetCanReadPlayerInputs(false);
    mover._isHeadBobEnabled = false;
    hotel.player = player;

    // The run manager of every gameplay scene, with the touch interface and game-over panel it
    // holds.
    engine::GameObject& canvasObject = app.CreateGameObject("GameplayCanvas");
    canvasObject.AddComponent<engine::Canvas>();
    MobileRigBtnsRefs& rig = TouchInterfaceTemplate::Build(app, canvasObject.transform());
    const RunManagerTemplate::GameOverPanel gameOver =
        RunManagerTemplate::BuildGameOverPanel(app, canvasObject.transform());
    // Comes last because it takes the mover, the touch interface, the game-over panel and the
    // filled room list, inactive rooms included.
    hotel.run = RunManagerTemplate::Build(app, {mover, rig, gameOver, hotel.rooms});
    return hotel;
}

// Gives the middle of the room's floor: 0.5 room lengths for room 1, 1.5 for room 2.
Vector3 RoomsTestScene::RoomCenter(int room) {
    return {0.0f, 0.0f, (static_cast<float>(room) - 0.5f) * kRoomLength};
}

// The far wall of the room is at room * kRoomLength, so this point is 1 beyond the door, inside
// the next room's stretch.
Vector3 RoomsTestScene::PastExitDoor(int room) {
    return {0.0f, 0.0f, static_cast<float>(room) * kRoomLength + 1.0f};
}

}  // namespace wendrimar
