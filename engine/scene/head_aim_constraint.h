#pragma once

#include "engine/objects/component.h"
#include "engine/objects/ref.h"

namespace engine {

class Transform;

// Turns a rig's head towards a source object, blended in by a weight: 0 leaves the animation's
// own pose, 1 follows the source fully. Headless there is no pose to bend; the constraint keeps
// the weight and the source, and traces each change of weight.
class HeadAimConstraint : public Component {
public:
    Ref<Transform> sourceObject;

    float weight() const { return weight_; }
    // Kept between 0 and 1.
    void SetWeight(float weight);

private:
    float weight_ = 0.0f;
};

}  // namespace engine
