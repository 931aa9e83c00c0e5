/*
 * Puts monsters, tutorial signs, closets and walk-in triggers into rooms that already exist, and
 * connects them to the run manager. The lessons and chases share one pattern: build the monster
 * inactive, store references to the set pieces in a setter component on the room, and add a
 * trigger that first makes the setter pass them on and then starts the manager's step. The ghosts
 * and corridor ambushes do without the manager: a trigger calls the monster directly, or, for the
 * hunting ghosts, none is added. Trigger callbacks run after building, so they hold Refs and test
 * them first.
 */
#include "content/hotel_monsters.h"

#include <functional>
#include <string>

#include "content/monster_templates.h"
#include "content/world_item_templates.h"
#include "engine/objects/application.h"
#include "engine/objects/game_object.h"
#include "engine/objects/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/scene/light.h"
#include "engine/scene/particle_effect.h"
#include "engine/scene/virtual_camera.h"
#include "engine/widgets/text.h"
#include "gameplay/gameplay_manager.h"
#include "gameplay/progress_milestone_trigger.h"
#include "gameplay/room_manager.h"
#include "interaction/hide_in_closet_controller.h"
#include "interaction/magic_wand_power_manager.h"
#include "interaction/room_door.h"
#include "interaction/rotating_door.h"
#include "monsters/ambush_monster_controller.h"
#include "monsters/eyes_monster_ai_controller.h"
#include "monsters/ghost_model_controller.h"
#include "monsters/hunting_ghost_controller.h"
#include "shared/mobile_rig_btns_refs.h"
#include "ui/r16_refs_setter.h"
#include "ui/r37_refs_setter.h"
#include "ui/r7_refs_setter.h"
#include "ui/r87_refs_setter.h"
#include "ui/r9_refs_setter.h"

