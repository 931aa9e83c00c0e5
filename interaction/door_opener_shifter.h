#pragma once

#include <string>

#include "engine/maths/vector3.h"
#include "engine/objects/event.h"
#include "engine/objects/ref.h"
#include "interaction/simple_interactable.h"

namespace engine {
class AudioSource;
class HighlightEffect;
class Transform;
}  // namespace engine

namespace wendrimar {

// A lever: using it turns its handle to the shifted pose and, once there, fires its event, which
// the scene binds to a door or a lock. A one-shot lever is unusable once pulled; a repeatable one
// turns to the same pose again (no visible move) and fires its event each time.
class DoorOpenerShifter : public SimpleInteractable {
public:
    static constexpr const char* kPrompt = "Shift the Levier";
    static constexpr float kShiftSeconds = 1.3f;

    // Scene values.
    engine::Ref<engine::HighlightEffect> _hightLightEffect;  // may be none: no outline
    bool _interactableOnlyOnce = true;
    engine::Ref<engine::Transform> _transformToRotate;
    engine::Vector3 _afterShiftLocalRot;
    engine::Ref<engine::AudioSource> _sfxPlayer;
    engine::Event<> _afterShiftingCallback;  // no listeners: not set

    std::string GetHelpingDescription() const override { return kPrompt; }
    bool HasSpecialEffectsOnHovering() const override;
    void OnHoveringOverObjectStarted() override;
    void OnHoveringOverObjectEnded() override;
    void InteractWithObject() override;

private:
    void OnShiftStarted();
    void OnShiftCompleted();
    void Record(const char* what) const;
};

}  // namespace wendrimar
