#pragma once

#include <string>

namespace engine {
class Application;
class Button;
class GameObject;
class Slider;
class Text;
class Transform;
}  // namespace engine

namespace wendrimar::widgets {

// The interface building blocks the scenes are made of, each on an object of its own under
// `parent`, shown or built hidden.
engine::GameObject& Panel(engine::Application& app, engine::Transform* parent,
                          const std::string& name, bool shown = true);
// A button with its image.
engine::Button& Button(engine::Application& app, engine::Transform* parent,
                       const std::string& name, bool shown = true);
engine::Text& Text(engine::Application& app, engine::Transform* parent, const std::string& name,
                   const std::string& text = "", bool shown = true);
engine::Slider& Slider(engine::Application& app, engine::Transform* parent,
                       const std::string& name, float minValue, float maxValue,
                       bool wholeNumbers);

}  // namespace wendrimar::widgets
