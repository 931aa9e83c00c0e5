#pragma once

#include <string>

#include "engine/maths/vector3.h"
#include "engine/objects/component.h"
#include "engine/objects/layer_mask.h"
#include "engine/objects/ref.h"
#include "shared/layers.h"

namespace engine {
class Application;
class AudioSource;
class Camera;
class GameObject;
class Text;
}  // namespace engine

namespace wendrimar {

class MobileRigBtnsRefs;
class SimpleInteractable;

// Sits on the player's first-person camera rig. Every frame it casts a short look ray from the
// centre of the screen, starts and ends the hover outline of what it finds, fills the prompt,
// shows either the USE button or the crosshair, and when the USE button goes down runs the
// object's use action, after an interstitial when the run allows ads at that moment.
class InteractController : public engine::Component {
public:
    // The first controller created, or null when it is gone.
    static InteractController* Instance(engine::Application& app);

    // Scene values and state, in the order the rig lays them out.
    bool canRayCastCheck = true;
    float rayDistance = 1.5f;  // metres, from where the look ray starts
    engine::LayerMask interactLayers = engine::LayerMask::FromLayers({layers::kInteractable});
    std::string interactTag = tags::kInteractable;
    engine::Ref<engine::Camera> mainCamera;  // taken at start
    engine::Vector3 screenCenter;            // taken at start, in pixels
    engine::Vector3 rayOrigin;
    engine::Ref<MobileRigBtnsRefs> _mobileRigBtnsRefs;
    engine::Ref<engine::GameObject> centerCircleSprite;  // taken at start
    engine::Ref<engine::GameObject> interactButton;      // taken at start
    engine::Ref<engine::Text> helpingDescriptionText;    // taken at start
    engine::Ref<engine::GameObject> lookedAtObject;
    bool hoverEffectsActive = false;
    engine::Ref<SimpleInteractable> hoveredInteractable;
    engine::Ref<engine::AudioSource> clickSfxPlayer;  // taken at start
    bool specialBehaviorRunning = false;
    engine::Ref<SimpleInteractable> specialBehaviorTarget;

    bool CanRayCastCheck() const { return canRayCastCheck; }
    void SetCanRayCastCheck(bool check) { canRayCastCheck = check; }
    // A use is waiting for its interstitial to close; presses meanwhile are ignored.
    bool IsUsePending() const { return usePending; }

    void Awake() override;
    void Start() override;
    void Update() override;

    // One look check with hover handling: the usable-tagged object under the ray, or null.
    // The pointer is good for this frame only.
    engine::GameObject* RaycastForInteractable();
    // Hover and prompt handling of a tagged object under the ray.
    void HandleHoveredObject(engine::GameObject& target);
    // Back to the display for nothing usable.
    void ResetInteractionPrompt();

private:
    // The use waiting for the interstitial: what to use, and the controller that plays the click.
    struct DeferredUse {
        engine::Ref<SimpleInteractable> simpleScript;
        engine::Ref<InteractController> controller;
        void operator()() const;
    };

    void UseNow(SimpleInteractable& interactable);
    bool SpritesMomentarilyDeactivated() const;
    void EndSpecialBehavior();
    void ShowUseButton(bool show);
    void SetPrompt(const std::string& text);

    bool usePending = false;
};

}  // namespace wendrimar
