/*
 * Holds the constraint's weight within 0 to 1 and traces real changes only: setting 1.5 while the
 * weight is already 1 records nothing.
 */
#include "engine/head_aim_constraint.h"

#include <algorithm>

#include "engine/application.h"
#include "engine/game_object.h"
#include "engine/number_format.h"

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
