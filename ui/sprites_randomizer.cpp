#include "ui/sprites_randomizer.h"

#include "engine/maths/random.h"
#include "engine/objects/application.h"
#include "engine/widgets/image.h"

namespace wendrimar {

void SpritesRandomizer::OnEnable() {
    if (_randomizeSprite) RandomizeSprite();
}

void SpritesRandomizer::RandomizeSprite() {
    engine::Image* image = _imageToRandomize.Get();
    // An empty list has nothing to draw from; the picture keeps what it shows.
    if (image == nullptr || _spritesList.empty()) return;
    const int index = App().random().Range(0, static_cast<int>(_spritesList.size()));
    image->SetSprite(_spritesList[static_cast<std::size_t>(index)]);
}

}  // namespace wendrimar
