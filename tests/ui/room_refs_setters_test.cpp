// The per-room setters hand their scene fields to the run manager, in order, empty ones too.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "content/run_manager_template.h"
#include "engine/audio/audio_source.h"
#include "engine/objects/application.h"
#include "engine/objects/game_object.h"
#include "engine/scene/particle_effect.h"
#include "setpieces/ambush_tutorial_rooms.h"
#include "setpieces/big_library_set_pieces.h"
#include "setpieces/eyes_monster_chases.h"
#include "gameplay/gameplay_manager.h"
#include "gameplay/room_manager.h"
#include "interaction/magic_wand_power_manager.h"
#include "interaction/rotating_door.h"
#include "monsters/ambush_monster_controller.h"
#include "monsters/eyes_monster_ai_controller.h"
#include "monsters/face_monster_ai_controller.h"
#include "ui/r16_refs_setter.h"
#include "ui/r37_refs_setter.h"
#include "ui/r51_refs_setter.h"
#include "ui/r7_refs_setter.h"
#include "ui/r87_refs_setter.h"
#include "ui/r9_refs_setter.h"

namespace wendrimar {
namespace {

using engine::Application;
using engine::GameObject;
using engine::Ref;

// Built switched off, so that nothing of them wakes: only their handles matter here.
template <class T>
void Fill(Application& app, Ref<T>& field) {
    // Each call creates an object of its own, so two filled fields never hold the same handle. A
    // setter that swapped two doors, say _room36ExitDoor and _room37ExitDoor, is therefore caught
    // by the pointer comparison.
    GameObject& go = app.CreateGameObject("Referenced");
    // Has to come before AddComponent: a component added to an object that is still on could wake
    // at once, with none of its own fields set.
    go.SetActive(false);
    // A GameObject is the referenced thing itself and a Transform already comes with the object,
    // so neither is added as a component. The tests are if constexpr because the branches that do
    // not fit a given T would not compile for it.
    if constexpr (std::is_same_v<T, GameObject>)
        field = Ref<T>(go);
    else if constexpr (std::is_same_v<T, engine::Transform>)
        field = Ref<T>(go.transform());
    else
        field = Ref<T>(go.AddComponent<T>());
}

// A pair a field: what the setter holds, what the run manager holds after the hand-over.
using Pairs = std::vector<std::pair<const void*, const void*>>;
// One T serves both arguments, so pairing two references of different types does not compile.
template <class T>
std::pair<const void*, const void*> P(const Ref<T>& given, const Ref<T>& held) {
    // Reduced to const void* so that fields of different types fit in one vector. An empty
    // reference has to give nullptr here, which the run with fill false relies on.
    return {given.Get(), held.Get()};
}

// Builds the setter (its fields filled or left empty), runs its operation and pairs its fields
// with the run manager's, in the order of the hand-over.
struct SetterCase {
    // Goes into SCOPED_TRACE: the assertions compare bare addresses, which would not tell which
    // setter failed.
    const char* name;
    // The manager passed in is used just to read the result back. The setter's own operation takes
    // no argument and has to find its manager by itself, which is what the second test depends on.
    // The pairs are bare addresses, to be compared while the application is alive.
    std::function<Pairs(Application&, GameplayManager&, bool fill)> run;
};

// Adds a new setter on a new object at each call, so with fill false its fields are untouched and
// nothing is left over from an earlier run. The object is created in the application, which must
// outlive the returned reference.
template <class Setter>
Setter& Make(Application& app) {
    return app.CreateGameObject("Setter").AddComponent<Setter>();
}

// Both tests walk this table, so a new setter needs just a new row. A field missing from a row's
// pairs is not checked at all; one that is paired but not filled fails the non-null check of the
// first test.
const SetterCase kCases[] = {
    {"R7",
     [](Application& app, GameplayManager& m, bool fill) {
         auto& s = Make<R7RefsSetter>(app);
         if (fill) {
             Fill(app, s._roomSevenAmbushMonsterObj), Fill(app, s._roomSevenManager);
             Fill(app, s._roomSevenAmbushMonster), Fill(app, s._roomSevenTutoCanvasObj);
             Fill(app, s._roomSevenExitDoor);
         }
         // The pairs are read right after this call with no frame run in between, so the setter
         // must have finished copying when it returns.
         s.SetGameplayManagerRefsForR7();
         // R7, R9 and R16 all land in AmbushTutorialRooms, under field names of their own. The
         // result of As is dereferenced directly, so AttachConcerns must have run on m before.
         return Pairs{P(s._roomSevenAmbushMonsterObj, m.ambushRooms.As<AmbushTutorialRooms>()->_roomSevenAmbushMonsterObj),
                      P(s._roomSevenManager, m.ambushRooms.As<AmbushTutorialRooms>()->_roomSevenManager),
                      P(s._roomSevenAmbushMonster, m.ambushRooms.As<AmbushTutorialRooms>()->_roomSevenAmbushMonster),
                      P(s._roomSevenTutoCanvasObj, m.ambushRooms.As<AmbushTutorialRooms>()->_roomSevenTutoCanvasObj),
                      P(s._roomSevenExitDoor, m.ambushRooms.As<AmbushTutorialRooms>()->_roomSevenExitDoor)};
     }},
    {"R9",
     [](Application& app, GameplayManager& m, bool fill) {
         auto& s = Make<R9RefsSetter>(app);
         if (fill) {
             Fill(app, s._magicWandTutoCanvasObj), Fill(app, s._roomNineAmbushMonsterObj);
             Fill(app, s._roomNineManager), Fill(app, s._roomNineAmbushMonster);
             // The fields are not limited to the setter's own room: room eight's exit door travels
             // with R9, as room fifteen's door does with R16.
             Fill(app, s._magicWandPowerManager), Fill(app, s._roomEightExitDoor);
             Fill(app, s._roomNineExitDoor);
         }
         s.SetGameplayManagerRefsForR9();
         return Pairs{P(s._magicWandTutoCanvasObj, m.ambushRooms.As<AmbushTutorialRooms>()->_magicWandTutoCanvasObj),
                      P(s._roomNineAmbushMonsterObj, m.ambushRooms.As<AmbushTutorialRooms>()->_roomNineAmbushMonsterObj),
                      P(s._roomNineManager, m.ambushRooms.As<AmbushTutorialRooms>()->_roomNineManager),
                      P(s._roomNineAmbushMonster, m.ambushRooms.As<AmbushTutorialRooms>()->_roomNineAmbushMonster),
                      P(s._magicWandPowerManager, m.ambushRooms.As<AmbushTutorialRooms>()->_magicWandPowerManager),
                      P(s._roomEightExitDoor, m.ambushRooms.As<AmbushTutorialRooms>()->_roomEightExitDoor),
                      P(s._roomNineExitDoor, m.ambushRooms.As<AmbushTutorialRooms>()->_roomNineExitDoor)};
     }},
    {"R16",
     [](Application& app, GameplayManager& m, bool fill) {
         auto& s = Make<R16RefsSetter>(app);
         if (fill) {
             Fill(app, s._roomSixteenAmbushMonsterObj), Fill(app, s._roomSixteenManager);
             Fill(app, s._roomSixteenAmbushMonster), Fill(app, s._roomFifteenDoorScript);
             Fill(app, s._roomSixteenDoorScript), Fill(app, s._tutoInstructionsUIObj);
         }
         s.SetGameplayManagerRefsForR16();
         return Pairs{P(s._roomSixteenAmbushMonsterObj, m.ambushRooms.As<AmbushTutorialRooms>()->_roomSixteenAmbushMonsterObj),
                      P(s._roomSixteenManager, m.ambushRooms.As<AmbushTutorialRooms>()->_roomSixteenManager),
                      P(s._roomSixteenAmbushMonster, m.ambushRooms.As<AmbushTutorialRooms>()->_roomSixteenAmbushMonster),
                      P(s._roomFifteenDoorScript, m.ambushRooms.As<AmbushTutorialRooms>()->_roomFifteenDoorScript),
                      P(s._roomSixteenDoorScript, m.ambushRooms.As<AmbushTutorialRooms>()->_roomSixteenDoorScript),
                      P(s._tutoInstructionsUIObj, m.ambushRooms.As<AmbushTutorialRooms>()->_tutoInstructionsUIObj)};
     }},
    {"R37",
     [](Application& app, GameplayManager& m, bool fill) {
         auto& s = Make<R37RefsSetter>(app);
         if (fill) {
             Fill(app, s._eyesMonsterAiController), Fill(app, s._lookAtMonsterSpawnPointTR);
             Fill(app, s._eyesMonsterSpawnVfx), Fill(app, s._monsterIntoVCamObj);
             Fill(app, s._room36ExitDoor), Fill(app, s._room37ExitDoor),
                 Fill(app, s._room42ExitDoor);
             Fill(app, s._r43ColliderObj), Fill(app, s._tempRtLightObj);
         }
         s.SetGameplayManagerRefsForR37();
         // These land in EyesMonsterChases, which takes the R87 fields as well. The three doors
         // are told apart by the separate objects Fill made for them.
         return Pairs{P(s._eyesMonsterAiController, m.chases.As<EyesMonsterChases>()->_eyesMonsterAiController),
                      P(s._lookAtMonsterSpawnPointTR, m.chases.As<EyesMonsterChases>()->_lookAtMonsterSpawnPointTR),
                      P(s._eyesMonsterSpawnVfx, m.chases.As<EyesMonsterChases>()->_eyesMonsterSpawnVfx),
                      P(s._monsterIntoVCamObj, m.chases.As<EyesMonsterChases>()->_monsterIntoVCamObj),
                      P(s._room36ExitDoor, m.chases.As<EyesMonsterChases>()->_room36ExitDoor),
                      P(s._room37ExitDoor, m.chases.As<EyesMonsterChases>()->_room37ExitDoor),
                      P(s._room42ExitDoor, m.chases.As<EyesMonsterChases>()->_room42ExitDoor),
                      P(s._r43ColliderObj, m.chases.As<EyesMonsterChases>()->_r43ColliderObj),
                      P(s._tempRtLightObj, m.chases.As<EyesMonsterChases>()->_tempRtLightObj)};
     }},
    {"R51",
     [](Application& app, GameplayManager& m, bool fill) {
         auto& s = Make<R51RefsSetter>(app);
         if (fill) {
             // resize puts empty references into the lists; the loops below then fill them in
             // place, which is why they take each element by reference.
             s._cubePrefabsToRandomize.resize(2), s._randomKeyCubesPositionsTRs.resize(3);
             for (auto& cube : s._cubePrefabsToRandomize) Fill(app, cube);
             for (auto& spot : s._randomKeyCubesPositionsTRs) Fill(app, spot);
             Fill(app, s._faceMonsterViewVCamObj), Fill(app, s._faceMonsterAiController);
             Fill(app, s._keyCubeVCamObj), Fill(app, s._cubesPanelVCamObj);
             Fill(app, s._libraryBgMusicSfxPlayer), Fill(app, s._keyCubesPanelTutoObj);
             // A clip is a value and not a reference, so it is set directly instead of through
             // Fill.
             s._moodSfxClips = {engine::AudioClip("Mood", 20.0f)};
         }
         s.SetGameplayManagerRefsForR51();
         // The lists go over whole, element by element: an empty one empties the run manager's.
         Pairs pairs;
         // Walks to the longer of the two lengths and puts nullptr for the side that has run out,
         // so a difference in length shows as a mismatch. With 2 cubes given and none held it adds
         // (a, null) and (b, null); with none given and 2 still held it adds (null, a) and (null,
         // b).
         auto lists = [&pairs](const auto& given, const auto& held) {
             for (std::size_t i = 0; i < std::max(given.size(), held.size()); ++i)
                 pairs.emplace_back(i < given.size() ? given[i].Get() : nullptr,
                                    i < held.size() ? held[i].Get() : nullptr);
         };
         lists(s._cubePrefabsToRandomize, m.library.As<BigLibrarySetPieces>()->_cubePrefabsToRandomize);
         lists(s._randomKeyCubesPositionsTRs, m.library.As<BigLibrarySetPieces>()->_randomKeyCubesPositionsTRs);
         const std::vector<engine::AudioClip>& heldClips = m.library.As<BigLibrarySetPieces>()->_moodSfxClips;
         const bool clipsHeld = !heldClips.empty() && heldClips == s._moodSfxClips;
         // Clips have no handle to pair, so the setter's address stands in as a marker. A filled
         // list gives (&s, &s) when the manager holds equal clips, and (&s, nullptr) when it does
         // not.
         pairs.emplace_back(s._moodSfxClips.empty() ? nullptr : &s, clipsHeld ? &s : nullptr);
         for (const auto& p : {P(s._faceMonsterViewVCamObj, m.library.As<BigLibrarySetPieces>()->_faceMonsterViewVCamObj),
                               P(s._faceMonsterAiController, m.library.As<BigLibrarySetPieces>()->_faceMonsterAiController),
                               P(s._keyCubeVCamObj, m.library.As<BigLibrarySetPieces>()->_keyCubeVCamObj),
                               P(s._cubesPanelVCamObj, m.library.As<BigLibrarySetPieces>()->_cubesPanelVCamObj),
                               P(s._libraryBgMusicSfxPlayer, m.library.As<BigLibrarySetPieces>()->_libraryBgMusicSfxPlayer),
                               P(s._keyCubesPanelTutoObj, m.library.As<BigLibrarySetPieces>()->_keyCubesPanelTutoObj)})
             pairs.push_back(p);
         return pairs;
     }},
    {"R87",
     [](Application& app, GameplayManager& m, bool fill) {
         auto& s = Make<R87RefsSetter>(app);
         if (fill) {
             Fill(app, s._eyesMonsterAiTwoController), Fill(app, s._lookAtMonsterTwoSpawnPointTR);
             Fill(app, s._eyesMonsterTwoSpawnVfx), Fill(app, s._monsterTwoIntoVCamObj);
             Fill(app, s._room86ExitDoor), Fill(app, s._room87ExitDoor),
                 Fill(app, s._room92ExitDoor);
             Fill(app, s._r93ColliderObj), Fill(app, s._tempR87RtLightObj);
         }
         s.SetGameplayManagerRefsForR87();
         // The same concern as for R37, but in its own set of fields. Were these written into
         // R37's fields instead, the ones read here would stay empty and the comparison would
         // fail.
         return Pairs{P(s._eyesMonsterAiTwoController, m.chases.As<EyesMonsterChases>()->_eyesMonsterAiTwoController),
                      P(s._lookAtMonsterTwoSpawnPointTR, m.chases.As<EyesMonsterChases>()->_lookAtMonsterTwoSpawnPointTR),
                      P(s._eyesMonsterTwoSpawnVfx, m.chases.As<EyesMonsterChases>()->_eyesMonsterTwoSpawnVfx),
                      P(s._monsterTwoIntoVCamObj, m.chases.As<EyesMonsterChases>()->_monsterTwoIntoVCamObj),
                      P(s._room86ExitDoor, m.chases.As<EyesMonsterChases>()->_room86ExitDoor),
                      P(s._room87ExitDoor, m.chases.As<EyesMonsterChases>()->_room87ExitDoor),
                      P(s._room92ExitDoor, m.chases.As<EyesMonsterChases>()->_room92ExitDoor),
                      P(s._r93ColliderObj, m.chases.As<EyesMonsterChases>()->_r93ColliderObj),
                      P(s._tempR87RtLightObj, m.chases.As<EyesMonsterChases>()->_tempR87RtLightObj)};
     }},
};

TEST(RoomRefsSettersTest, HandEveryFieldOverInOrderAndEmptyOnesOverwrite) {
    for (const SetterCase& c : kCases) {
        SCOPED_TRACE(c.name);
        Application app;
        GameObject& managerObj = app.CreateGameObject("GameplayManager");
        // Added to an object that is on, unlike the stray manager of the next test; this is the
        // manager the setters find.
        GameplayManager& manager = managerObj.AddComponent<GameplayManager>();
        // Needed before the first run, as the rows read through the concerns.
        RunManagerTemplate::AttachConcerns(manager);

        for (int pass = 0; pass < 2; ++pass) {  // a second run hands over the same again
            // Each run builds a new setter with new objects, so the second pass expects other
            // addresses than the first. A setter that filled only fields still empty would pass
            // once and fail here.
            for (const auto& [given, held] : c.run(app, manager, true)) {
                // Without this check a field that was never filled would pass the next line as
                // null equal to null.
                EXPECT_NE(given, nullptr);
                EXPECT_EQ(held, given);
            }
        }
        // Has to follow the filled passes: the manager now holds live references, so finding null
        // afterwards shows that the empty fields were written over them.
        for (const auto& [given, held] : c.run(app, manager, false)) {
            EXPECT_EQ(given, nullptr);
            EXPECT_EQ(held, nullptr);
        }
    }
}

TEST(RoomRefsSettersTest, WithoutARunManagerNothingIsHandedOver) {
    for (const SetterCase& c : kCases) {
        SCOPED_TRACE(c.name);
        Application app;
        // A manager that is not the scene's registered one must not be written either.
        GameObject& stray = app.CreateGameObject("Stray");
        // Switched off before the manager is added, so that it does not become the registered
        // instance.
        stray.SetActive(false);
        GameplayManager& unregistered = stray.AddComponent<GameplayManager>();
        // The stray manager needs its concerns too, since the rows read its fields back through
        // them.
        RunManagerTemplate::AttachConcerns(unregistered);
        // Stops the test if a manager is registered after all, because the check below would then
        // no longer be about a scene without one.
        ASSERT_EQ(GameplayManager::Instance(app), nullptr);
        // The first of each pair is a filled field and not null, so only the manager's side is
        // looked at.
        for (const auto& pair : c.run(app, unregistered, true)) EXPECT_EQ(pair.second, nullptr);
    }
}

}  // namespace
}  // namespace wendrimar
