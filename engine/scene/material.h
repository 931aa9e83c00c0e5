#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/maths/color.h"
#include "engine/media/texture.h"

namespace engine {

class Log;

// How a surface looks: a colour and the textures of its named slots ("_BaseMap",
// "_EmissionMap"). The shader decides which slots exist, so a material is made with its slot
// names and the set never changes; setting a slot it does not have is logged and ignored, the
// way a mistyped property name in a scene would be. Materials are shared assets: renderers and
// the components that restyle them hold the same MaterialPtr.
class Material {
public:
    Material(std::string name, std::vector<std::string> textureSlots);

    const std::string& name() const { return name_; }
    Color color() const { return color_; }
    void SetColor(Color color) { color_ = color; }

    bool HasTexture(std::string_view slot) const;
    // The texture in the slot, or none for an empty or unknown slot.
    TexturePtr GetTexture(std::string_view slot) const;
    // False, with a warning in `log`, when the material has no such slot.
    bool SetTexture(std::string_view slot, TexturePtr texture, Log& log);
    std::vector<std::string> TextureSlots() const;

private:
    std::string name_;
    Color color_ = Color::white();
    std::map<std::string, TexturePtr, std::less<>> textures_;
};

using MaterialPtr = std::shared_ptr<Material>;

inline MaterialPtr MakeMaterial(std::string name, std::vector<std::string> textureSlots) {
    return std::make_shared<Material>(std::move(name), std::move(textureSlots));
}

}  // namespace engine
