#include "interaction/interact_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/objects/application.h"
#include "engine/objects/game_object.h"
#include "engine/objects/single_instance.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/raycast_hit.h"
#include "engine/scene/camera.h"
#include "engine/widgets/input.h"
#include "engine/widgets/text.h"
#include "gameplay/gameplay_manager.h"
#include "interaction/simple_interactable.h"
#include "shared/mobile_rig_btns_refs.h"
#include "startup/mediation_ads_manager.h"

namespace wendrimar {

namespace {

constexpr const char* kInteractButtonName = "Interact";

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* go = object.Get()) go->SetActive(shown);
}

}  // namespace

InteractController* InteractController::Instance(engine::Application& app) {
    return engine::LiveInstance<InteractController>(app);
}

void InteractController::Awake() {
    // The first controller of the scene stays in charge; a second one neither replaces it nor
    // goes away.
    engine::RegisterInstance(*this, engine::InstancePolicy::kFirstStays);
}

void InteractController::Start() {
    engine::Camera* camera = engine::Camera::main(App());
    mainCamera = camera;
    // Taken once: the screen of a phone does not change size during a run.
    if (camera != nullptr)
        screenCenter = {camera->pixelWidth() * 0.5f, camera->pixelHeight() * 0.5f, 0.0f};
    if (MobileRigBtnsRefs* hud = _mobileRigBtnsRefs.Get()) {
        centerCircleSprite = hud->CenterCircleSprite();
        interactButton = hud->InteractButton();
        helpingDescriptionText = hud->HelpingDescription();
    }
    SetShown(interactButton, false);
    SetShown(centerCircleSprite, true);
    SetPrompt("");
    clickSfxPlayer = gameObject().GetComponent<engine::AudioSource>();
}

void InteractController::Update() {
    engine::GameObject* found = RaycastForInteractable();
    if (found == nullptr || !App().input().GetButtonDown(kInteractButtonName)) return;
    // One use at a time: a press while an interstitial is up for the last one is dropped.
    if (usePending) return;

    found = RaycastForInteractable();
    lookedAtObject = found;
    if (found == nullptr) return;
    SimpleInteractable* interactable = found->GetComponent<SimpleInteractable>();
    if (interactable == nullptr) return;
    // The hit alone is not enough: a locked door is still tagged and under the ray, only its
    // USE button is hidden. Ask the object itself before using it.
    if (!interactable->CanBeInteractedWith()) return;

    GameplayManager* run = GameplayManager::Instance(App());
    MediationAdsManager* ads = MediationAdsManager::Instance(App());
    if (run != nullptr && run->CurrentlyAdsAreAllowed() && ads != nullptr) {
        usePending = true;
        ads->ShowInterstitialsAds(DeferredUse{engine::Ref<SimpleInteractable>(*interactable),
                                              engine::Ref<InteractController>(*this)});
        return;
    }
    UseNow(*interactable);
}

engine::GameObject* InteractController::RaycastForInteractable() {
    if (!canRayCastCheck) {
        ResetInteractionPrompt();
        return nullptr;
    }
    // The camera gives where the look starts; the rig's own forward axis gives where it goes.
    if (engine::Camera* camera = mainCamera.Get())
        rayOrigin = camera->ScreenPointToRay(screenCenter).origin;
    else
        rayOrigin = transform().position();
    engine::Vector3 direction = transform().forward().normalized();

    engine::RaycastHit hit;
    bool hitSomething =
        App().physics().Raycast(rayOrigin, direction, hit, rayDistance, interactLayers);
    engine::GameObject* target = hitSomething ? hit.gameObject() : nullptr;
    if (target != nullptr && target->CompareTag(interactTag) && !SpritesMomentarilyDeactivated()) {
        // Every way through HandleHoveredObject settles the USE button and the crosshair, so they
        // are not switched here first: a locked door would flash the USE button every frame.
        HandleHoveredObject(*target);
        return target;
    }
    ResetInteractionPrompt();
    return nullptr;
}

void InteractController::HandleHoveredObject(engine::GameObject& target) {
    lookedAtObject = &target;
    SimpleInteractable* interactable = target.GetComponent<SimpleInteractable>();
    if (interactable == nullptr) {
        if (SimpleInteractable* hovered = hoveredInteractable.Get())
            hovered->OnHoveringOverObjectEnded();
        ResetInteractionPrompt();
        return;
    }

    hoverEffectsActive = interactable->HasSpecialEffectsOnHovering();
    if (hoverEffectsActive) {
        // The new outline goes on before the old one comes off.
        interactable->OnHoveringOverObjectStarted();
        SimpleInteractable* hovered = hoveredInteractable.Get();
        if (hovered != nullptr && &hovered->gameObject() != &target)
            hovered->OnHoveringOverObjectEnded();
        hoveredInteractable = interactable;
    } else if (SimpleInteractable* hovered = hoveredInteractable.Get()) {
        hovered->OnHoveringOverObjectEnded();
    }

    if (interactable->CanBeInteractedWith()) {
        ShowUseButton(true);
        SetPrompt(interactable->GetHelpingDescription());
        EndSpecialBehavior();
        return;
    }

    EndSpecialBehavior();
    if (interactable->HasSpecialMsgWhenCannotInteract()) {
        ShowUseButton(false);
        SetPrompt(interactable->GetSpecialMsgWhenNotInteractable());
        return;
    }
    if (interactable->HasSpecialBehaviorWhenNotInteractOtherThanMsg()) {
        ShowUseButton(false);
        interactable->ExecuteSpecialBehaviorWhenNotInteractable();
        specialBehaviorRunning = true;
        specialBehaviorTarget = interactable;
        return;
    }
    ResetInteractionPrompt();
}

void InteractController::ResetInteractionPrompt() {
    SetShown(interactButton, false);
    SetShown(centerCircleSprite, !SpritesMomentarilyDeactivated());
    SetPrompt("");
    EndSpecialBehavior();
    if (hoverEffectsActive) {
        if (SimpleInteractable* hovered = hoveredInteractable.Get())
            hovered->OnHoveringOverObjectEnded();
        hoverEffectsActive = false;
    }
}

void InteractController::DeferredUse::operator()() const {
    InteractController* self = controller.Get();
    if (self == nullptr) return;
    self->usePending = false;
    // The ad may have run for a while: the object may be gone, or locked meanwhile.
    SimpleInteractable* interactable = simpleScript.Get();
    if (interactable == nullptr || interactable->IsDestroying() ||
        !interactable->CanBeInteractedWith())
        return;
    self->UseNow(*interactable);
}

void InteractController::UseNow(SimpleInteractable& interactable) {
    if (engine::AudioSource* click = clickSfxPlayer.Get()) click->Play();
    interactable.InteractWithObject();
}

bool InteractController::SpritesMomentarilyDeactivated() const {
    const MobileRigBtnsRefs* hud = _mobileRigBtnsRefs.Get();
    return hud != nullptr && hud->SpritesMomentarilyDeactivated;
}

void InteractController::EndSpecialBehavior() {
    if (!specialBehaviorRunning) return;
    specialBehaviorRunning = false;
    if (SimpleInteractable* target = specialBehaviorTarget.Get())
        target->StopExecutingSpecialBehavior();
}

void InteractController::ShowUseButton(bool show) {
    SetShown(interactButton, show);
    SetShown(centerCircleSprite, !show);
}

void InteractController::SetPrompt(const std::string& text) {
    if (engine::Text* prompt = helpingDescriptionText.Get()) prompt->SetText(text);
}

}  // namespace wendrimar
