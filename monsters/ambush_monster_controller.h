#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/maths/color.h"
#include "engine/media/texture.h"
#include "engine/objects/component.h"
#include "engine/objects/event.h"
#include "engine/objects/ref.h"
#include "engine/scene/material.h"
#include "engine/time/routine.h"
#include "engine/time/tween.h"

namespace engine {
class AudioSource;
class Collider;
class FeedbackPlayer;
class GameObject;
class Light;
class Transform;
}  // namespace engine

namespace wendrimar {

class HideInClosetController;
class RoomManager;

// A one-shot rush through a corridor. The rooms' lights flicker as a warning, go out as the
// rush sound starts, and the monster races along its waypoints in straight lines at a constant
// speed; a player it touches dies unless hidden in one of its closets or under the wand's
// protection. At the end of the path the model vanishes and the object goes once the sound has
// finished. Each monster picks one of its looks (face texture, effect object, face-light colour)
// when it starts; the run manager shows the kill picture of that look.
//
// The kill volume is a trigger on the model, heard here through the kinematic body on this
// object, so a hidden model kills nobody.
class AmbushMonsterController : public engine::Component {
public:
    static constexpr float kShakeDistance = 6.5f;
    static constexpr float kFlickerEvery = 1.5f;   // seconds of delay per warning flicker
    static constexpr float kFlickerPause = 1.25f;  // between two warning flickers
    static constexpr float kSoundFadeOnKill = 0.1f;

    // Scene values.
    engine::Ref<engine::FeedbackPlayer> _shakeFeedback;
    float _ambushMovingSpeed = 1.5f;
    engine::Ref<engine::Transform> _ambushModelTR;
    engine::Ref<engine::AudioSource> _horroSfxPlayer;
    std::string _playerTag = "Player";
    std::vector<engine::Ref<engine::Transform>> _ambushWaypoints;  // at least one
    std::vector<engine::Ref<HideInClosetController>> _potentialHideClosets;
    std::vector<engine::Ref<RoomManager>> _roomsToLightsOff;
    engine::Event<> _afterMovingEndCallback;  // no listeners: not set

    // State.
    bool playerWasHiding = false;
    bool shakePlayed = false;
    bool isRushing = false;
    engine::RoutineHandle attackRoutineHandle;
    engine::Ref<engine::Transform> playerHeadTarget;
    engine::Tween moveTween;

    // The looks, one element per look in each array.
    engine::Ref<engine::Light> _faceRtLight;
    engine::MaterialPtr _monsterFaceMat;
    bool _randomizeVariation = true;
    std::vector<engine::TexturePtr> _texturesVariations;
    std::vector<engine::Ref<engine::GameObject>> _VfxVariations;
    std::vector<engine::Color> _lightColorsVariations;
    int variationIndex = 0;

    // The player was caught: the kill picture is up and the run is over.
    bool PlayerKilled() const { return playerKilled; }

    // Lifecycle.
    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    std::function<void()> FindInvokable(std::string_view methodName) override;

    // Scene events: the warning flickers for `delay` seconds, then the rush.
    void TriggerAmbushWithDelay(float delay);
    // The rush itself, at once.
    void AttackAndCheckForPlayer();

    void ApplyRandomVariation();
    // The first two children of the monster's object are its visible model.
    void ShowAmbushModel(bool visible);
    // Keeps the model's eyes on a hiding player's head during the rush.
    void FaceModelTowardsPlayer();

private:
    engine::Routine AmbushFlickerRoutine(float delay);
    engine::Routine AmbushAttackRoutine();
    bool PlayerIsInsideAnyCloset() const;
    bool PlayerIsProtected() const;
    void FadeBgMusic(bool fadeOut, float seconds);
    void PlayShake();
    void PlayDeathEffect();

    // Mended: one kill per monster, whatever touches the model during the scare that follows.
    bool playerKilled = false;
};

}  // namespace wendrimar
