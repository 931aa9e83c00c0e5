#pragma once

#include "engine/objects/component.h"

namespace engine {

// The root of a group of interface widgets. Only its drawing order matters headless: a canvas
// with a higher sorting order is drawn over one with a lower order.
class Canvas final : public Component {
public:
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

private:
    int sortingOrder_ = 0;
};

}  // namespace engine
