#pragma once

#include "engine/maths/color.h"
#include "engine/objects/component.h"
#include "engine/widgets/sprite.h"

namespace engine {

// An interface picture: a sprite tinted by a colour, of which a fill amount (0 to 1) is shown.
// Hiding the picture alone is Component::SetEnabled(false); the object stays active.
class Image final : public Component {
public:
    const SpritePtr& sprite() const { return sprite_; }
    void SetSprite(SpritePtr sprite) { sprite_ = std::move(sprite); }
    // The name of the sprite shown, or "" for none.
    const std::string& spriteName() const;

    Color color() const { return color_; }
    void SetColor(Color color) { color_ = color; }

    float fillAmount() const { return fillAmount_; }
    // Clamped to 0..1; a value that is not a number leaves the fill as it was.
    void SetFillAmount(float amount);

private:
    SpritePtr sprite_;
    Color color_ = Color::white();
    float fillAmount_ = 1.0f;
};

}  // namespace engine
