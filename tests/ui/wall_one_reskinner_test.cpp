#include "ui/wall_one_reskinner.h"

#include <gtest/gtest.h>

#include "engine/objects/application.h"
#include "engine/objects/game_object.h"
#include "engine/scene/light.h"
#include "engine/scene/renderer.h"

namespace wendrimar {
namespace {

using engine::GameObject;

struct ReskinWorld {
    engine::Application app;
    GameObject& room = app.CreateGameObject("Room");
    WallOneReskinner& tool = room.AddComponent<WallOneReskinner>();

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
    w.tool._wallLampObjs.emplace_back(lamp);
    w.tool._wallThreePrefab = [](engine::Application& app,
                                 engine::Transform* parent) -> GameObject& {
        return app.CreateGameObject("Wall Three", parent);
    };

    w.tool.ChangeAllWallOneToWallThree();
    ASSERT_EQ(w.tool._spawnedWalls.size(), 1u);
    GameObject* three = w.tool._spawnedWalls[0].Get();
    ASSERT_NE(three, nullptr);
    EXPECT_EQ(three->transform().parent(), &w.room.transform());
    EXPECT_EQ(three->transform().localPosition(), (engine::Vector3{1, 0, 2}));
    EXPECT_NEAR(three->transform().localEulerAngles().y, 90.0f, 1e-3f);
    EXPECT_EQ(three->transform().localScale(), (engine::Vector3{2, 1, 1}));
    EXPECT_FALSE(wall.activeSelf());
    EXPECT_FALSE(lamp.activeSelf());

    w.tool.ReactivateAllWallOne();
    w.app.RunFrame(0.02);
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

    w.LightNamed("Point Light RT");
    w.tool.GrabAllLightsInChildren();
    EXPECT_EQ(w.tool._allRoomRealtimeLights.size(), 1u);
}

TEST(WallOneReskinnerTest, LightsOneEyeAWallFromEverythingFoundSoFar) {
    ReskinWorld w;
    GameObject& bare = w.Wall("Bare Wall");
    (void)bare;
    GameObject& eyed = w.Wall("Eyed Wall");
    GameObject& eyes =
        w.app.CreateGameObject("Eyes Quad", &eyed.transform().GetChild(0)->transform());
    eyes.SetActive(false);
    w.tool.PickARandomEyeAndActivateIt();
    ASSERT_EQ(w.tool._eyesDetected.size(), 1u);
    EXPECT_TRUE(eyes.activeSelf());
}

}  // namespace
}  // namespace wendrimar
