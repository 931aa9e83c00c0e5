/*
 * Exercises the wall reskinner in a small hand-built room: swapping walls for spawned ones and
 * back, recolouring wall parts, collecting realtime lights and switching on eye decals. Each test
 * builds its own world, so nothing carries over between them. A test fills the tool's public
 * lists, material or prefab factory directly, runs an operation, then inspects both the tool's
 * result lists and the scene objects it should have changed.
 */
#include "ui/wall_one_reskinner.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "engine/maths/random.h"
#include "engine/objects/application.h"
#include "engine/objects/game_object.h"
#include "engine/scene/light.h"
#include "engine/scene/renderer.h"

namespace wendrimar {
namespace {

using engine::GameObject;

// Members initialise in declaration order, and `room` and `tool` are references obtained through
// `app`, so `app` has to stay first.
struct ReskinWorld {
    engine::Application app;
    GameObject& room = app.CreateGameObject("Room");
    WallOneReskinner& tool = room.AddComponent<WallOneReskinner>();

    // Child order matters: Face, Back and Trim become children 0, 1 and 2, which the recolouring
    // test reads by index. Walls enter the tool's list in call order, and the eye test depends on
    // that order.
    GameObject& Wall(const char* name) {
        GameObject& wall = app.CreateGameObject(name, &room.transform());
        for (const char* part : {"Face", "Back", "Trim"})
            app.CreateGameObject(part, &wall.transform()).AddComponent<engine::Renderer>();
        tool._wallOneObjs.emplace_back(wall);
        return wall;
    }
    engine::Light& LightNamed(const char* name, bool active = true) {
        GameObject& go = app.CreateGameObject(name, &room.transform());
        go.SetActive(active);
        return go.AddComponent<engine::Light>();
    }
};

TEST(WallOneReskinnerTest, SwapsEveryWallForWallThreeAtItsPoseAndBack) {
    ReskinWorld w;
    GameObject& wall = w.Wall("Wall One");
    wall.transform().SetLocalPosition({1, 0, 2});
    wall.transform().SetLocalEulerAngles({0, 90, 0});
    wall.transform().SetLocalScale({2, 1, 1});
    GameObject& lamp = w.app.CreateGameObject("Lamp", &wall.transform());
    // The lamp hangs under the wall but is also listed on its own; both must go off with the swap
    // and come back on afterwards.
    w.tool._wallLampObjs.emplace_back(lamp);
    w.tool._wallThreePrefab = [](engine::Application& app,
                                 engine::Transform* parent) -> GameObject& {
        return app.CreateGameObject("Wall Three", parent);
    };

    w.tool.ChangeAllWallOneToWallThree();
    ASSERT_EQ(w.tool._spawnedWalls.size(), 1u);
    GameObject* three = w.tool._spawnedWalls[0].Get();
    ASSERT_NE(three, nullptr);
    // The new wall is a sibling of the old one, so their local poses can be compared directly.
    EXPECT_EQ(three->transform().parent(), &w.room.transform());
    EXPECT_EQ(three->transform().localPosition(), (engine::Vector3{1, 0, 2}));
    EXPECT_NEAR(three->transform().localEulerAngles().y, 90.0f, 1e-3f);
    EXPECT_EQ(three->transform().localScale(), (engine::Vector3{2, 1, 1}));
    EXPECT_FALSE(wall.activeSelf());
    EXPECT_FALSE(lamp.activeSelf());

    w.tool.ReactivateAllWallOne();
    w.app.RunFrame(0.02);
    // The entry stays in the list, but its reference must be empty after the frame has run.
    EXPECT_FALSE(w.tool._spawnedWalls[0]);
    EXPECT_TRUE(wall.activeSelf());
    EXPECT_TRUE(lamp.activeSelf());
}

TEST(WallOneReskinnerTest, RecoloursOnlyTheFirstTwoPartsOfEachWall) {
    ReskinWorld w;
    GameObject& wall = w.Wall("Wall One");
    w.tool._wallOneMagentaMat = engine::MakeMaterial("Magenta", {});
    w.tool._newTargetColore = WallOneColor::Magenta;
    w.tool.ChangeAllWallsOneMaterials();
    auto part = [&](int i) {
        return wall.transform().GetChild(i)->gameObject().GetComponent<engine::Renderer>();
    };
    EXPECT_EQ(part(0)->sharedMaterial(), w.tool._wallOneMagentaMat);
    EXPECT_EQ(part(1)->sharedMaterial(), w.tool._wallOneMagentaMat);
    // Trim was never given a material, so null shows that the third part was left alone.
    EXPECT_EQ(part(2)->sharedMaterial(), nullptr);
}

TEST(WallOneReskinnerTest, TheLightGrabKeepsItsFirstResult) {
    ReskinWorld w;
    engine::Light& rt = w.LightNamed("Point Light RT");
    w.LightNamed("Point Light RT", false);  // switched off: not collected
    w.LightNamed("Baked Light");
    w.app.RunFrame(0.02);
    w.tool.GrabAllLightsInChildren();
    ASSERT_EQ(w.tool._allRoomRealtimeLights.size(), 1u);
    EXPECT_EQ(w.tool._allRoomRealtimeLights[0].Get(), &rt);

    // A second match now exists: a fresh scan would give 2 lights and an appending one 3, so a
    // size of 1 proves the first result was kept.
    w.LightNamed("Point Light RT");
    w.tool.GrabAllLightsInChildren();
    EXPECT_EQ(w.tool._allRoomRealtimeLights.size(), 1u);
}

// Only a wall's own children count as its eyes, and each wall's draw takes from every eye found
// so far: a later wall may light an earlier wall's eyes instead of its own.
TEST(WallOneReskinnerTest, EachWallLightsOneOfTheEyesFoundSoFarOnTheWallsThemselves) {
    int secondLitItsOwn = 0;
    int secondLitTheFirsts = 0;
    // Sixteen fixed seeds let both outcomes of the last draw appear; with two equally likely eyes,
    // one outcome would be missing in about 1 of 32768 such sets.
    for (std::uint64_t seed = 0; seed < 16; ++seed) {
        SCOPED_TRACE(seed);
        ReskinWorld w;
        w.app.random().Seed(seed);
        auto eyesUnder = [&w](GameObject& parent) -> GameObject& {
            GameObject& eyes = w.app.CreateGameObject("Eyes Quad", &parent.transform());
            // Eyes start switched off, so any found on later were lit by the tool.
            eyes.SetActive(false);
            return eyes;
        };
        GameObject& first = w.Wall("First Wall");
        GameObject& firstEyes = eyesUnder(first);
        // This wall adds no eyes, so a draw made here can still pick only the first wall's.
        w.Wall("Bare Wall");
        GameObject& second = w.Wall("Second Wall");
        // Same name as the collected eyes, but one level deeper under Face, so only its depth can
        // exclude it.
        GameObject& deepEyes = eyesUnder(second.transform().GetChild(0)->gameObject());
        GameObject& secondEyes = eyesUnder(second);

        w.tool.PickARandomEyeAndActivateIt();
        ASSERT_EQ(w.tool._eyesDetected.size(), 2u);
        EXPECT_EQ(w.tool._eyesDetected[0].Get(), &firstEyes);
        EXPECT_EQ(w.tool._eyesDetected[1].Get(), &secondEyes);
        EXPECT_TRUE(firstEyes.activeSelf());  // the first wall's draw had only its own
        EXPECT_FALSE(deepEyes.activeSelf()) << "a part's decal is not the wall's";
        // The conditional yields the counter itself, so each seed raises exactly one of the two.
        ++(secondEyes.activeSelf() ? secondLitItsOwn : secondLitTheFirsts);
    }
    EXPECT_GT(secondLitItsOwn, 0);
    EXPECT_GT(secondLitTheFirsts, 0);
}

TEST(WallOneReskinnerTest, NoEyesFoundLightsNothing) {
    ReskinWorld w;
    GameObject& wall = w.Wall("Wall One");
    // A direct child of the wall like the collected eyes, but under another name, which leaves the
    // tool with an empty list to draw from.
    GameObject& decal = w.app.CreateGameObject("Eyes Decal", &wall.transform());
    decal.SetActive(false);
    w.tool.PickARandomEyeAndActivateIt();
    EXPECT_TRUE(w.tool._eyesDetected.empty());
    EXPECT_FALSE(decal.activeSelf());
}

}  // namespace
}  // namespace wendrimar
