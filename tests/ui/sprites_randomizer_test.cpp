/*
 * Switches a picture on and off twenty times and collects the sprites it shows, with the random
 * draw on and then off.
 */
#include "ui/sprites_randomizer.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/objects/application.h"
#include "engine/objects/game_object.h"
#include "engine/widgets/image.h"

namespace wendrimar {
namespace {

// Each enable draws again from the whole list (the last entry included); switched off, the image
// keeps what it was authored with.
TEST(SpritesRandomizerTest, DrawsFromItsWholeListOnEachEnableUnlessSwitchedOff) {
    for (bool randomize : {true, false}) {
        SCOPED_TRACE(randomize);
        engine::Application app;
        engine::GameObject& go = app.CreateGameObject("Picture");
        // Off while the component is added and its fields are set, so that the first draw already
        // finds the image and the list.
        go.SetActive(false);
        auto& image = go.AddComponent<engine::Image>();
        const engine::SpritePtr authored = engine::MakeSprite("Authored");
        image.SetSprite(authored);
        auto& randomizer = go.AddComponent<SpritesRandomizer>();
        randomizer._randomizeSprite = randomize;
        randomizer._imageToRandomize = engine::Ref<engine::Image>(image);
        randomizer._spritesList = {engine::MakeSprite("Eyes"), engine::MakeSprite("Hand")};
        // A set, since neither the order nor the number of repeats matters. With an even draw,
        // twenty tries miss one of two sprites about twice in a million.
        std::set<engine::SpritePtr> shown;
        for (int i = 0; i < 20; ++i) {
            go.SetActive(true);
            shown.insert(image.sprite());
            go.SetActive(false);
        }
        if (randomize)
            EXPECT_EQ(shown, (std::set<engine::SpritePtr>(randomizer._spritesList.begin(),
                                                          randomizer._spritesList.end())));
        else
            EXPECT_EQ(shown, (std::set<engine::SpritePtr>{authored}));
    }
}

}  // namespace
}  // namespace wendrimar
