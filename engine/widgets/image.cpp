#include "engine/widgets/image.h"

#include <cmath>

#include "engine/maths/mathf.h"

namespace engine {

const std::string& Image::spriteName() const {
    static const std::string kNone;
    return sprite_ ? sprite_->name : kNone;
}

void Image::SetFillAmount(float amount) {
    if (std::isnan(amount)) return;
    fillAmount_ = Mathf::Clamp01(amount);
}

}  // namespace engine
