// `expect picture`: what an interface image shows, by the name of its sprite (a downloaded
// picture is named after its file in the data folder).
#include "app/script_runner.h"
#include "engine/objects/game_object.h"
#include "engine/widgets/image.h"
#include "engine/widgets/ui_driver.h"

namespace wendrimar {

ScriptRunner::Finding ScriptRunner::ExpectPicture(std::string_view, const Args& a) {
    auto* image = engine::UiDriver(app_).FindWidget<engine::Image>(a[0]);
    if (image == nullptr) return "no image at \"" + a[0] + "\"";
    if (!image->isActiveAndEnabled()) return "the image at \"" + a[0] + "\" is not shown";
    const std::string& name = image->spriteName();
    if (image->sprite() && name.find(a[1]) != std::string::npos) return {};
    return "the image at \"" + a[0] + "\" shows \"" + name + "\", not a picture named after \"" +
           a[1] + "\"";
}

}  // namespace wendrimar
