#pragma once

namespace engine {
class Application;
class Transform;
}  // namespace engine

namespace wendrimar {

// The menu's more-games features: the catalogue and the promotion managers on kept objects of
// their own (persistent single instances), and on the menu the more-games button, its panel and
// the one-game promotion widget.
//
//   MoreGames, OneGamePromo                      kept; the managers
//   <menu>/MoreGamesBtn                          greyed out, picture off, until the pictures are in
//   <canvas>/MoreGamesPanel                      hidden; Spot1..Spot4 (button + image), CloseBtn
//   <menu>/PromoWidget/PromoContent              hidden until the picture is in;
//                                                PromoImage, PromoTitle, PromoCTABtn
class MoreGamesMenu {
public:
    static constexpr const char* kCatalogueName = "MoreGames";
    static constexpr const char* kPromoManagerName = "OneGamePromo";
    static constexpr int kSpotCount = 4;

    static void AddManagers(engine::Application& app);
    // `menu` holds the button and the widget; the panel goes on `canvas`, above the menu.
    static void AddWidgets(engine::Application& app, engine::Transform* canvas,
                           engine::Transform* menu);
};

}  // namespace wendrimar
