#pragma once

#include "interaction/pickable_light.h"

namespace wendrimar {

// A lighter lying in a room: taking it gives the player one more lighter charge.
class PickableLighter final : public PickableLight {
public:
    static constexpr const char* kPrompt = "Pick The Lighter";

    std::string GetHelpingDescription() const override { return kPrompt; }

protected:
    const char* KindWord() const override { return "Lighter"; }
    void PassLightOn(GameplayManager& run) override;
};

}  // namespace wendrimar
