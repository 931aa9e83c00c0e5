/*
 * Builds a coin from the scene's template under the spawner, poses it and traces it.
 */
#include "interaction/shelf_coin_spawner.h"

#include "engine/objects/application.h"
#include "engine/objects/game_object.h"
#include "engine/objects/transform.h"

namespace wendrimar {

engine::GameObject* ShelfCoinSpawner::SpawnCoin() {
    // An unset template is logged and yields null, since calling an empty std::function would
    // throw.
    if (!_coinPrefab) {
        App().log().Warning("ShelfCoinSpawner on " + gameObject().Path() + " has no coin to place");
        return nullptr;
    }
    engine::GameObject& coin = App().Instantiate(_coinPrefab, &transform());
    engine::Transform& t = coin.transform();
    // Set after the template has run, so these local values replace any pose it gave the coin.
    t.SetLocalScale(_localSpawnScale);
    t.SetLocalPosition(_localSpawnPosition);
    t.SetLocalEulerAngles(_localSpawnRotation);
    App().trace().Record("pickup", "coin placed on " + gameObject().Path(),
                         {{"object", coin.transform().gameObject().Path()}});
    return &coin;
}

}  // namespace wendrimar
