// What the player carries and where the player hides, for the script's expectations.
#include "app/script_runner.h"
#include "engine/game_object.h"
#include "gameplay/player_simple_inventory.h"
#include "interaction/hide_in_closet_controller.h"

namespace wendrimar {

// "expect item ID" and "expect no-item ID": the player's inventory holds (or not) that id.
ScriptRunner::Step ScriptRunner::ExpectItem(const ScriptCommand& c) {
    const std::string& id = c.args[1];
    const PlayerSimpleInventory* inventory = PlayerSimpleInventory::Instance(app_);
    if (inventory == nullptr) return Fail(c, "the player carries no inventory in this scene");
    const bool held = inventory->IsItemInInventory(id);
    if (held == (c.args[0] == "item")) return Step::Next;
    return Fail(
        c, held ? "the player holds \"" + id + "\"" : "the player does not hold \"" + id + "\"");
}

// "expect closet PATH inside|outside": whether the player hides in that closet.
ScriptRunner::Step ScriptRunner::ExpectCloset(const ScriptCommand& c) {
    const std::string& path = c.args[1];
    const std::string& where = c.args[2];
    if (where != "inside" && where != "outside")
        return Fail(c, "a closet is expected inside or outside, not \"" + where + "\"");
    engine::GameObject* go = app_.Find(path);
    const HideInClosetController* closet =
        go != nullptr ? go->GetComponent<HideInClosetController>() : nullptr;
    if (closet == nullptr) return Fail(c, "no active closet \"" + path + "\"");
    const bool inside = closet->IsPlayerInsideCloset();
    if (inside == (where == "inside")) return Step::Next;
    return Fail(
        c, std::string("the player is ") + (inside ? "inside" : "outside") + " \"" + path + "\"");
}

}  // namespace wendrimar
