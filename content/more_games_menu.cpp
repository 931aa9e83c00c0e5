/*
 * Builds the scene objects behind the more-games and promotion features and wires their references
 * by hand. AddManagers makes two objects without a parent, each with one manager, while AddWidgets
 * builds the panel, the menu button and the promotion widget. Neither takes anything from the
 * other, and behaviour such as filling the pictures stays with the publishing components.
 */
#include "content/more_games_menu.h"

#include <string>

#include "content/widgets.h"
#include "engine/objects/application.h"
#include "engine/objects/game_object.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/text.h"
#include "publishing/more_g_btn_activator.h"
#include "publishing/more_g_manager.h"
#include "publishing/one_game_promo_manager.h"
#include "publishing/one_game_promo_widget.h"
#include "publishing/panel_more_g_user.h"

namespace wendrimar {

using engine::GameObject;
using engine::Ref;

void MoreGamesMenu::AddManagers(engine::Application& app) {
    app.CreateGameObject(kCatalogueName).AddComponent<MoreGManager>();
    app.CreateGameObject(kPromoManagerName).AddComponent<OneGamePromoManager>();
}

void MoreGamesMenu::AddWidgets(engine::Application& app, engine::Transform* canvas,
                               engine::Transform* menu) {
    GameObject& panel = widgets::Panel(app, canvas, "MoreGamesPanel", false);
    auto& user = panel.AddComponent<PanelMoreGUser>();
    for (int i = 1; i <= kSpotCount; ++i) {
        engine::Button& spot =
            widgets::Button(app, &panel.transform(), "Spot" + std::to_string(i), false);
        // Names count from 1 but the list counts from 0: Spot1 is _moreGamesSpots[0] and Spot4 is
        // _moreGamesSpots[3].
        user._moreGamesSpots.push_back(Ref<GameObject>(spot.gameObject()));
    }
    engine::Button& close = widgets::Button(app, &panel.transform(), "CloseBtn");
    close.onClick.AddListener(user, &PanelMoreGUser::OnClosePanelBtnClicked);

    // The button comes after the panel because its activator needs a reference to the finished
    // panel.
    engine::Button& button = widgets::Button(app, menu, "MoreGamesBtn");
    auto& activator = button.gameObject().AddComponent<MoreGBtnActivator>();
    activator._moreGamesPanel = Ref<GameObject>(panel);

    // The widget component sits on this outer object and only the inner content starts hidden, so
    // switching the content on or off leaves the component's own object as it is.
    GameObject& widgetObj = widgets::Panel(app, menu, "PromoWidget");
    GameObject& content = widgets::Panel(app, &widgetObj.transform(), "PromoContent", false);
    engine::Transform* c = &content.transform();
    auto& picture = app.CreateGameObject("PromoImage", c).AddComponent<engine::Image>();
    engine::Text& title = widgets::Text(app, c, "PromoTitle");
    engine::Button& cta = widgets::Button(app, c, "PromoCTABtn");
    auto& widget = widgetObj.AddComponent<OneGamePromoWidget>();
    widget._contentObj = Ref<GameObject>(content);
    widget._chapTwoPromoImg = Ref<engine::Image>(picture);
    widget._tilteText = Ref<engine::Text>(title);
    widget._realCTAButton = Ref<engine::Button>(cta);
    // The dereference relies on widgets::Button putting an Image on the button's own object.
    widget._CTAImage = Ref<engine::Image>(*cta.gameObject().GetComponent<engine::Image>());
    widget._androidCTASprite = engine::MakeSprite("PromoCTA_Android", 256, 96);
    widget._iOSCTASprite = engine::MakeSprite("PromoCTA_iOS", 256, 96);
    // The menu is where the player lingers: the promotion stays up as long as the menu does.
    widget._showForALimitedTime = false;
}

}  // namespace wendrimar
