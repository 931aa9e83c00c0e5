#pragma once

#include "interaction/pickable_light.h"

namespace wendrimar {

// A flashlight lying in a room: taking it gives the player one more flashlight charge.
class PickableFlashlight final : public PickableLight {
public:
    static constexpr const char* kPrompt = "Pick The Flashlight";

    std::string GetHelpingDescription() const override { return kPrompt; }

protected:
    const char* KindWord() const override { return "Flashlight"; }
    void PassLightOn(GameplayManager& run) override;
};

}  // namespace wendrimar
