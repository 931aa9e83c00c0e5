#pragma once

#include <string>
#include <vector>

#include "engine/maths/vector3.h"
#include "engine/objects/event.h"
#include "engine/objects/ref.h"
#include "engine/time/routine.h"
#include "interaction/simple_interactable.h"

namespace engine {
class Animator;
class AudioSource;
class HighlightEffect;
class Transform;
}  // namespace engine

namespace wendrimar {

class MobileRigBtnsRefs;
class PlayerMoveController;

// A wardrobe with two doors the player can hide in. Used from outside it opens, carries the
// player in, closes and counts the player as hidden; used from inside it lets the player out
// again to the very spot and facing the player came from. Inside, the player is frozen and out of
// the physics, the light buttons are hidden and both lights are out. Monsters read
// IsPlayerInsideCloset and go to InFrontOfClosetTR.
class HideInClosetController : public SimpleInteractable {
public:
    static constexpr const char* kHidePrompt = "Hide Inside Closet";
    static constexpr const char* kGetOutPrompt = "Get Out";
    static constexpr const char* kOpenDoorParameter = "OpenDoor";
    static constexpr const char* kCloseDoorParameter = "CloseDoor";
    static constexpr float kDoorStepSeconds = 0.25f;
    static constexpr float kPlayerMoveSeconds = 0.5f;
    static constexpr float kTouchUiHideSeconds = 1.25f;

    // Scene values, then the closet's state.
    engine::Ref<engine::AudioSource> _sfxPlayer;
    std::vector<engine::Ref<engine::HighlightEffect>> _doorsHighlightEffects;
    engine::Ref<engine::Animator> _rightDoorAnimator;
    engine::Ref<engine::Animator> _leftDoorAnimator;
    engine::Vector3 _playerInsideLocalPos;  // local to the closet's parent
    engine::Vector3 _playerInsideLocalRot;  // Euler degrees, local to the closet's parent
    engine::Ref<engine::Transform> _inFrontOfClosetTR;
    bool isPlayerInside = false;
    bool isBusy = false;
    engine::Ref<PlayerMoveController> playerMoveController;  // taken at start
    engine::Ref<MobileRigBtnsRefs> rigBtnsRefs;              // taken at start
    engine::Vector3 savedPlayerPosition;
    engine::Vector3 savedPlayerEulerAngles;
    engine::Ref<engine::Transform> playerTransform;  // taken at start
    bool _triggerOnlyOnce = true;
    engine::Event<> _afterPlayerInCallback;  // no listeners: not set
    bool callbackDone = false;

    bool IsPlayerInsideCloset() const { return isPlayerInside; }
    engine::Ref<engine::Transform> InFrontOfClosetTR() const { return _inFrontOfClosetTR; }
    bool IsBusy() const { return isBusy; }
    // From the moment the closet takes the player out of the physics, on the way in, until it
    // gives him back, at the end of the way out. A monster that kills on contact meets the
    // player through the closet meanwhile.
    bool HoldsThePlayer() const { return isBusy || isPlayerInside; }

    void Start() override;

    // What the interaction controller asks.
    std::string GetHelpingDescription() const override;
    bool CanBeInteractedWith() const override { return !isBusy; }
    bool HasSpecialEffectsOnHovering() const override { return true; }
    void OnHoveringOverObjectStarted() override;
    void OnHoveringOverObjectEnded() override;
    void InteractWithObject() override;

private:
    engine::Routine HideOrLeaveRoutine();
    void MovePlayerInside();
    void MovePlayerBack();
    void FreezePlayer(bool frozen);
    void PutLightsOut();
    void HideTouchUiForTheMove();
    void PlayDoorSound();
    // Left door first, then the right one.
    void SetBothDoors(const char* parameter, bool value);
    void SetHighlights(bool on);
    void FireAfterPlayerInOnce();
    void RecordState(const char* what);
};

}  // namespace wendrimar
