#include "ui/sprites_randomizer.h"

#include <gtest/gtest.h>

#include "engine/objects/application.h"
#include "engine/objects/game_object.h"
#include "engine/widgets/image.h"

namespace wendrimar {
namespace {

TEST(SpritesRandomizerTest, DrawsFromItsListOnEachEnableUnlessSwitchedOff) {
    for (bool randomize : {true, false}) {
        SCOPED_TRACE(randomize);
        engine::Application app;
        engine::GameObject& go = app.CreateGameObject("Picture");
        go.SetActive(false);
        auto& image = go.AddComponent<engine::Image>();
        const engine::SpritePtr authored = engine::MakeSprite("Authored");
        image.SetSprite(authored);
        auto& randomizer = go.AddComponent<SpritesRandomizer>();
        randomizer._randomizeSprite = randomize;
        randomizer._imageToRandomize = engine::Ref<engine::Image>(image);
        randomizer._spritesList = {engine::MakeSprite("Eyes"), engine::MakeSprite("Hand")};
        go.SetActive(true);
        if (randomize)
            EXPECT_TRUE(image.sprite() == randomizer._spritesList[0] ||
                        image.sprite() == randomizer._spritesList[1]);
        else
            EXPECT_EQ(image.sprite(), authored);
    }
}

}  // namespace
}  // namespace wendrimar
