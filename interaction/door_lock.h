#pragma once

#include <string>

#include "engine/objects/event.h"
#include "engine/objects/ref.h"
#include "engine/time/routine.h"
#include "interaction/simple_interactable.h"

namespace engine {
class AudioSource;
class Collider;
class HighlightEffect;
class Renderer;
}  // namespace engine

namespace wendrimar {

// A lock on a door: while it is there, the hinged door it sits on stays locked. Used with its key
// in the inventory it opens: it clicks, vanishes and tells the scene, which unlocks (and usually
// opens) the door. Without the key, or on a lock only a lever opens, looking at it brings up the
// locked-door panel, whose rewarded video opens the lock the same way.
class DoorLock : public SimpleInteractable {
public:
    static constexpr const char* kPrompt = "Unlock";
    static constexpr float kVanishDelaySeconds = 0.1f;
    static constexpr float kDestroyDelaySeconds = 1.5f;  // after it vanished

    // Scene values.
    engine::Ref<engine::HighlightEffect> _hightLightEffect;
    engine::Ref<engine::Renderer> _itemRenderer;
    engine::Ref<engine::Collider> _itemCollider;
    bool _unlockableByLevierOnly = false;
    std::string _keyIDToUnlock = "goldKey1";
    engine::Ref<engine::AudioSource> _unlockedSfxPlayer;
    engine::Event<> _onUnlockCallback;  // no listeners: not set
    bool hoverEffectsEnabled = true;

    void OnEnable() override;

    // What the interaction controller asks.
    std::string GetHelpingDescription() const override { return kPrompt; }
    bool CanBeInteractedWith() const override;
    bool HasSpecialEffectsOnHovering() const override { return hoverEffectsEnabled; }
    void OnHoveringOverObjectStarted() override;
    void OnHoveringOverObjectEnded() override;
    bool HasSpecialBehaviorWhenNotInteractOtherThanMsg() const override { return true; }
    // Offers to open the door with a rewarded video.
    void ExecuteSpecialBehaviorWhenNotInteractable() override;
    void StopExecutingSpecialBehavior() override;
    // Opens the lock: the key's use, the lever's event and the offer's reward all come here.
    void InteractWithObject() override;

    bool IsUnlocking() const { return unlocking; }

private:
    engine::Routine UnlockRoutine();
    void Record(const char* what) const;

    // Opening runs once: a lock opened by its key must not open a second time when a stored
    // offer or a lever reaches it before it is gone, which would swing its door shut again.
    bool unlocking = false;
};

}  // namespace wendrimar