namespace wendrimar {

namespace {

using engine::Application;
using engine::GameObject;
using engine::Ref;
using engine::Transform;
using engine::Vector3;

constexpr float kH = HotelLayout::kWallHeight;

// A short-lived view of one room that pairs its placement with its manager. It holds references
// into the Hotel's data, so it must not outlive the build; the trigger callbacks capture Refs
// instead of a RoomAt.
struct RoomAt {
    const RoomPlacement& place;
    RoomManager& manager;
    Transform* root() const { return &manager.transform(); }
    float w() const { return place.plan.width; }
    float d() const { return place.plan.depth; }
    // Can be null when the room's exit door is not a RotatingDoor, so code that dereferences the
    // result tests it first.
    RotatingDoor* exitDoor() const { return manager.RoomExitDoor().As<RotatingDoor>(); }
};

// Room numbers start at 1 and the vectors at 0, so room 7 is index 6. Nothing is range-checked
// here: Build has already required 93 managers, the highest number asked for, and rooms must be
// just as long. The manager's Ref must be alive because it is dereferenced at once.
RoomAt Room(const HotelMonsters::Hotel& hotel, int number) {
    const auto i = static_cast<std::size_t>(number - 1);
    return {hotel.rooms[i], *hotel.managers[i].Get()};
}

// A volume across the room between depths v0 and v1 that runs `call` the first time the player
// walks in (once per scene load, so a lesson never starts twice).
GameObject& OnceTrigger(Application& app, const RoomAt& room, const std::string& name, float v0,
                        float v1, engine::Object& target, std::function<void()> call) {
    GameObject& go = app.CreateGameObject(name, room.root());
    // The box is centred between the two depths: v0 = 0.8 and v1 = 1.6 put the centre at 1.2 with
    // a thickness of 0.8.
    go.transform().SetPosition(room.place.At(0.0f, kH / 2, (v0 + v1) / 2));
    // Turning the object to the room's forward lets the size below be given as width, height and
    // depth whichever way the room faces.
    go.transform().SetRotation(engine::Quaternion::LookRotation(room.place.forward));
    auto& box = go.AddComponent<engine::BoxCollider>();
    box.SetIsTrigger(true);
    // The 0.3 taken off the width leaves 0.15 free at each side wall.
    box.SetSize({room.w() - 0.3f, kH, v1 - v0});
    auto& trigger = go.AddComponent<ProgressMilestoneTrigger>();
    trigger._triggerOnlyOnce = true;
    trigger.CallBackFunction().AddListener(target, std::move(call));
    return go;
}

GameObject& Sign(Application& app, Transform* parent, const std::string& name, const std::string& text,
                 Vector3 at, bool shown) {
    GameObject& go = app.CreateGameObject(name, parent);
    go.transform().SetPosition(at);
    go.AddComponent<engine::Text>().SetText(text);
    // A sign created with shown = false exists but stays inactive until something activates it;
    // room 16 hands its sign over in that state.
    go.SetActive(shown);
    return go;
}

// A rush across the room at depth v, from its left wall to its right wall.
AmbushMonsterController& CrossingAmbush(Application& app, const RoomAt& room, const std::string& name,
                                        float v, float speed) {
    AmbushMonsterSetup setup;
    setup.name = name;
    setup.speed = speed;
    setup.soundSeconds = 4.0f;
    // Both ends stop 0.3 short of the walls: in a room 8 wide the run goes from -3.7 to 3.7
    // across, at a constant depth v.
    setup.waypoints = {room.place.At(-room.w() / 2 + 0.3f, 0.0f, v),
                      room.place.At(room.w() / 2 - 0.3f, 0.0f, v)};
    AmbushMonsterController& monster = BuildAmbushMonster(app, room.root(), setup);
    // The monster's own room is put on its lights-off list, so a monster built here carries at
    // least that one room.
    monster._roomsToLightsOff.emplace_back(room.manager);
    return monster;
}

// The closets the room was furnished with protect the player from its monster.
std::vector<HideInClosetController*> ClosetsOf(const RoomAt& room, AmbushMonsterController& monster) {
    // Finds closets by searching the room's children, so closets must be in place before this is
    // called; one added later would not be on the monster's list.
    std::vector<HideInClosetController*> closets =
        room.manager.gameObject().GetComponentsInChildren<HideInClosetController>(true);
    for (HideInClosetController* closet : closets) monster._potentialHideClosets.emplace_back(*closet);
    return closets;
}

// The exit opens as the player runs at it: the walk-in volume covers the half of the room before
// the door, so the door is wide open by the time a sprinter gets there.
void AutoOpenExit(const RoomAt& room) {
    RotatingDoor* door = room.exitDoor();
    // A room whose exit is no RotatingDoor, or has no RoomDoor beside it, is left as it was.
    if (door == nullptr) return;
    RoomDoor* roomDoor = door->gameObject().GetComponent<RoomDoor>();
    if (roomDoor == nullptr) return;
    auto& volume = door->gameObject().AddComponent<engine::BoxCollider>();
    volume.SetIsTrigger(true);
    // With the centre at -2.4 and a length of 4.5, the volume runs from -4.65 to -0.15 along the
    // door's own z axis, ending just before the door. The extra 2.0 of width reaches 1.0 past the
    // doorway on each side.
    volume.SetSize({HotelLayout::kDoorWidth + 2.0f, HotelLayout::kDoorHeight, 4.5f});
    volume.SetCenter({0.0f, 0.0f, -2.4f});
    roomDoor->_autoOpenDoor = true;
    // The RoomDoor is told which collider is the walk-in volume, since the volume sits on the same
    // object as the door itself.
    roomDoor->_triggerDoorCollider = Ref<engine::Collider>(volume);
}

// What one chase needs handed over, as plain pointers that Build wraps in Refs straight away. The
// two chases use setter types with different field names, so this struct lets a single builder
// serve both. spawnVfx can be null; the other members are set.
struct ChaseObjects {
    EyesMonsterAIController* monster;
    Transform* lookAtSpawn;
    engine::ParticleEffect* spawnVfx;
    GameObject* introCam;
    GameObject* endCollider;
    GameObject* tempLight;
};

// Builds one chase whose exits open from firstRoom up to, but not including, endRoom. isRoom36 is
// true for the first chase, although its first room is 37; it picks the object names and is passed
// on to the manager to tell the chases apart.
ChaseObjects BuildChase(Application& app, const HotelMonsters::Hotel& hotel, int firstRoom, int endRoom,
                        bool isRoom36) {
    const std::string tag = isRoom36 ? "" : "Two";
    RoomAt spawnRoom = Room(hotel, firstRoom);
    // Beside the way in, on the left: it rises behind the player's shoulder and lunges across
    // the room behind the player's back.
    const Vector3 spawn = spawnRoom.place.At(-spawnRoom.w() / 2 + 0.8f, -2.75f, 0.9f);
    EyesMonsterSetup setup;
    setup.name = "EyesMonster" + tag;
    setup.position = spawn;
    // The spawn point is by the left wall, so facing the room's right turns the monster into the
    // room.
    setup.facing = spawnRoom.place.right();
    // Parented to the hotel root and not to a room, because the chase runs through several rooms.
    EyesMonsterAIController& monster = BuildEyesMonster(app, hotel.hotelRoot, setup, hotel.rig);

    GameObject& look = app.CreateGameObject("MonsterSpawnPoint", spawnRoom.root());
    // Keeps the spawn's x and z but sits at height 1.6, because the spawn itself is at -2.75 and a
    // camera aimed there would look down past the monster.
    look.transform().SetPosition({spawn.x, 1.6f, spawn.z});
    GameObject& cam = app.CreateGameObject("EyesMonster" + tag + "IntroVCam", hotel.hotelRoot);
    // The intro camera stands by the right wall, opposite the monster and a little deeper into the
    // room, at 2.5 against 0.9.
    cam.transform().SetPosition(spawnRoom.place.At(spawnRoom.w() / 2 - 0.5f, 1.4f, 2.5f));
    cam.AddComponent<engine::VirtualCamera>().SetPriority(20);
    cam.SetActive(false);
    GameObject& lamp = app.CreateGameObject("Temporary Light", spawnRoom.root());
    lamp.transform().SetPosition(spawnRoom.place.At(0.0f, kH - 0.3f, 1.5f));
    lamp.AddComponent<engine::Light>().SetColor(engine::Color::FromBytes(255, 60, 40));
    lamp.SetActive(false);
    // The chase's objects wait hidden until the room hands them over as the chase starts.
    monster.gameObject().SetActive(false);

    GameplayManager* manager = hotel.manager;
    Ref<GameplayManager> gm(manager);
    // The end room is left out: the first chase opens the exits of rooms 37 to 42, and room 43
    // keeps its ordinary exit.
    for (int room = firstRoom; room < endRoom; ++room) AutoOpenExit(Room(hotel, room));

    RoomAt endRoomAt = Room(hotel, endRoom);
    GameObject& end = OnceTrigger(app, endRoomAt, "Chase End", 0.6f, 1.6f, *manager, [gm, isRoom36] {
        if (GameplayManager* m = gm.Get()) m->CheckPlayerFinishedEyeMonsterChase(isRoom36);
    });
    // Inactive until the chase is under way, so that walking into the end room at another time
    // does not report a finished chase. The setter receives this object so that it can be switched
    // on.
    end.SetActive(false);

    engine::ParticleEffect* vfx = nullptr;
    // The effect is looked up by name among the monster's children; if there is none, vfx stays
    // null and is handed over like that.
    if (Transform* t = monster.transform().Find(monster_templates::kEyesSpawnVfxName))
        vfx = t->gameObject().GetComponent<engine::ParticleEffect>();
    return {&monster, &look.transform(), vfx, &cam, &end, &lamp};
}

// The volume that starts a chase, far enough in that the player has left the room behind when
// the door shuts. The room hands its objects over first.
void ChaseStart(Application& app, const HotelMonsters::Hotel& hotel, int firstRoom, bool isRoom36,
                std::function<void()> handOver) {
    Ref<GameplayManager> gm(hotel.manager);
    // handOver is copied into the listener, so it is still there when the player arrives, well
    // after this function has returned.
    OnceTrigger(app, Room(hotel, firstRoom), "Chase Start", 1.8f, 2.4f, *hotel.manager,
                [gm, isRoom36, handOver] {
                    handOver();
                    if (GameplayManager* m = gm.Get()) m->OnStartEyesMonsterChase(isRoom36);
                });
}

// Wires the three ambush lessons. wand can be null, in which case room 9 is still built but
// without its tutorial canvas.
void BuildLessons(Application& app, const HotelMonsters::Hotel& hotel, MagicWandPowerManager* wand) {
    GameplayManager* manager = hotel.manager;
    Ref<GameplayManager> gm(manager);

    // Room 7: the lights warn, the player hides, the monster rushes by.
    RoomAt seven = Room(hotel, 7);
    // The lane lies a little past the middle: 5.5 deep in a room of depth 10, well beyond the
    // trigger strip, which ends at 1.6.
    AmbushMonsterController& sevenMonster = CrossingAmbush(app, seven, "AmbushMonster", seven.d() * 0.55f, 4.0f);
    GameObject& sevenTuto = Sign(app, seven.root(), "Hide Tutorial", "Hide in a closet!",
                                 seven.place.At(0.0f, 2.0f, seven.d() - 0.3f), true);
    // The exit starts locked so the player cannot run past the lesson; the same door goes into the
    // setter below for the manager's use.
    if (RotatingDoor* exit = seven.exitDoor()) exit->_doorIsLocked = true;
    // The room hands its objects over as the lesson starts; until then they wait hidden, all
    // but the hiding sign, which step two takes down.
    sevenMonster.gameObject().SetActive(false);
    // Filling these fields does not touch the manager. The references reach it when the trigger
    // calls SetGameplayManagerRefsForR7, which has to come before step one, as that step works
    // with them.
    auto& sevenRefs = seven.root()->gameObject().AddComponent<R7RefsSetter>();
    sevenRefs._roomSevenAmbushMonsterObj = Ref<GameObject>(sevenMonster.gameObject());
    sevenRefs._roomSevenManager = Ref<RoomManager>(seven.manager);
    sevenRefs._roomSevenAmbushMonster = Ref<AmbushMonsterController>(sevenMonster);
    sevenRefs._roomSevenTutoCanvasObj = Ref<GameObject>(sevenTuto);
    sevenRefs._roomSevenExitDoor = Ref<RotatingDoor>(seven.exitDoor());
    // Hiding in either closet teaches the lesson: each one's after-hiding event runs step two.
    for (HideInClosetController* closet : ClosetsOf(seven, sevenMonster))
        closet->_afterPlayerInCallback.AddListener(*manager, [gm] {
            if (GameplayManager* m = gm.Get()) m->TriggerRoomSevenTutoStepTwo();
        });
    Ref<R7RefsSetter> sevenSetter(sevenRefs);
    OnceTrigger(app, seven, "Lesson Start", 0.8f, 1.6f, *manager, [gm, sevenSetter] {
        if (R7RefsSetter* setter = sevenSetter.Get()) setter->SetGameplayManagerRefsForR7();
        if (GameplayManager* m = gm.Get()) m->TriggerRoomSevenTutoStepOne();
    });

    // Room 9: the player is held where the rush will pass and must use the wand.
    RoomAt nine = Room(hotel, 9);
    // The lane at depth 1.0 lies inside the trigger strip from 0.8 to 1.6, so the player is in the
    // monster's path when the lesson begins. No closets are registered with this monster, unlike
    // in rooms 7 and 16.
    AmbushMonsterController& nineMonster = CrossingAmbush(app, nine, "AmbushMonster", 1.0f, 3.0f);
    if (RotatingDoor* exit = nine.exitDoor()) exit->_doorIsLocked = true;
    nineMonster.gameObject().SetActive(false);
    auto& nineRefs = nine.root()->gameObject().AddComponent<R9RefsSetter>();
    if (wand != nullptr) {
        nineRefs._magicWandTutoCanvasObj = wand->_firstTimeTutoCanvasObj;
        // Hidden here so that the wand's first-time help does not show before the lesson.
        if (GameObject* canvas = wand->_firstTimeTutoCanvasObj.Get()) canvas->SetActive(false);
    }
    nineRefs._roomNineAmbushMonsterObj = Ref<GameObject>(nineMonster.gameObject());
    nineRefs._roomNineManager = Ref<RoomManager>(nine.manager);
    nineRefs._roomNineAmbushMonster = Ref<AmbushMonsterController>(nineMonster);
    nineRefs._magicWandPowerManager = Ref<MagicWandPowerManager>(wand);
    // Room 8's exit is the door through which the player enters room 9, so the lesson gets both
    // the way in and the way out.
    nineRefs._roomEightExitDoor = Ref<RotatingDoor>(Room(hotel, 8).exitDoor());
    nineRefs._roomNineExitDoor = Ref<RotatingDoor>(nine.exitDoor());
    Ref<R9RefsSetter> nineSetter(nineRefs);
    OnceTrigger(app, nine, "Lesson Start", 0.8f, 1.6f, *manager, [gm, nineSetter] {
        if (R9RefsSetter* setter = nineSetter.Get()) setter->SetGameplayManagerRefsForR9();
        if (GameplayManager* m = gm.Get()) m->TriggerRoomNineTutoStepOne();
    });

    // Room 16: a timed warning, then the rush.
    RoomAt sixteen = Room(hotel, 16);
    AmbushMonsterController& sixteenMonster =
        CrossingAmbush(app, sixteen, "AmbushMonster", sixteen.d() * 0.6f, 4.0f);
    GameObject& instructions = Sign(app, sixteen.root(), "Ambush Instructions",
                                    "When the lights flicker, hide!",
                                    sixteen.place.At(0.0f, 2.0f, sixteen.d() - 0.3f), false);
    sixteenMonster.gameObject().SetActive(false);
    // Called for its side effect of registering the closets; the returned list is not needed
    // because hiding here triggers no further step.
    ClosetsOf(sixteen, sixteenMonster);
    auto& sixteenRefs = sixteen.root()->gameObject().AddComponent<R16RefsSetter>();
    sixteenRefs._roomSixteenAmbushMonsterObj = Ref<GameObject>(sixteenMonster.gameObject());
    sixteenRefs._roomSixteenManager = Ref<RoomManager>(sixteen.manager);
    sixteenRefs._roomSixteenAmbushMonster = Ref<AmbushMonsterController>(sixteenMonster);
    // As in room 9, the previous room's exit serves as this room's entrance. Room 16's own exit is
    // not locked at build time.
    sixteenRefs._roomFifteenDoorScript = Ref<RotatingDoor>(Room(hotel, 15).exitDoor());
    sixteenRefs._roomSixteenDoorScript = Ref<RotatingDoor>(sixteen.exitDoor());
    sixteenRefs._tutoInstructionsUIObj = Ref<GameObject>(instructions);
    Ref<R16RefsSetter> sixteenSetter(sixteenRefs);
    OnceTrigger(app, sixteen, "Lesson Start", 0.8f, 1.6f, *manager, [gm, sixteenSetter] {
        if (R16RefsSetter* setter = sixteenSetter.Get()) setter->SetGameplayManagerRefsForR16();
        if (GameplayManager* m = gm.Get()) m->TriggerRoomSixteenTutoStepOne();
    });
}

void BuildGhostsAndCorridors(Application& app, const HotelMonsters::Hotel& hotel) {
    for (int number : HotelMonsters::kFlyingGhostRooms) {
        RoomAt room = Room(hotel, number);
        FlyingGhostSetup setup;
        // The path crosses from left to right while coming nearer the entrance: in a room 8 wide
        // and 10 deep it passes (-3.5, 7.5), (0, 5.5) and (3.5, 4), rising slightly in the middle.
        setup.waypoints = {room.place.At(-room.w() / 2 + 0.5f, 1.3f, room.d() * 0.75f),
                          room.place.At(0.0f, 1.6f, room.d() * 0.55f),
                          room.place.At(room.w() / 2 - 0.5f, 1.3f, room.d() * 0.4f)};
        GhostModelController& ghost = BuildFlyingGhost(app, room.root(), setup);
        Ref<GhostModelController> ref(ghost);
        OnceTrigger(app, room, "Ghost Trigger", 0.8f, 1.8f, ghost, [ref] {
            if (GhostModelController* g = ref.Get()) g->FollowUpTheWayPoints();
        });
    }

    for (int number : HotelMonsters::kHuntingGhostRooms) {
        RoomAt room = Room(hotel, number);
        // Along the left wall, clear of the walk from door to door.
        const float u = -room.w() / 2 + 0.9f;
        HuntingGhostSetup setup;
        setup.anchor = room.place.At(u, 0.0f, room.d() / 2);
        setup.room = &room.manager;
        setup.patrolPoints = {room.place.At(u, 1.0f, 1.6f), room.place.At(u, 1.0f, room.d() / 2),
                             room.place.At(u, 1.0f, room.d() - 1.4f)};
        // Room 83 gets a fourth point after the far one. At depth 10 the points lie at 1.6, 5, 8.6
        // and then 3, the last one 0.2 further from the wall.
        if (number == HotelMonsters::kHuntingGhostRooms[1])
            setup.patrolPoints.push_back(room.place.At(u + 0.2f, 1.1f, room.d() * 0.3f));
        BuildHuntingGhost(app, room.root(), setup);
    }

    // Paired by position with kCorridorAmbushRooms: room 28 waits 4.5 and room 76 waits 3.5. A
    // room added to that list needs a delay here too, because the index is not checked.
    const float delays[] = {4.5f, 3.5f};
    int i = 0;
    for (int number : HotelMonsters::kCorridorAmbushRooms) {
        RoomAt room = Room(hotel, number);
        AmbushMonsterController& monster = CrossingAmbush(app, room, "AmbushMonster", 1.4f, 4.0f);
        // A closet at hand on either side, past the rush's lane.
        for (float side : {-1.0f, 1.0f}) {
            // side is -1 for the left wall and 1 for the right. Multiplying the room's right by
            // -side makes both closets face the middle.
            const float u = side * (room.w() / 2 - WorldItemTemplates::kClosetDepth);
            WorldItemTemplates::Closet(app, room.root(), side < 0 ? "Closet A" : "Closet B",
                                       room.place.At(u, 0.0f, 3.2f), room.place.right() * -side);
        }
        // Has to follow the loop above, or the two new closets would not be registered as hiding
        // places.
        ClosetsOf(room, monster);
        Ref<AmbushMonsterController> ref(monster);
        // Copied out of the array so the callback keeps its own value after this function ends.
        const float delay = delays[i++];
        OnceTrigger(app, room, "Ambush Trigger", 0.8f, 1.8f, monster, [ref, delay] {
            if (AmbushMonsterController* m = ref.Get()) m->TriggerAmbushWithDelay(delay);
        });
    }
}

}  // namespace

// Builds nothing at all without a manager or with fewer than 93 room managers, so the unchecked
// lookups in Room stay within that list.
void HotelMonsters::Build(Application& app, const Hotel& hotel) {
    if (hotel.manager == nullptr || hotel.managers.size() < static_cast<std::size_t>(kChaseTwoEndRoom)) return;
    // The wand manager is reached through the touch interface and stays null if the rig, its frame
    // or the component is absent.
    MagicWandPowerManager* wand = nullptr;
    if (hotel.rig != nullptr)
        if (GameObject* frame = hotel.rig->_cadreThreeMagicWandObj.Get())
            wand = frame->GetComponent<MagicWandPowerManager>();

    BuildLessons(app, hotel, wand);

    ChaseObjects one = BuildChase(app, hotel, kChaseOneFirstRoom, kChaseOneEndRoom, true);
    auto& oneRefs = Room(hotel, kChaseOneFirstRoom).root()->gameObject().AddComponent<R37RefsSetter>();
    oneRefs._eyesMonsterAiController = Ref<EyesMonsterAIController>(one.monster);
    oneRefs._lookAtMonsterSpawnPointTR = Ref<Transform>(one.lookAtSpawn);
    oneRefs._eyesMonsterSpawnVfx = Ref<engine::ParticleEffect>(one.spawnVfx);
    oneRefs._monsterIntoVCamObj = Ref<GameObject>(one.introCam);
    // Room 36's exit leads into the first chase room, and room 42's exit leads into room 43, where
    // the chase ends.
    oneRefs._room36ExitDoor = Ref<RotatingDoor>(Room(hotel, 36).exitDoor());
    oneRefs._room37ExitDoor = Ref<RotatingDoor>(Room(hotel, 37).exitDoor());
    oneRefs._room42ExitDoor = Ref<RotatingDoor>(Room(hotel, 42).exitDoor());
    oneRefs._r43ColliderObj = Ref<GameObject>(one.endCollider);
    oneRefs._tempRtLightObj = Ref<GameObject>(one.tempLight);
    Ref<R37RefsSetter> oneSetter(oneRefs);
    // Captures the setter and not the chase objects, so the hand-over uses whatever the setter
    // holds when the player walks in.
    ChaseStart(app, hotel, kChaseOneFirstRoom, true, [oneSetter] {
        if (R37RefsSetter* setter = oneSetter.Get()) setter->SetGameplayManagerRefsForR37();
    });

    // The same chase 50 rooms later: rooms 87 to 93, with the doors of 86, 87 and 92 in the roles
    // of 36, 37 and 42.
    ChaseObjects two = BuildChase(app, hotel, kChaseTwoFirstRoom, kChaseTwoEndRoom, false);
    auto& twoRefs = Room(hotel, kChaseTwoFirstRoom).root()->gameObject().AddComponent<R87RefsSetter>();
    twoRefs._eyesMonsterAiTwoController = Ref<EyesMonsterAIController>(two.monster);
    twoRefs._lookAtMonsterTwoSpawnPointTR = Ref<Transform>(two.lookAtSpawn);
    twoRefs._eyesMonsterTwoSpawnVfx = Ref<engine::ParticleEffect>(two.spawnVfx);
    twoRefs._monsterTwoIntoVCamObj = Ref<GameObject>(two.introCam);
    twoRefs._room86ExitDoor = Ref<RotatingDoor>(Room(hotel, 86).exitDoor());
    twoRefs._room87ExitDoor = Ref<RotatingDoor>(Room(hotel, 87).exitDoor());
    twoRefs._room92ExitDoor = Ref<RotatingDoor>(Room(hotel, 92).exitDoor());
    twoRefs._r93ColliderObj = Ref<GameObject>(two.endCollider);
    twoRefs._tempR87RtLightObj = Ref<GameObject>(two.tempLight);
    Ref<R87RefsSetter> twoSetter(twoRefs);
    ChaseStart(app, hotel, kChaseTwoFirstRoom, false, [twoSetter] {
        if (R87RefsSetter* setter = twoSetter.Get()) setter->SetGameplayManagerRefsForR87();
    });

    BuildGhostsAndCorridors(app, hotel);
}

}  // namespace wendrimar
