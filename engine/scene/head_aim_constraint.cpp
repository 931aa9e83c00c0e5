/*
 * Clamps the weight before comparing it, so asking for 1.5 while the weight is already 1 changes
 * nothing and leaves no trace record.
 */
#include "engine/scene/head_aim_constraint.h"

#include <algorithm>

#include "engine/files/number_format.h"
#include "engine/objects/application.h"
#include "engine/objects/game_object.h"

namespace engine {

void HeadAimConstraint::SetWeight(float weight) {
    weight = std::clamp(weight, 0.0f, 1.0f);
    if (weight == weight_) return;
    weight_ = weight;
    const std::string path = gameObject().Path();
    App().trace().Record("head-aim", path + " weight " + FormatFloat(weight_),
                         {{"path", path}, {"weight", FormatFloat(weight_)}});
}

}  // namespace engine
