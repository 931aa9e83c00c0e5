/*
 * Decides from room numbers alone what each room holds, then builds it. Layout turns the room
 * lists and number patterns into RoomItems records. Build equips the player, then pairs each
 * record with its room manager and placement and hands them to PlaceRoom. There a lever or a key
 * leads to the same end: the lock's unlock event opens the exit door. Flashlights and lighters are
 * also entered in the manager's lists.
 */
#include "content/hotel_pickups.h"

#include <algorithm>
#include <array>
#include <utility>

#include "content/hotel_layout.h"
#include "content/light_power_template.h"
#include "content/sound_table.h"
#include "content/world_item_templates.h"
#include "engine/audio/audio_source.h"
#include "engine/objects/application.h"
#include "engine/objects/game_object.h"
#include "engine/objects/transform.h"
#include "engine/widgets/canvas.h"
#include "gameplay/gameplay_manager.h"
#include "gameplay/player_move_controller.h"
#include "gameplay/player_simple_inventory.h"
#include "gameplay/room_manager.h"
#include "interaction/door_lock.h"
#include "interaction/door_opener_shifter.h"
#include "interaction/hide_in_closet_controller.h"
#include "interaction/pickable_flashlight.h"
#include "interaction/pickable_gold_coin.h"
#include "interaction/pickable_key.h"
#include "interaction/pickable_lighter.h"
#include "interaction/rotating_door.h"
#include "interaction/translating_door.h"

