#pragma once

#include <memory>
#include <string>

namespace wendrimar {

// One item the player can carry: a key or a coloured key cube, named by its inventory id.
//
// A record has an identity of its own, apart from its id: the pick-up in the scene owns its
// record and the inventory holds that very record once picked up. So records live in a
// shared_ptr and two handles name the same record exactly when they point at the same ItemData;
// an equal id in another record is a different item.
struct ItemData {
    std::string itemUniqueID;
    // The pick-up object is destroyed 1.5 s after being picked up (keys only).
    bool destroyItemOnPickUp = true;
};

using ItemDataPtr = std::shared_ptr<ItemData>;

}  // namespace wendrimar
