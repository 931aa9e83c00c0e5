#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Application;
class GameObject;
}  // namespace engine

namespace wendrimar {

// A path with wildcards, for a script that looks for things the way a player does ("Room
// 51/Library/KeyCube *"): "*" stands for any run of characters within one name, "?" for one.
// Like a plain path, its first name may be an object at any depth and a leading "/" asks for a
// root object; only active objects count, and of those drawn by renderers only the ones shown.
class ObjectPattern {
public:
    explicit ObjectPattern(std::string_view pattern);

    // Every active object the pattern names, each once, in the order of the scene's hierarchy.
    std::vector<engine::GameObject*> FindAll(const engine::Application& app) const;

    const std::string& text() const { return text_; }

    // Whether one name fits one wildcard name.
    static bool NameMatches(std::string_view glob, std::string_view name);

private:
    void Collect(engine::GameObject& object, std::vector<engine::GameObject*>& found) const;
    void MatchBelow(engine::GameObject& object, std::size_t segment,
                    std::vector<engine::GameObject*>& found) const;

    std::string text_;
    bool rooted_ = false;
    std::vector<std::string> names_;
};

}  // namespace wendrimar
