/*
 * Resolves slash-separated object paths against the application's object tree and acts on the
 * widgets found there. Matches gathers the candidates, and the lookups choose among them,
 * preferring an object active in the hierarchy. Click and SetSlider locate the widget, test
 * activity and then interactability, and record the event just before touching the widget, so a
 * refusal leaves no event.
 */
#include "engine/widgets/ui_driver.h"

#include <cstdio>
#include <functional>

#include "engine/objects/application.h"
#include "engine/widgets/button.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"

namespace engine {

namespace {

// Empty names are kept so that the caller can reject them: "a//b" gives "a", "", "b", and "a/"
// gives "a", "". The views point into the caller's path and must not outlive its characters.
std::vector<std::string_view> SplitPath(std::string_view path) {
    std::vector<std::string_view> names;
    while (true) {
        auto slash = path.find('/');
        names.push_back(path.substr(0, slash));
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return names;
}

// Parents go in before their children. An object being destroyed ends the walk there, which leaves
// out its whole subtree too.
void CollectDescendants(GameObject& go, std::vector<GameObject*>& out) {
    if (go.IsDestroying()) return;
    out.push_back(&go);
    for (Transform* child : go.transform().children()) CollectDescendants(child->gameObject(), out);
}

// Follows the remaining names down from `go`, through every child of a matching name.
void Descend(GameObject& go, const std::vector<std::string_view>& names, std::size_t next,
             std::vector<GameObject*>& out) {
    // `next` counts the names matched so far, `go` included, so at the end `go` is the object the
    // last name asked for.
    if (next == names.size()) {
        out.push_back(&go);
        return;
    }
    for (Transform* child : go.transform().children()) {
        GameObject& c = child->gameObject();
        if (!c.IsDestroying() && c.name() == names[next]) Descend(c, names, next + 1, out);
    }
}

}  // namespace

const char* UiDriver::ToString(Result result) {
    switch (result) {
        case Result::Ok:
            return "ok";
        case Result::NotFound:
            return "not found";
        case Result::NoWidget:
            return "no such widget";
        case Result::Inactive:
            return "inactive";
        case Result::NotInteractable:
            return "not interactable";
    }
    return "unknown";
}

UiDriver::Result UiDriver::Click(std::string_view path) {
    Button* button = nullptr;
    if (Result found = Locate(path, button); found != Result::Ok) return found;
    if (!button->gameObject().activeInHierarchy()) return Result::Inactive;
    if (!button->IsClickable()) return Result::NotInteractable;
    app_.trace().Record("click", button->gameObject().Path());
    button->Click();
    return Result::Ok;
}

UiDriver::Result UiDriver::SetSlider(std::string_view path, float value) {
    Slider* slider = nullptr;
    if (Result found = Locate(path, slider); found != Result::Ok) return found;
    if (!slider->gameObject().activeInHierarchy()) return Result::Inactive;
    if (!slider->IsDraggable()) return Result::NotInteractable;
    char text[64];
    std::snprintf(text, sizeof text, " = %g", static_cast<double>(value));
    // The trace gets the value as asked for, before SetValue clamps it.
    app_.trace().Record("slider", slider->gameObject().Path() + text);
    slider->SetValue(value);
    return Result::Ok;
}

std::optional<std::string> UiDriver::ReadText(std::string_view path) const {
    if (Text* text = FindWidget<Text>(path)) return text->text();
    return std::nullopt;
}

bool UiDriver::IsShown(std::string_view path) const {
    for (GameObject* go : Matches(path))
        if (go->activeInHierarchy()) return true;
    return false;
}

GameObject* UiDriver::FindObject(std::string_view path) const {
    std::vector<GameObject*> matches = Matches(path);
    for (GameObject* go : matches)
        if (go->activeInHierarchy()) return go;
    return matches.empty() ? nullptr : matches.front();
}

std::vector<GameObject*> UiDriver::Matches(std::string_view path) const {
    std::vector<GameObject*> out;
    bool rooted = !path.empty() && path.front() == '/';
    if (rooted) path.remove_prefix(1);
    if (path.empty()) return out;
    std::vector<std::string_view> names = SplitPath(path);
    for (std::string_view name : names)
        if (name.empty()) return out;  // "a//b" or a trailing slash names nothing

    std::vector<GameObject*> starts;
    for (GameObject* root : app_.RootObjects()) {
        // A leading slash limits the first name to the roots; otherwise every object collected
        // below them is a possible start, at any depth.
        if (rooted) {
            if (!root->IsDestroying()) starts.push_back(root);
        } else {
            CollectDescendants(*root, starts);
        }
    }
    // The first name is matched here, so Descend starts at index 1; for a path of one name it adds
    // `go` itself at once.
    for (GameObject* go : starts)
        if (go->name() == names.front()) Descend(*go, names, 1, out);
    return out;
}

}  // namespace engine
