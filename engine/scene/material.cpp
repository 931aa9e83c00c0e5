/*
 * Keeps a material's textures in a map whose keys are set once by the constructor. The other
 * methods look a slot up and never add one.
 */
#include "engine/scene/material.h"

#include "engine/diagnostics/log.h"

namespace engine {

Material::Material(std::string name, std::vector<std::string> textureSlots)
    : name_(std::move(name)) {
    // Each slot starts as a null texture; a repeated name collapses into one slot.
    for (std::string& slot : textureSlots) textures_.emplace(std::move(slot), nullptr);
}

bool Material::HasTexture(std::string_view slot) const {
    return textures_.find(slot) != textures_.end();
}

TexturePtr Material::GetTexture(std::string_view slot) const {
    auto it = textures_.find(slot);
    return it != textures_.end() ? it->second : nullptr;
}

bool Material::SetTexture(std::string_view slot, TexturePtr texture, Log& log) {
    auto it = textures_.find(slot);
    // Looked up with find because operator[] would create the missing slot.
    if (it == textures_.end()) {
        log.Warning("material \"" + name_ + "\" has no texture slot \"" + std::string(slot) +
                    "\"; the texture is ignored");
        return false;
    }
    it->second = std::move(texture);
    return true;
}

// Names come out in the map's sorted order, not the constructor's.
std::vector<std::string> Material::TextureSlots() const {
    std::vector<std::string> slots;
    for (const auto& [slot, texture] : textures_) slots.push_back(slot);
    return slots;
}

}  // namespace engine
