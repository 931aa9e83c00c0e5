// The small test hotel stands in for the hotel in the run manager's tests only while it wires
// the run manager and the touch interface as the hotel does; a reference wired apart in one of
// them once let a fault through that only the hotel showed.
#include "support/run_test_scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/scene_catalog.h"
#include "engine/objects/application.h"
#include "engine/objects/game_object.h"
#include "engine/objects/scene_manager.h"
#include "engine/objects/transform.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "gameplay/gameplay_manager.h"
#include "gameplay/player_move_controller.h"
#include "shared/mobile_rig_btns_refs.h"

namespace wendrimar::testing {
namespace {

constexpr double kFrame = 0.02;

// Where an object hangs in its scene, "" for none.
std::string PathOf(const engine::GameObject* go) {
    if (go == nullptr) return "";
    std::string path = go->name();
    for (const engine::Transform* t = go->transform().parent(); t != nullptr; t = t->parent())
        path = t->gameObject().name() + "/" + path;
    return path;
}
template <class T>
std::string PathOf(const engine::Ref<T>& ref) {
    const T* target = ref.Get();
    if constexpr (std::is_same_v<T, engine::GameObject>)
        return PathOf(target);
    else
        return target != nullptr ? PathOf(&target->gameObject()) : "";
}

struct Reference {
    const char* name;
    std::string (*path)(const GameplayManager&);
};

#define RUN_REF(field) Reference{#field, [](const GameplayManager& m) { return PathOf(m.field); }}
#define HUD_REF(field) \
    Reference{#field, [](const GameplayManager& m) { return PathOf(m._mobileRigBtnsRefs->field); }}

// Every reference of the touch interface, and those of the run manager that every gameplay
// scene wires the same way (the hotel's rooms and set pieces are its own).
const std::vector<Reference>& References() {
    static const std::vector<Reference> table{
        RUN_REF(_playerMoveController), RUN_REF(_mobileRigBtnsRefs), RUN_REF(_gameOverUICanvasObj),
        RUN_REF(_noThanksBtnObj), RUN_REF(_reviveAdsBtn),
        HUD_REF(_centerCircleSprite), HUD_REF(_interactButton), HUD_REF(_helpingDescription),
        HUD_REF(_jumpButton), HUD_REF(_sprintButton), HUD_REF(_settingsButton),
        HUD_REF(_coinsCounterTxtSpot), HUD_REF(_cadreOneFlashlightObj), HUD_REF(_flashlightIconObj),
        HUD_REF(_flashlightFillObj), HUD_REF(_flashlightFillImg), HUD_REF(_flashlightCountSpot),
        HUD_REF(_flashlightRefillBtnObj), HUD_REF(_realFlashlightInteractBtn),
        HUD_REF(_refillFlashlightPanel), HUD_REF(_cadreTwoLighterObj), HUD_REF(_lighterIconObj),
        HUD_REF(_lighterFillObj), HUD_REF(_lighterFillImg), HUD_REF(_lighterCountSpot),
        HUD_REF(_lighterRefillBtnObj), HUD_REF(_realLighterInteractBtn),
        HUD_REF(_refillLighterPanel), HUD_REF(_cadreThreeMagicWandObj),
        HUD_REF(_cadreFourKeyCubeHelpObj), HUD_REF(_doorLockedPanel),
        HUD_REF(_openDoorNowAdButton), HUD_REF(_openLockedDoorAdBtn), HUD_REF(_checkpointTextObj),
        Reference{"_buttonsObjectsList",
                  [](const GameplayManager& m) {
                      std::string paths;
                      for (const auto& button : m._mobileRigBtnsRefs->_buttonsObjectsList)
                          paths += PathOf(button) + ";";
                      return paths;
                  }},
    };
    return table;
}

#undef RUN_REF
#undef HUD_REF

struct Started {
    engine::Application app;
    void Load(const char* scene) {
        app.scenes().LoadScene(scene);
        for (int i = 0; i < 2; ++i) app.RunFrame(kFrame);
    }
    const GameplayManager& manager() { return *GameplayManager::Instance(app); }
};

TEST(RunTestSceneTest, TheRunManagerAndTheTouchInterfaceAreWiredAsInTheHotel) {
    Started hotel;
    SceneCatalog::RegisterAll(hotel.app);
    hotel.Load(kGameplaySceneName);
    Started small;
    RunTestScene::Register(small.app, 3);
    small.Load(RunTestScene::kGameplayScene);

    for (const Reference& ref : References()) {
        SCOPED_TRACE(ref.name);
        const std::string inHotel = ref.path(hotel.manager());
        EXPECT_NE(inHotel, "") << "the hotel leaves it unset";
        EXPECT_EQ(ref.path(small.manager()), inHotel);
    }
}

}  // namespace
}  // namespace wendrimar::testing