namespace wendrimar {

namespace {

using engine::Application;
using engine::GameObject;
using engine::Ref;
using engine::Transform;
using engine::Vector3;

constexpr std::array kFlashlightRooms{2, 23, 50, 82};
constexpr std::array kLighterRooms{6, 32, 61, 86};
// Layout drops a lever whose exit door is scripted, so a number added here has no effect if
// ScriptedDoor holds for it. Room 6 is a lighter room too; the lighter stands in the right corner
// and the lever left of the middle.
constexpr std::array kLeverRooms{6, 13, 27, 34, 47, 58, 68, 77, 84, 97};
// Their exit doors belong to the scripted sequences, which open them their own way: the ambush
// lessons, the way into the library and out of it, and the two eyes-monster chases (from the
// checkpoint before each to the room where it ends).
constexpr std::array kScriptedDoorRooms{7, 9, 16, 50, 51};
constexpr std::array<std::pair<int, int>, 2> kChaseRuns{{{36, 43}, {86, 93}}};

template <std::size_t N>
bool In(const std::array<int, N>& rooms, int room) {
    return std::find(rooms.begin(), rooms.end(), room) != rooms.end();
}

bool ScriptedDoor(int room) {
    if (In(kScriptedDoorRooms, room)) return true;
    // Both ends of a run count: 36 and 43 are scripted, 35 and 44 are not.
    return std::any_of(kChaseRuns.begin(), kChaseRuns.end(),
                       [room](auto run) { return room >= run.first && room <= run.second; });
}

constexpr float kItemHeight = 0.95f;
constexpr float kSpotDistance = 0.8f;

// Only x and z of the position matter. The height is forced to 0, so callers can pass a point at
// item height and still get a mark on the floor.
void Spot(Application& app, Transform* room, const std::string& name, Vector3 position) {
    GameObject& spot = app.CreateGameObject(name + " Spot", room);
    spot.transform().SetPosition({position.x, 0.0f, position.z});
}

// The room's frame: across (u) and along (v) from its entry doorway.
struct RoomFrame {
    // Held by reference, so the placement must outlive the frame; Build makes one just for the
    // length of a PlaceRoom call.
    const RoomPlacement& p;
    float halfWidth() const { return p.plan.width / 2; }
    float depth() const { return p.plan.depth; }
    Vector3 At(float u, float y, float v) const { return p.At(u, y, v); }
    // The side is -1 for the left wall and 1 for the right, so inward(-1) is p.right() and
    // inward(1) its opposite.
    Vector3 inward(float side) const { return p.right() * -side; }  // away from a side wall
};

void PlaceRoom(Application& app, GameplayManager& manager, RoomManager& roomManager,
               const RoomFrame& f, const HotelPickups::RoomItems& items) {
    Transform* room = &roomManager.transform();
    const std::string tag = std::to_string(items.room);
    const float hw = f.halfWidth();
    const Vector3 back = -f.p.forward;  // from the far wall into the room

    // Far corners: the coin on the left, a light on the right.
    const Vector3 leftCorner = f.At(-(hw - 0.5f), kItemHeight, f.depth() - 0.35f);
    // In a room 6 wide and 10 deep, hw is 3 and this corner is u 2.5, v 9.65; the spot, 0.8 back,
    // is at v 8.85.
    const Vector3 rightCorner = f.At(hw - 0.5f, kItemHeight, f.depth() - 0.35f);
    if (items.looseCoin) {
        WorldItemTemplates::GoldCoin(app, room, leftCorner);
        Spot(app, room, WorldItemTemplates::kCoinName, leftCorner + back * kSpotDistance);
    }
    if (items.flashlight) {
        auto& flashlight =
            WorldItemTemplates::Flashlight(app, room, rightCorner, "FlashlightRoom" + tag);
        Spot(app, room, WorldItemTemplates::kFlashlightName, rightCorner + back * kSpotDistance);
        manager._allGameFlashlights.emplace_back(flashlight);
        // HotelWiring later looks among the room's direct children for names ending in " Tip" and
        // gives them a hint with a close button. The tip therefore needs this name ending and the
        // room as its parent.
        if (items.room == 2) {
            // The first flashlight comes with the hint that shows how to take it.
            GameObject& tip = app.CreateGameObject("Flashlight Tip", room);
            tip.transform().SetPosition(rightCorner + Vector3{0.0f, 0.4f, 0.0f});
            tip.AddComponent<engine::Canvas>();
            flashlight._relatedTutoCanvasObj = Ref<GameObject>(tip);
        }
    }
    if (items.lighter) {
        // Where a flashlight already has the corner, the lighter moves 0.4 into the room so that
        // they do not share one point. No room is in both lists at present.
        const Vector3 at = items.flashlight ? rightCorner + back * 0.4f : rightCorner;
        auto& lighter = WorldItemTemplates::Lighter(app, room, at, "LighterRoom" + tag);
        Spot(app, room, WorldItemTemplates::kLighterName, at + back * kSpotDistance);
        manager._allGameLighters.emplace_back(lighter);
    }

    // Along the side walls, a little past the middle: the coin shelf on the left, the key's
    // drawer on the right, each facing into the room.
    const float shelfV = 3.4f;
    // The sum is 1.275. In a room 6 wide the left shelf stands at u -2.75 and its spot at u
    // -1.475.
    constexpr float kShelfReach = 0.225f + 0.35f + 0.7f;  // cabinet, open drawer, standing room
    if (items.coinShelf) {
        const Vector3 at = f.At(-hw + 0.25f, 0.0f, shelfV);
        WorldItemTemplates::Shelf(app, room, "Coin Shelf", at, f.inward(-1), true);
        Spot(app, room, "Coin Shelf", at + f.inward(-1) * kShelfReach);
    }
    // Null when the exit door is not a RotatingDoor; then neither a lock nor a lever is built.
    RotatingDoor* exitDoor = roomManager.RoomExitDoor().As<RotatingDoor>();
    if (!items.keyId.empty()) {
        const Vector3 at = f.At(hw - 0.25f, 0.0f, shelfV);
        TranslatingDoor& drawer =
            WorldItemTemplates::Shelf(app, room, "Key Drawer", at, f.inward(1), false);
        // Parented to the drawer and not to the room, so the key travels with the drawer as it
        // slides.
        WorldItemTemplates::Key(app, &drawer.transform(), {0.0f, 0.02f, 0.0f}, items.keyId);
        Spot(app, room, "Key Drawer", at + f.inward(1) * kShelfReach);
    }
    // Has to be settled before the lever is built, because the lever's callback works this lock.
    // If a record had both a key id and a lever, the lock would be the lever's, but Layout never
    // sets both.
    DoorLock* lock = nullptr;
    if (exitDoor != nullptr && (!items.keyId.empty() || items.lever)) {
        // On the handle's side of the leaf, standing out of it towards the player.
        lock = &WorldItemTemplates::Lock(app, exitDoor->transform(), {0.4f, 0.0f, -0.1f},
                                         items.lever ? "" : items.keyId, items.lever);
        Ref<RotatingDoor> door(*exitDoor);
        lock->_onUnlockCallback.AddListener(*exitDoor, [door] {
            if (RotatingDoor* d = door.Get()) d->UnlockAndOpenTheDoor();
        });
    }
    if (items.lever && lock != nullptr) {
        const Vector3 at = f.At(-hw + 1.3f, 1.2f, f.depth() - 0.1f);
        auto& lever = WorldItemTemplates::Lever(app, room, at, back);
        Spot(app, room, WorldItemTemplates::kLeverName, at + back * (kSpotDistance + 0.1f));
        Ref<DoorLock> lockRef(*lock);
        // The lever never touches the door: it works the lock, and the unlock listener above opens
        // the door.
        lever._afterShiftingCallback.AddListener(*lock, [lockRef] {
            if (DoorLock* l = lockRef.Get()) l->InteractWithObject();
        });
    }

    // Closets by the way in, on the left first.
    for (int i = 0; i < items.closets && i < 2; ++i) {
        // A count of 1 gives only Closet A on the left; counts above 2 still give two.
        const float side = i == 0 ? -1.0f : 1.0f;
        // The point is where the closet's doors are, one closet depth in from the wall, which
        // leaves room for the body behind them.
        const Vector3 doors = f.At(side * (hw - WorldItemTemplates::kClosetDepth), 0.0f, 2.0f);
        const std::string name = i == 0 ? "Closet A" : "Closet B";
        WorldItemTemplates::Closet(app, room, name, doors, f.inward(side));
        Spot(app, room, name, doors + f.inward(side) * WorldItemTemplates::kFrontFromDoors);
    }
}

// Without a player nothing is added. Without a camera only the held lights are left out; the slide
// sound and the inventory are still set up.
void EquipPlayer(Application& app, GameplayManager& manager) {
    PlayerMoveController* player = manager._playerMoveController.Get();
    if (player == nullptr) return;
    if (Transform* camera = player->FppCameraTR().Get())
        LightPowerTemplate::BuildPlayerLights(app, *camera, manager);
    GameObject& slide = app.CreateGameObject("Slide Sfx", &player->transform());
    auto& sound = slide.AddComponent<engine::AudioSource>();
    sound.SetPlayOnAwake(false);
    sound.SetClip(SoundTable::PlayerSlide());
    auto& inventory = player->gameObject().AddComponent<PlayerSimpleInventory>();
    inventory._playerSlideSfxPlayer = Ref<engine::AudioSource>(sound);
}

}  // namespace

std::vector<HotelPickups::RoomItems> HotelPickups::Layout() {
    std::vector<RoomItems> layout;
    for (int n = 1; n <= HotelLayout::kRoomCount; ++n) {
        RoomItems items;
        items.room = n;
        items.flashlight = In(kFlashlightRooms, n);
        items.lighter = In(kLighterRooms, n);
        // The library (room 51) keeps its own set pieces.
        const bool library = n == 51;
        // 51 is odd and divisible by 3, so without the library check it would get both a loose
        // coin and a coin shelf.
        items.looseCoin = n >= 3 && n % 2 == 1 && !library;
        items.coinShelf = n >= 3 && n % 3 == 0 && !library;
        // A scripted door rules out levers and the numbered keys, nothing else: room 7 still gets
        // its loose coin and two closets.
        const bool scriptedDoor = ScriptedDoor(n);
        items.lever = In(kLeverRooms, n) && !scriptedDoor;
        // Room 4 has its own key id. From 10 on, each fifth room gets a key named after it unless
        // its door is scripted or has a lever: 20 gives goldKey20, while 40 lies in a chase run
        // and gets none. The last room is excluded.
        if (n == 4)
            items.keyId = "goldKey1";
        else if (n >= 10 && n % 5 == 0 && n < HotelLayout::kRoomCount && !scriptedDoor &&
                 !items.lever)
            items.keyId = "goldKey" + std::to_string(n);
        // Room 5 is named because the pattern starts at 12 and goes on with 19, 26 and so on.
        if (n == 7 || n == 16)
            items.closets = 2;  // the hiding lessons
        else if (n == 5 || (n >= 12 && n % 7 == 5 && !library))
            items.closets = 1;
        // Rooms that hold nothing are left out, so a record's position is not its room number: the
        // first record is room 2. Build must go by items.room.
        const bool any = items.flashlight || items.lighter || items.looseCoin || items.coinShelf ||
                         items.lever || !items.keyId.empty() || items.closets > 0;
        if (any) layout.push_back(items);
    }
    return layout;
}

void HotelPickups::Build(Application& app, GameplayManager& manager,
                         const std::vector<Ref<RoomManager>>& rooms,
                         const std::vector<RoomPlacement>& placements) {
    EquipPlayer(app, manager);
    for (const RoomItems& items : Layout()) {
        // Room numbers start at 1, the vectors at 0. A record past the end of either vector, or
        // with a null room manager, is skipped.
        const auto index = static_cast<std::size_t>(items.room - 1);
        if (index >= rooms.size() || index >= placements.size()) continue;
        if (RoomManager* room = rooms[index].Get())
            PlaceRoom(app, manager, *room, RoomFrame{placements[index]}, items);
    }
}

}  // namespace wendrimar
