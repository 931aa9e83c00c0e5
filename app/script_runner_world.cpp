// What the player carries and where the player hides, for the script's expectations.
#include "app/script_runner.h"
#include "engine/objects/game_object.h"
#include "gameplay/player_simple_inventory.h"
#include "interaction/hide_in_closet_controller.h"

namespace wendrimar {

// `expect item ID` and `expect no-item ID`: the player's inventory holds (or not) that id.
ScriptRunner::Finding ScriptRunner::ExpectItem(std::string_view what, const Args& a) {
    const std::string& id = a[0];
    const PlayerSimpleInventory* inventory = PlayerSimpleInventory::Instance(app_);
    if (inventory == nullptr) return "the player carries no inventory in this scene";
    const bool held = inventory->IsItemInInventory(id);
    if (held == (what == "item")) return {};
    return held ? "the player holds \"" + id + "\"" : "the player does not hold \"" + id + "\"";
}

// `expect closet PATH inside|outside`: whether the player hides in that closet.
ScriptRunner::Finding ScriptRunner::ExpectCloset(std::string_view, const Args& a) {
    const std::string& path = a[0];
    const std::string& where = a[1];
    if (where != "inside" && where != "outside")
        return "a closet is expected inside or outside, not \"" + where + "\"";
    engine::GameObject* go = app_.Find(path);
    const HideInClosetController* closet =
        go != nullptr ? go->GetComponent<HideInClosetController>() : nullptr;
    if (closet == nullptr) return "no active closet \"" + path + "\"";
    const bool inside = closet->IsPlayerInsideCloset();
    if (inside == (where == "inside")) return {};
    return std::string("the player is ") + (inside ? "inside" : "outside") + " \"" + path + "\"";
}

}  // namespace wendrimar
