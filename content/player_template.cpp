/*
 * Assembles the first-person player as a small tree: the root carries the body, the capsule and
 * the gameplay components, while its children mark the camera, the aim and ray points and hold the
 * audio sources. BuildPlayer creates the objects first, then the components, and fills in
 * references last, because the movement and footstep components point at each other. Everything it
 * makes goes on the player layer, the root directly and the rest through Child.
 */
#include "content/player_template.h"

#include "engine/audio/audio_source.h"
#include "engine/maths/mathf.h"
#include "engine/objects/application.h"
#include "engine/objects/layer_mask.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/time/animation_curve.h"
#include "gameplay/foot_steps_player.h"
#include "gameplay/player_move_controller.h"
#include "gameplay/player_stats_controller.h"
#include "shared/layers.h"

namespace wendrimar {

using engine::Vector3;
namespace pt = player_template;

namespace {

// One bob cycle: up, back through rest, down and back, shaped like a sine.
engine::AnimationCurve HeadBobCurve() {
    // The steepest slope of sin(2*pi*t), about 6.28 per cycle. It is positive at 0 and 1, negative
    // at 0.5 and zero at the two peaks. The first and last keys agree in value and slope, so
    // repeated cycles join without a jolt.
    constexpr float kSlope = 2.0f * engine::Mathf::PI;
    return engine::AnimationCurve({
        {0.0f, 0.0f, kSlope, kSlope},
        {0.25f, 1.0f, 0.0f, 0.0f},
        {0.5f, 0.0f, -kSlope, -kSlope},
        {0.75f, -1.0f, 0.0f, 0.0f},
        {1.0f, 0.0f, kSlope, kSlope},
    });
}

// Sets the layer on each object itself, so no child depends on the root's layer being passed down.
// The position is relative to `parent`, and the transform is returned so that callers can nest
// further children under it.
engine::Transform& Child(engine::Application& app, const char* name, engine::Transform& parent,
                         Vector3 localPosition) {
    engine::GameObject& go = app.CreateGameObject(name, &parent);
    go.SetLayer(layers::kPlayer);
    go.transform().SetLocalPosition(localPosition);
    return go.transform();
}

// Play-on-awake is switched off so that a clip assigned later, such as the breath sound, is not
// heard as soon as the player appears.
engine::AudioSource& SilentSource(engine::Application& app, const char* name,
                                  engine::Transform& parent) {
    engine::AudioSource& source =
        Child(app, name, parent, Vector3::zero()).gameObject().AddComponent<engine::AudioSource>();
    source.SetPlayOnAwake(false);
    return source;
}

}  // namespace

// With empty sounds the player still gets both audio sources, but no footstep clips, and the
// separate running set stays off.
engine::GameObject& BuildPlayer(engine::Application& app, engine::Transform* parent) {
    return BuildPlayer(app, parent, PlayerSounds{});
}

engine::GameObject& BuildPlayer(engine::Application& app, engine::Transform* parent,
                                const PlayerSounds& sounds) {
    engine::GameObject& root = app.CreateGameObject(pt::kRootName, parent);
    root.SetTag(tags::kPlayer);
    root.SetLayer(layers::kPlayer);
    engine::Transform& rootTr = root.transform();

    auto& body = root.AddComponent<engine::Rigidbody>();
    body.SetMass(pt::kMass);
    // Without the freeze, collisions could tip the upright capsule over or set it spinning.
    body.SetConstraints(engine::RigidbodyConstraints::FreezeRotation);
    auto& capsule = root.AddComponent<engine::CapsuleCollider>();
    // The centre height is half the capsule's height: 0.9 with 1.8 makes it span 0 to 1.8 above
    // the root, which keeps its bottom at the feet. Change the two together. Direction 1 is the Y
    // axis.
    capsule.SetCenter(pt::kCapsuleCenter);
    capsule.SetRadius(pt::kCapsuleRadius);
    capsule.SetHeight(pt::kCapsuleHeight);
    capsule.SetDirection(1);

    // Only a placed point so far; RunPlayerTemplate::AddCameraTools puts the Camera component on
    // it.
    engine::Transform& camera = Child(app, pt::kCameraName, rootTr, pt::kCameraPosition);
    engine::Transform& headAim = Child(app, pt::kHeadAimName, rootTr, pt::kHeadAimPosition);
    engine::Transform& stepLower =
        Child(app, pt::kStepRayLowerName, rootTr, pt::kStepRayLowerPosition);
    // This holder has no offset, so the origins below keep the same numbers in its space as in the
    // root's.
    engine::Transform& groundRays = Child(app, pt::kGroundRaysName, rootTr, Vector3::zero());
    const float h = pt::kGroundRayHeight;
    const float s = pt::kGroundRaySpread;
    // With h = 0.1 and s = 0.15 the front origin is (0, 0.1, 0.15). The spread is half the
    // capsule's 0.3 radius, so all the origins stay within its footprint.
    const struct {
        const char* name;
        Vector3 position;
    } groundOrigins[] = {
        {"Ground Ray Centre", {0.0f, h, 0.0f}}, {"Ground Ray Front", {0.0f, h, s}},
        {"Ground Ray Back", {0.0f, h, -s}},     {"Ground Ray Right", {s, h, 0.0f}},
        {"Ground Ray Left", {-s, h, 0.0f}},
    };

    engine::AudioSource& footstepsSource = SilentSource(app, pt::kFootstepsSourceName, rootTr);
    engine::AudioSource& breathSource = SilentSource(app, pt::kBreathSourceName, rootTr);
    breathSource.SetClip(sounds.breathIsFinished);

    auto& controller = root.AddComponent<PlayerMoveController>();
    auto& stats = root.AddComponent<PlayerStatsController>();
    auto& footsteps = root.AddComponent<FootStepsPlayer>();

    controller._characterRb = engine::Ref<engine::Rigidbody>(body);
    controller._characterCollider = engine::Ref<engine::Collider>(capsule);
    // The stairs layer is in this mask and in the ground mask below, so a step can be climbed and
    // also counts as ground to stand on.
    controller._stairsLayers = engine::LayerMask::FromLayers({layers::kStairs});
    controller._stepRayLower = engine::Ref<engine::Transform>(stepLower);
    for (const auto& origin : groundOrigins)
        controller._groundRaysOrigins.emplace_back(
            Child(app, origin.name, groundRays, origin.position));
    controller._groundLayers =
        engine::LayerMask::FromLayers({layers::kDefault, layers::kGround, layers::kStairs});
    controller.fppCamera = engine::Ref<engine::Transform>(camera);
    controller._headBobCurve = HeadBobCurve();
    controller._playerIKHeadAimForEnemies = engine::Ref<engine::Transform>(headAim);
    controller._footStepsPlayer = engine::Ref<FootStepsPlayer>(footsteps);
    controller._playerStatsController = engine::Ref<PlayerStatsController>(stats);

    stats._breathIsFinishedSFXPlayer = engine::Ref<engine::AudioSource>(breathSource);

    footsteps._playerMoveController = engine::Ref<PlayerMoveController>(controller);
    FootStepsPlayerSettings& steps = footsteps._normalFoostepsSettings;
    steps.SFXPlayer = engine::Ref<engine::AudioSource>(footstepsSource);
    steps.normalFootSteps = sounds.footSteps;
    steps.runningFootSteps = sounds.runningFootSteps;
    // Derived from the list, so the flag cannot be on while there are no running clips to play.
    steps.useSeparateSFXOnRunning = !sounds.runningFootSteps.empty();
    return root;
}

}  // namespace wendrimar
