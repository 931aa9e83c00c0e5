/*
 * Creates the social links manager on a root object and, in a separate call, the buttons under a
 * given parent.
 */
#include "content/social_systems.h"

#include "content/widgets.h"
#include "engine/objects/application.h"
#include "engine/objects/game_object.h"
#include "engine/widgets/button.h"
#include "publishing/social_media_btns.h"
#include "publishing/social_media_manager.h"

namespace wendrimar {

void SocialSystems::AddTo(engine::Application& app) {
    app.CreateGameObject(kManagerName).AddComponent<SocialMediaManager>();
}

void SocialSystems::AddButtons(engine::Application& app, engine::Transform* parent) {
    const struct {
        const char* name;
        SocialProfile profile;
    } buttons[] = {{kYoutubeButtonName, SocialProfile::YOUTUBE},
                   {kDiscordButtonName, SocialProfile::DISCORD},
                   {kTwitterButtonName, SocialProfile::TWITTER}};
    // Each button's object also carries the component that holds its profile, so a further link
    // needs only one more row in the table above.
    for (const auto& entry : buttons) {
        engine::Button& button = widgets::Button(app, parent, entry.name);
        button.gameObject().AddComponent<SocialMediaBtns>()._buttonProfile = entry.profile;
    }
}

}  // namespace wendrimar
