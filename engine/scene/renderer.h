#pragma once

#include "engine/objects/component.h"
#include "engine/scene/material.h"

namespace engine {

// The visible parts of an object (a mesh, a sprite). Nothing is drawn headless: what counts is
// whether the parts would be seen, which is the component's enabled flag on an active object.
// Switching the component off or on while its object is live and active is written to the trace
// as kind "renderer" (`off Room_2/Flashlight/Body`); an object that goes away or comes back as a
// whole says so with its own show and hide.
class Renderer : public Component {
public:
    // The look of the parts; shared with whoever restyles it (a monster picking its face).
    const MaterialPtr& sharedMaterial() const { return material_; }
    void SetSharedMaterial(MaterialPtr material) { material_ = std::move(material); }

    void OnEnable() override;
    void OnDisable() override;

private:
    void Record(bool on);

    // The component was switched off while its object was active: the next enable is the parts
    // being switched back on.
    bool switchedOff_ = false;
    MaterialPtr material_;
};

}  // namespace engine
