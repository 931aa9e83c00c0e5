#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/objects/game_object.h"

namespace engine {

class Application;

// Works the interface the way a player's finger does, for tests and the script driver. Widgets
// are named by their object path: "GameplayCanvas/GameOverPanel/ReviveBtn" (a first name may be
// any object's, as with Application::Find; a leading "/" asks for a root object). Unlike
// Application::Find the lookup also sees inactive objects, so that a refusal can say why: a
// button on a hidden panel is "inactive", not "not found". Where several objects match, the
// first one active in the hierarchy wins, else the first one.
class UiDriver {
public:
    enum class Result {
        Ok,
        NotFound,         // no object at that path
        NoWidget,         // an object, but not the kind of widget asked for
        Inactive,         // the object is not active in the hierarchy
        NotInteractable,  // shown, but the widget is switched off or not interactable
    };
    static const char* ToString(Result result);

    explicit UiDriver(Application& app) : app_(app) {}

    // Clicks the button at `path` when it is shown and interactable; written to the trace.
    Result Click(std::string_view path);
    // Drags the slider at `path` to `value` (clamped by the slider, listeners notified when the
    // value changes) when it is shown and interactable; written to the trace.
    Result SetSlider(std::string_view path, float value);

    // The text of the Text widget at `path`, shown or not; none when there is no such widget.
    std::optional<std::string> ReadText(std::string_view path) const;
    // Whether an object at `path` is active in the hierarchy.
    bool IsShown(std::string_view path) const;

    // The object at `path`, active or not; nullptr when there is none.
    GameObject* FindObject(std::string_view path) const;
    // The widget of type T on the object at `path`, active or not; nullptr when there is none.
    template <class T>
    T* FindWidget(std::string_view path) const {
        T* fallback = nullptr;
        for (GameObject* go : Matches(path)) {
            T* widget = go->GetComponent<T>();
            if (widget == nullptr) continue;
            if (go->activeInHierarchy()) return widget;
            if (fallback == nullptr) fallback = widget;
        }
        return fallback;
    }

private:
    // Every live object the path names, in hierarchy order.
    std::vector<GameObject*> Matches(std::string_view path) const;
    template <class T>
    Result Locate(std::string_view path, T*& widget) const {
        widget = FindWidget<T>(path);
        if (widget != nullptr) return Result::Ok;
        return FindObject(path) != nullptr ? Result::NoWidget : Result::NotFound;
    }

    Application& app_;
};

}  // namespace engine
