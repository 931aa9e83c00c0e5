/*
 * Builds single interface objects, each resting on Panel, which creates the object under its
 * parent and switches it on or off before the other functions add their components.
 */
#include "content/widgets.h"

#include "engine/objects/application.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"

namespace wendrimar::widgets {

engine::GameObject& Panel(engine::Application& app, engine::Transform* parent,
                          const std::string& name, bool shown) {
    engine::GameObject& go = app.CreateGameObject(name, parent);
    go.SetActive(shown);
    return go;
}

engine::Button& Button(engine::Application& app, engine::Transform* parent,
                       const std::string& name, bool shown) {
    // A hidden button is already switched off when its image and button components are added.
    engine::GameObject& go = Panel(app, parent, name, shown);
    go.AddComponent<engine::Image>();
    return go.AddComponent<engine::Button>();
}

engine::Text& Text(engine::Application& app, engine::Transform* parent, const std::string& name,
                   const std::string& text, bool shown) {
    engine::GameObject& go = Panel(app, parent, name, shown);
    auto& widget = go.AddComponent<engine::Text>();
    widget.SetText(text);
    return widget;
}

engine::Slider& Slider(engine::Application& app, engine::Transform* parent,
                       const std::string& name, float minValue, float maxValue,
                       bool wholeNumbers) {
    engine::GameObject& go = Panel(app, parent, name);
    auto& slider = go.AddComponent<engine::Slider>();
    slider.SetMinValue(minValue);
    slider.SetMaxValue(maxValue);
    slider.SetWholeNumbers(wholeNumbers);
    // The value is set last, when the range and the whole-number rule are in place, so the slider
    // starts at its lower end: 10 for a range of 10 to 300.
    slider.SetValue(minValue);
    return slider;
}

}  // namespace wendrimar::widgets
