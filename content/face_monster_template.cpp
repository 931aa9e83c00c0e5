/*
 * Builds the face monster as a tree of objects and fills the fields of its
 * FaceMonsterAIController. The root carries the body, the navigation agent and the controller;
 * children hold the sight trigger, the animated model, the ray origins, the sounds and the
 * feedback players. The controller is created early so that each later part can be linked to it as
 * soon as it exists. Sizes, names and angles come from the face_monster_template constants, while
 * the behavior itself lives in the controller.
 */
#include "content/face_monster_template.h"

#include <string>

#include "content/sound_table.h"
#include "engine/audio/audio_source.h"
#include "engine/maths/quaternion.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/objects/application.h"
#include "engine/objects/game_object.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/scene/animator.h"
#include "engine/scene/feedback_player.h"
#include "engine/scene/head_aim_constraint.h"
#include "monsters/face_monster_ai_controller.h"
#include "monsters/footstep_detector.h"
#include "shared/layers.h"

namespace wendrimar {

namespace fm = face_monster_template;

namespace {

// A blend of 1 makes a source fully positional, so it is heard from the object it sits on; 0 would
// make it plain 2D sound.
engine::AudioSource& Source(engine::GameObject& go, const engine::AudioClip& clip, float blend) {
    auto& source = go.AddComponent<engine::AudioSource>();
    source.SetPlayOnAwake(false);
    source.SetClip(clip);
    source.SetSpatialBlend(blend);
    return source;
}

engine::FeedbackPlayer& Feedback(engine::Application& app, engine::Transform* parent, const char* name) {
    return app.CreateGameObject(name, parent).AddComponent<engine::FeedbackPlayer>();
}

// Sets up the animated half of the monster and links both ways: the footstep detector gets the
// controller, and the controller gets the animator and the head aim.
void BuildModel(engine::Application& app, engine::GameObject& model, FaceMonsterAIController& monster) {
    auto& animator = model.AddComponent<engine::Animator>();
    // These names must match the parameter named in each state below, letter for letter.
    for (const char* name : {"IDLE", "WALK", "RUN"})
        animator.AddParameter(name, engine::AnimatorParameterType::Bool);
    animator.AddState({"Idle", 3.0f, "IDLE", {}});
    const float walk = fm::kWalkClipSeconds, run = fm::kRunClipSeconds;
    // The footsteps fall at 10% and 60% of the clip. In a clip of 1 second that is 0.1 s and 0.6
    // s, so the steps stay half a clip apart even across the loop. Tying them to the clip's length
    // keeps that rhythm if the length changes.
    animator.AddState({"Walk", walk, "WALK",
                       {{0.1f * walk, "OnWalkingLeftFootGiantStep"},
                        {0.6f * walk, "OnWalkingRightFootGiantStep"}}});
    animator.AddState({"Run", run, "RUN",
                       {{0.1f * run, "OnRunningLeftFootGiantStep"},
                        {0.6f * run, "OnRunningRightFootGiantStep"}}});
    // The detector sits on the same object as the animator whose events bear the footstep names,
    // while the controller is on the root, hence the reference.
    model.AddComponent<FootstepDetector>()._faceMonsterAiController =
        engine::Ref<FaceMonsterAIController>(monster);
    auto& aim = model.AddComponent<engine::HeadAimConstraint>();
    monster._monsterAnimator = engine::Ref<engine::Animator>(animator);
    monster._headAimIkConstraint = engine::Ref<engine::HeadAimConstraint>(aim);
    (void)app;
}

}  // namespace

FaceMonsterAIController& BuildFaceMonster(engine::Application& app, engine::Transform* parent,
                                          engine::Vector3 position) {
    // The destination marker is a sibling of the monster, not a child; as a child it would move
    // along with the monster that is heading for it. It starts at the monster's own position.
    engine::GameObject& marker = app.CreateGameObject(fm::kDestinationName, parent);
    marker.transform().SetPosition(position);

    engine::GameObject& root = app.CreateGameObject(fm::kRootName, parent);
    root.transform().SetPosition(position);
    auto& body = root.AddComponent<engine::Rigidbody>();
    // Kinematic, so forces and collisions do not push the body about and movement is left to code.
    body.SetIsKinematic(true);
    auto& capsule = root.AddComponent<engine::CapsuleCollider>();
    capsule.SetRadius(fm::kCapsuleRadius);
    capsule.SetHeight(fm::kCapsuleHeight);
    capsule.SetCenter(fm::kCapsuleCenter);
    auto& agent = root.AddComponent<engine::NavMeshAgent>();
    auto& monster = root.AddComponent<FaceMonsterAIController>();
    monster._navAgentController = engine::Ref<engine::NavMeshAgent>(agent);
    monster._aiDestinationTR = engine::Ref<engine::Transform>(marker.transform());
    // The mask limits sight rays to these two layers; a collider on another layer neither blocks
    // such a ray nor counts as a hit.
    monster._raycastingLayers = engine::LayerMask::FromLayers({layers::kDefault, layers::kPlayer});
    monster._maxRaycastingDistance = fm::kRayLength;
    engine::Transform* r = &root.transform();

    // Sight has an object of its own so that the ignore-raycast layer applies to the trigger alone
    // and the root's capsule keeps its layer.
    engine::GameObject& sight = app.CreateGameObject(fm::kTriggerName, r);
    sight.SetLayer(engine::kIgnoreRaycastLayer);  // the player's own rays look past it
    auto& sphere = sight.AddComponent<engine::SphereCollider>();
    sphere.SetIsTrigger(true);
    sphere.SetRadius(fm::kSightRadius);
    sphere.SetCenter(fm::kSightCenter);

    engine::GameObject& model = app.CreateGameObject(fm::kModelName, r);
    BuildModel(app, model, monster);

    engine::GameObject& face = app.CreateGameObject(fm::kFaceName, r);
    face.transform().SetLocalPosition(fm::kFacePosition);
    monster._lookAtEyesMonsterTR = engine::Ref<engine::Transform>(face.transform());

    engine::GameObject& rays = app.CreateGameObject(fm::kRaysName, r);
    int index = 0;
    // One ray origin per angle in the fan, all at the same height and differing only in yaw. The
    // prefix increment names the first "Ray 1", and the controller's list keeps the order of the
    // fan, so adding an angle there is enough to add a ray.
    for (float yaw : fm::kRayFanDegrees) {
        engine::GameObject& ray = app.CreateGameObject("Ray " + std::to_string(++index), &rays.transform());
        ray.transform().SetLocalPosition({0.0f, fm::kRayHeight, 0.0f});
        ray.transform().SetLocalRotation(engine::Quaternion::Euler({0.0f, yaw, 0.0f}));
        monster._localRaysTransforms.emplace_back(ray.transform());
    }

    engine::GameObject& voice = app.CreateGameObject("Detected SFX", r);
    monster._playerDetectedSfxPlayer =
        engine::Ref<engine::AudioSource>(Source(voice, SoundTable::GiantScream(), 1.0f));
    // GiantFootstep takes true for the right foot and false for the left; each foot has its own
    // source, so one step need not cut off the other.
    engine::GameObject& rightFoot = app.CreateGameObject("Right Foot SFX", r);
    monster._rightGiantFootstepSfxPlayer =
        engine::Ref<engine::AudioSource>(Source(rightFoot, SoundTable::GiantFootstep(true), 1.0f));
    engine::GameObject& leftFoot = app.CreateGameObject("Left Foot SFX", r);
    monster._lefttGiantFootstepSfxPlayer =
        engine::Ref<engine::AudioSource>(Source(leftFoot, SoundTable::GiantFootstep(false), 1.0f));
    // The feedback players are attached without any further setup here; the controller only
    // receives references to them.
    monster._playerCatchedFeedback = engine::Ref<engine::FeedbackPlayer>(Feedback(app, r, "Catch Feedback"));
    monster._rightFootstepFeedback = engine::Ref<engine::FeedbackPlayer>(Feedback(app, r, "Right Step Feedback"));
    monster._lefttFootstepFeedback = engine::Ref<engine::FeedbackPlayer>(Feedback(app, r, "Left Step Feedback"));
    return monster;
}

}  // namespace wendrimar
