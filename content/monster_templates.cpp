/*
 * Assembles the game's monsters and the magic wand's interface from code. Each builder creates a
 * root object, adds the parts its controller needs, fills the controller's references and returns
 * the controller, so the caller can go on wiring it. The small helpers at the top give the parts
 * common settings, such as silent positional sounds and bodies that physics does not push. Places
 * a monster travels to are separate objects beside its root, never under it, because children
 * would move along with the monster and could not be reached.
 */
#include "content/monster_templates.h"

#include <string>

#include "content/game_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/maths/quaternion.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/objects/application.h"
#include "engine/objects/game_object.h"
#include "engine/objects/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/animator.h"
#include "engine/scene/feedback_player.h"
#include "engine/scene/light.h"
#include "engine/scene/material.h"
#include "engine/scene/particle_effect.h"
#include "engine/scene/renderer.h"
#include "engine/scene/virtual_camera.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "gameplay/room_manager.h"
#include "interaction/magic_wand_power_manager.h"
#include "monsters/ambush_monster_controller.h"
#include "monsters/eyes_monster_ai_controller.h"
#include "monsters/ghost_model_controller.h"
#include "monsters/hunting_ghost_controller.h"
#include "shared/mobile_rig_btns_refs.h"

namespace wendrimar {

namespace {

using engine::Application;
using engine::GameObject;
using engine::Ref;
using engine::Transform;
using engine::Vector3;

// Makes a fully positional source that stays silent until something plays it. A caller that wants
// sound from the start has to turn play-on-awake back on, as BuildHuntingGhost does for its moan.
// Call it once per sound: each call adds another source to the object, so an object can hold
// several with their own clips.
engine::AudioSource& Source(GameObject& go, const std::string& clip, float seconds, bool loop = false) {
    auto& source = go.AddComponent<engine::AudioSource>();
    source.SetPlayOnAwake(false);
    source.SetSpatialBlend(1.0f);
    source.SetClip({clip, seconds});
    source.SetLoop(loop);
    // The monsters sound a little over the other effects.
    source.SetOutputGroup(GameMixer::kSfx5dBGroup);
    return source;
}

// Kinematic and without gravity: the object goes where code moves it and is neither pushed by
// collisions nor pulled down.
engine::Rigidbody& KinematicBody(GameObject& go) {
    auto& body = go.AddComponent<engine::Rigidbody>();
    body.SetIsKinematic(true);
    body.SetUseGravity(false);
    return body;
}

Ref<Transform> Point(Application& app, Transform* parent, const std::string& name, Vector3 at) {
    GameObject& go = app.CreateGameObject(name, parent);
    go.transform().SetPosition(at);
    return Ref<Transform>(go.transform());
}

// A hidden child is switched off before it is returned, so whatever the caller adds to it goes
// onto an object that is already off.
GameObject& Child(Application& app, Transform* parent, const std::string& name, bool shown = true) {
    GameObject& go = app.CreateGameObject(name, parent);
    go.SetActive(shown);
    return go;
}

engine::Text& Label(Application& app, Transform* parent, const std::string& name,
                    const std::string& text) {
    auto& label = Child(app, parent, name).AddComponent<engine::Text>();
    label.SetText(text);
    return label;
}

// Registers each name as a Bool parameter. The names have to match, letter for letter, those the
// controller uses to drive the animator.
engine::Animator& AnimatorWith(GameObject& go, std::initializer_list<const char*> bools) {
    auto& animator = go.AddComponent<engine::Animator>();
    for (const char* name : bools) animator.AddParameter(name, engine::AnimatorParameterType::Bool);
    return animator;
}

engine::FeedbackPlayer& Feedback(Application& app, Transform* parent, const std::string& name) {
    return Child(app, parent, name).AddComponent<engine::FeedbackPlayer>();
}

engine::Button& ButtonObj(Application& app, Transform* parent, const std::string& name) {
    GameObject& go = Child(app, parent, name);
    go.AddComponent<engine::Image>();
    return go.AddComponent<engine::Button>();
}

}  // namespace

AmbushMonsterController& BuildAmbushMonster(Application& app, Transform* parent,
                                            const AmbushMonsterSetup& setup) {
    namespace mt = monster_templates;
    GameObject& root = app.CreateGameObject(setup.name, parent);
    // The monster starts on its first waypoint. With no waypoints it stays where it was created,
    // and the waypoint list below stays empty too.
    if (!setup.waypoints.empty()) root.transform().SetPosition(setup.waypoints.front());
    KinematicBody(root);
    auto& rush = Source(root, "Ambush Rush", setup.soundSeconds);

    // The first two children are the visible model: the model with its kill volume, then the
    // looks' effects.
    GameObject& model = Child(app, &root.transform(), mt::kAmbushModelName);
    auto& kill = model.AddComponent<engine::BoxCollider>();
    kill.SetIsTrigger(true);
    kill.SetSize(setup.killVolume);
    // Raises the box by half its height so that it stands on the model's origin: a volume 3 high
    // is centred at 1.5 and reaches from 0 to 3.
    kill.SetCenter({0.0f, setup.killVolume.y / 2, 0.0f});
    auto& looks = model.AddComponent<engine::Renderer>();
    GameObject& faceLight = Child(app, &model.transform(), "Face Light");
    faceLight.transform().SetLocalPosition({0.0f, 1.6f, 0.4f});
    auto& light = faceLight.AddComponent<engine::Light>();
    // Has to stay the root's second child, so add new children of the root after this line. The
    // face light does not count, as it hangs from the model, and the shake feedback comes later
    // for the same reason.
    GameObject& vfx = Child(app, &root.transform(), mt::kAmbushVfxName);

    auto& monster = root.AddComponent<AmbushMonsterController>();
    monster._ambushMovingSpeed = setup.speed;
    monster._ambushModelTR = Ref<Transform>(model.transform());
    monster._horroSfxPlayer = Ref<engine::AudioSource>(rush);
    monster._faceRtLight = Ref<engine::Light>(light);
    monster._shakeFeedback = Ref<engine::FeedbackPlayer>(Feedback(app, &root.transform(), "Shake Feedback"));
    // Its own material: each monster wears the look it picked.
    monster._monsterFaceMat = engine::MakeMaterial(
        setup.name + " Face", {mt::kAmbushFaceSlots[0], mt::kAmbushFaceSlots[1]});
    // The renderer and the controller share this one material, so a face texture set through the
    // controller's reference shows on the model.
    looks.SetSharedMaterial(monster._monsterFaceMat);
    // One colour per look. The list holds three, so kAmbushLooks below three does not compile, and
    // raising it calls for another colour here.
    const engine::Color colours[mt::kAmbushLooks] = {engine::Color::FromBytes(255, 48, 32),
                                                     engine::Color::FromBytes(120, 255, 90),
                                                     engine::Color::FromBytes(150, 110, 255)};
    // The three lists run in parallel: index i is one look's texture, effect and light colour, so
    // all must grow together. Names count from 1, so index 0 gives "Ambush Face 1" and "Look 1".
    for (int i = 0; i < mt::kAmbushLooks; ++i) {
        const std::string look = std::to_string(i + 1);
        monster._texturesVariations.push_back(engine::MakeTexture("Ambush Face " + look, 512, 512));
        monster._VfxVariations.emplace_back(Child(app, &vfx.transform(), "Look " + look));
        monster._lightColorsVariations.push_back(colours[i]);
    }
    // Waypoints hang from the monster's parent and are numbered from 0, in the order of the setup.
    // Waypoint 0 lies where the root was placed above.
    for (std::size_t i = 0; i < setup.waypoints.size(); ++i)
        monster._ambushWaypoints.push_back(
            Point(app, parent, setup.name + " Waypoint " + std::to_string(i), setup.waypoints[i]));
    return monster;
}

EyesMonsterAIController& BuildEyesMonster(Application& app, Transform* parent,
                                          const EyesMonsterSetup& setup, MobileRigBtnsRefs* rig) {
    namespace mt = monster_templates;
    GameObject& root = app.CreateGameObject(setup.name, parent);
    root.transform().SetPosition(setup.position);
    root.transform().SetRotation(engine::Quaternion::LookRotation(setup.facing));
    KinematicBody(root);
    auto& body = root.AddComponent<engine::CapsuleCollider>();
    body.SetRadius(0.45f);
    body.SetHeight(2.2f);
    body.SetCenter({0.0f, 1.1f, 0.0f});
    // The monster is built dormant: this collider and the navigation agent below both start
    // disabled, and the builder leaves them so.
    body.SetEnabled(false);

    GameObject& face = Child(app, &root.transform(), mt::kEyesFaceName);
    // The point a camera can look at, near the top of the 2.2 high body and slightly in front of
    // it.
    face.transform().SetLocalPosition({0.0f, 1.9f, 0.3f});
    Child(app, &root.transform(), mt::kEyesSpawnVfxName).AddComponent<engine::ParticleEffect>();
    GameObject& model = Child(app, &root.transform(), "Model");
    model.AddComponent<engine::Renderer>();
    auto& animator = AnimatorWith(model, {EyesMonsterAIController::kRunParameter});
    // The body's reach as a trigger: a player hidden in a closet is out of the physics, and the
    // monster meets him through the closet instead. It counts only while the body is on.
    GameObject& reach = Child(app, &root.transform(), mt::kEyesContactVolumeName);
    auto& volume = reach.AddComponent<engine::CapsuleCollider>();
    // Takes its shape from the body, so the body must be sized first. The numbers are copied once:
    // resizing the body later leaves the reach as it was.
    volume.SetRadius(body.radius());
    volume.SetHeight(body.height());
    volume.SetCenter(body.center());
    volume.SetIsTrigger(true);

    // A sibling of the monster, since a child would move away with every step towards it. It
    // starts at the monster's own position, so the first destination is where the monster already
    // stands.
    GameObject& marker = app.CreateGameObject(setup.name + " Destination", parent);
    marker.transform().SetPosition(setup.position);

    auto& agent = root.AddComponent<engine::NavMeshAgent>();
    agent.SetSpeed(setup.speed);
    agent.SetDestinationMarker(Ref<Transform>(marker.transform()));
    agent.SetEnabled(false);

    auto& monster = root.AddComponent<EyesMonsterAIController>();
    monster._monsterAnimator = Ref<engine::Animator>(animator);
    monster._killPlayerFeedback = Ref<engine::FeedbackPlayer>(Feedback(app, &root.transform(), "Kill Feedback"));
    monster._lookAtEyesMonsterTR = Ref<Transform>(face.transform());
    monster._monsterCollider = Ref<engine::Collider>(body);
    monster._navAgentController = Ref<engine::NavMeshAgent>(agent);
    // The same marker the agent was given above: both must refer to one object, or moving it
    // through the controller would not steer the agent.
    monster._aiDestinationTR = Ref<Transform>(marker.transform());
    monster._mobileRigBtnsRefs = Ref<MobileRigBtnsRefs>(rig);
    return monster;
}

HuntingGhostController& BuildHuntingGhost(Application& app, Transform* parent,
                                          const HuntingGhostSetup& setup) {
    namespace mt = monster_templates;
    // The anchor carries both the ghost and its patrol points, so moving the anchor shifts the
    // whole patrol. The ghost can still move between the points, because they are its siblings.
    GameObject& anchor = app.CreateGameObject(setup.name + " Anchor", parent);
    anchor.transform().SetPosition(setup.anchor);
    GameObject& root = app.CreateGameObject(setup.name, &anchor.transform());
    if (!setup.patrolPoints.empty()) root.transform().SetPosition(setup.patrolPoints.front());
    KinematicBody(root);
    auto& volume = root.AddComponent<engine::BoxCollider>();
    volume.SetIsTrigger(true);
    volume.SetSize(setup.triggerSize);
    // Three sources rather than one, so the detection and strike sounds can play over the moan
    // without cutting it off. Only the moan loops.
    auto& moan = Source(root, "Ghost Moan", 12.0f, true);
    auto& detected = Source(root, "Ghost Detects", 1.2f);
    auto& strike = Source(root, "Ghost Strike", 0.8f);
    GameObject& head = Child(app, &root.transform(), mt::kGhostHeadName);
    head.transform().SetLocalPosition({0.0f, 0.35f, 0.0f});

    auto& ghost = root.AddComponent<HuntingGhostController>();
    ghost._lookAtGhostHeadTR = Ref<Transform>(head.transform());
    GameObject& ghostModel = Child(app, &root.transform(), mt::kGhostModelName);
    ghostModel.AddComponent<engine::Renderer>();
    // The model's animator gets both a flight and an attack parameter; the flying ghost below has
    // only the flight.
    ghost._ghostModelAnimator = Ref<engine::Animator>(AnimatorWith(ghostModel, {"Fly Forward", "Melee Attack"}));
    ghost._getPlayerFeedback = Ref<engine::FeedbackPlayer>(Feedback(app, &root.transform(), "Get Player Feedback"));
    ghost._horroSfxPlayer = Ref<engine::AudioSource>(moan);
    ghost._detectedPlayerSfxPlayer = Ref<engine::AudioSource>(detected);
    ghost._pawningPlayerSfx = Ref<engine::AudioSource>(strike);
    ghost._patrolingRoomManager = Ref<RoomManager>(setup.room);
    // Keeps the setup's order. Point 0 is the position the ghost was given at the start.
    for (std::size_t i = 0; i < setup.patrolPoints.size(); ++i)
        ghost._ghostPatrolingPoints.push_back(Point(
            app, &anchor.transform(), setup.name + " Point " + std::to_string(i), setup.patrolPoints[i]));
    // The moan runs as long as the ghost haunts its room.
    moan.SetPlayOnAwake(true);
    return ghost;
}

// Unlike the other monsters, this ghost gets no rigidbody and no collider, so it takes no part in
// physics contacts. It is a model, a sound and a path, and the sound plays without looping.
GhostModelController& BuildFlyingGhost(Application& app, Transform* parent,
                                       const FlyingGhostSetup& setup) {
    namespace mt = monster_templates;
    GameObject& root = app.CreateGameObject(setup.name, parent);
    if (!setup.waypoints.empty()) root.transform().SetPosition(setup.waypoints.front());
    GameObject& model = Child(app, &root.transform(), mt::kGhostModelName);
    auto& moan = Source(root, "Ghost Flight", setup.soundSeconds);
    auto& ghost = root.AddComponent<GhostModelController>();
    ghost._ghostModelAnimator = Ref<engine::Animator>(AnimatorWith(model, {"Fly Forward"}));
    ghost._modelRenderer = Ref<engine::Renderer>(model.AddComponent<engine::Renderer>());
    ghost._horroSfxPlayer = Ref<engine::AudioSource>(moan);
    for (std::size_t i = 0; i < setup.waypoints.size(); ++i)
        ghost._ghostWaypoints.push_back(
            Point(app, parent, setup.name + " Waypoint " + std::to_string(i), setup.waypoints[i]));
    return ghost;
}

// Spreads the wand over two parents: the frame with its counter and buttons goes under the rig,
// the offer panel and the tutorial under the canvas. The manager sits on the frame, so the frame's
// lifetime is the manager's too.
MagicWandPowerManager& BuildMagicWandFrame(Application& app, Transform* rig, Transform* canvas) {
    GameObject& frame = Child(app, rig, "MagicWandCadre");
    Transform* f = &frame.transform();
    auto& wand = frame.AddComponent<MagicWandPowerManager>();
    // Set up by hand because Source() would make the bip positional and put it in the monsters'
    // louder group.
    auto& bip = frame.AddComponent<engine::AudioSource>();
    bip.SetPlayOnAwake(false);
    bip.SetClip({"Wand Bip", 0.2f});
    wand._clipBipSfxPlayer = Ref<engine::AudioSource>(bip);
    wand._counterSpotText = Ref<engine::Text>(Label(app, f, "Counter", "x0"));
    wand._callToActionTextSpot = Ref<engine::Text>(Label(app, f, "CallToAction", MagicWandPowerManager::kChargeLabel));
    // Only an image, with no Button component, so it looks like the action button but has no click
    // of its own. The real one follows as a separate object.
    GameObject& fake = Child(app, f, "FakeCTABtn");
    fake.AddComponent<engine::Image>();
    wand._fakeCTAButtonObj = Ref<GameObject>(fake);
    wand._realCTAButton = Ref<engine::Button>(ButtonObj(app, f, "RealCTABtn"));
    // Only the background is switched off. The fill inside is active in itself and appears with
    // its parent, so showing this one object is enough.
    GameObject& fillBg = Child(app, f, "FillBG", false);
    wand._fillBGImageObj = Ref<GameObject>(fillBg);
    wand._fillImage = Ref<engine::Image>(Child(app, &fillBg.transform(), "Fill").AddComponent<engine::Image>());
    wand._specialFirstTimeTutoObj = Ref<GameObject>(Child(app, f, "FirstTimePointer", false));

    GameObject& panel = Child(app, canvas, "GetAMagicWandPanel", false);
    Label(app, &panel.transform(), "Title", "Get a magic wand");
    // The panel's buttons call the manager directly, so they work as soon as the panel is shown.
    // The manager gets the panel itself just below.
    ButtonObj(app, &panel.transform(), "WatchVideoBtn")
        .onClick.AddListener(wand, &MagicWandPowerManager::GetMagicWandForVideoAd);
    ButtonObj(app, &panel.transform(), "CloseBtn")
        .onClick.AddListener(wand, &MagicWandPowerManager::OnCloseMagicWandAcquirePanel);
    wand._GetAMagicWandPanelObj = Ref<GameObject>(panel);

    GameObject& tuto = Child(app, canvas, "MagicWandTutoCanvas");
    Label(app, &tuto.transform(), "Hint", "Use the magic wand to protect yourself!");
    wand._firstTimeTutoCanvasObj = Ref<GameObject>(tuto);
    return wand;
}

}  // namespace wendrimar
