#pragma once

#include <vector>

#include "engine/objects/component.h"
#include "engine/objects/ref.h"
#include "engine/widgets/sprite.h"

namespace engine {
class Image;
}

namespace wendrimar {

// Gives an interface picture a different look each time it is shown: a sprite drawn from a
// list whenever the component is enabled.
class SpritesRandomizer : public engine::Component {
public:
    // Scene values.
    bool _randomizeSprite = true;
    engine::Ref<engine::Image> _imageToRandomize;
    std::vector<engine::SpritePtr> _spritesList;

    void OnEnable() override;

    void RandomizeSprite();
};

}  // namespace wendrimar
