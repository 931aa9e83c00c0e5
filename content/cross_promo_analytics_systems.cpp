#include "content/cross_promo_analytics_systems.h"

#include "engine/objects/application.h"
#include "engine/objects/game_object.h"
#include "publishing/app_analytics_manager.h"
#include "publishing/cross_promo_manager.h"
#include "publishing/players_seg_logic.h"

namespace wendrimar {

void CrossPromoAnalyticsSystems::AddTo(engine::Application& app) {
    // Off until the metadata switches it on: a run whose document never comes shows no pop-up.
    app.CreateGameObject(kCrossPromoName).AddComponent<CrossPromoManager>()._crossPromoSystemIsON =
        false;
    engine::GameObject& analytics = app.CreateGameObject(kAnalyticsName);
    analytics.AddComponent<AppAnalyticsManager>();
    analytics.AddComponent<PlayersSegLogic>();
}

}  // namespace wendrimar
