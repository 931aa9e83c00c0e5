/*
 * Splits a pattern at its slashes once, then walks the live hierarchy for objects whose chain of
 * names fits. FindAll picks the starting objects: roots alone for a rooted pattern, or every
 * usable object through Collect. From each start MatchBelow goes down one level per name and adds
 * what it reaches to a shared result list.
 */
#include "app/object_pattern.h"

#include <algorithm>

#include "engine/objects/application.h"
#include "engine/objects/game_object.h"
#include "engine/scene/renderer.h"

namespace wendrimar {

namespace {

bool Usable(const engine::GameObject& object) {
    return object.activeInHierarchy() && !object.IsDestroying();
}

// What a player would see: an object drawn by renderers only while one of them draws (a picked-up
// cube vanishes before it is gone); a mark that draws nothing is there to be found.
bool Seen(const engine::GameObject& object) {
    const std::vector<engine::Renderer*> renderers = object.GetComponents<engine::Renderer>();
    if (renderers.empty()) return true;
    for (const engine::Renderer* renderer : renderers)
        if (renderer->enabled()) return true;
    return false;
}

}  // namespace

// "/Room 51/Key*" is rooted with the names "Room 51" and "Key*". At least one name is stored even
// for an empty pattern, so names_.front() is valid in the searches.
ObjectPattern::ObjectPattern(std::string_view pattern) : text_(pattern) {
    rooted_ = !pattern.empty() && pattern.front() == '/';
    if (rooted_) pattern.remove_prefix(1);
    while (true) {
        auto slash = pattern.find('/');
        names_.emplace_back(pattern.substr(0, slash));
        if (slash == std::string_view::npos) break;
        pattern.remove_prefix(slash + 1);
    }
}

// Backtracking over the last "*" only: linear enough for object names.
bool ObjectPattern::NameMatches(std::string_view glob, std::string_view name) {
    // star remembers the last "*" and resume where its run ends; a mismatch lengthens that run by
    // one and tries again. For "K*e" on "Keye", the star first takes nothing, then "e", then "ey",
    // and the last "e" fits.
    std::size_t g = 0, n = 0;
    std::size_t star = std::string_view::npos, resume = 0;
    while (n < name.size()) {
        if (g < glob.size() && (glob[g] == '?' || glob[g] == name[n])) {
            ++g;
            ++n;
        } else if (g < glob.size() && glob[g] == '*') {
            star = g++;
            resume = n;
        } else if (star != std::string_view::npos) {
            g = star + 1;
            n = ++resume;
        } else {
            return false;
        }
    }
    while (g < glob.size() && glob[g] == '*') ++g;
    return g == glob.size();
}

std::vector<engine::GameObject*> ObjectPattern::FindAll(const engine::Application& app) const {
    std::vector<engine::GameObject*> found;
    for (engine::GameObject* root : app.RootObjects()) {
        // An unusable object is dropped with everything below it.
        if (!Usable(*root)) continue;
        if (rooted_) {
            if (NameMatches(names_.front(), root->name())) MatchBelow(*root, 1, found);
        } else {
            Collect(*root, found);
        }
    }
    return found;
}

// Every active object may be where the first name starts.
void ObjectPattern::Collect(engine::GameObject& object, std::vector<engine::GameObject*>& found) const {
    if (NameMatches(names_.front(), object.name())) MatchBelow(object, 1, found);
    for (engine::Transform* child : object.transform().children())
        if (Usable(child->gameObject())) Collect(child->gameObject(), found);
}

void ObjectPattern::MatchBelow(engine::GameObject& object, std::size_t segment,
                               std::vector<engine::GameObject*>& found) const {
    // segment is the index of the next name to fit; object already fits the one before. Seen is
    // asked of the last object only, so a hidden parent does not hide what lies under it.
    if (segment == names_.size()) {
        if (Seen(object) && std::find(found.begin(), found.end(), &object) == found.end()) found.push_back(&object);
        return;
    }
    for (engine::Transform* child : object.transform().children()) {
        engine::GameObject& go = child->gameObject();
        if (Usable(go) && NameMatches(names_[segment], go.name())) MatchBelow(go, segment + 1, found);
    }
}

}  // namespace wendrimar
