/*
 * Builds the things a player can use in the hotel: pick-ups, closets, locks, levers and drawers.
 * Usable gives an object the layer and tag for interaction, Pickup adds what the small items
 * share, and QuietSource adds a sound that waits to be played. Each builder creates the parts
 * first, then stores references to them in the component that runs the item. Positions are local
 * to the given parent.
 */
#include "content/world_item_templates.h"

#include <cmath>

#include "content/sound_table.h"
#include "engine/audio/audio_source.h"
#include "engine/maths/mathf.h"
#include "engine/maths/quaternion.h"
#include "engine/objects/application.h"
#include "engine/objects/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/scene/animator.h"
#include "engine/scene/highlight_effect.h"
#include "engine/scene/particle_effect.h"
#include "engine/scene/renderer.h"
#include "interaction/door_lock.h"
#include "interaction/door_opener_shifter.h"
#include "interaction/hide_in_closet_controller.h"
#include "interaction/pickable_flashlight.h"
#include "interaction/pickable_gold_coin.h"
#include "interaction/pickable_key.h"
#include "interaction/pickable_key_cube.h"
#include "interaction/pickable_lighter.h"
#include "interaction/shelf_coin_spawner.h"
#include "interaction/translating_door.h"
#include "shared/layers.h"

namespace wendrimar {

namespace {

using engine::Application;
using engine::GameObject;
using engine::Ref;
using engine::Transform;
using engine::Vector3;

// Layer and tag do different work: the layer lets the look ray meet the object, the tag lets it be
// used. The shelf's cabinet takes the layer alone and so only blocks the ray.
GameObject& Usable(Application& app, Transform* parent, const std::string& name) {
    GameObject& go = app.CreateGameObject(name, parent);
    go.SetLayer(layers::kInteractable);
    go.SetTag(tags::kInteractable);
    return go;
}

// A spatial blend of 1 makes the sound come fully from the object's place in the world.
engine::AudioSource& QuietSource(GameObject& go, const engine::AudioClip& clip) {
    auto& source = go.AddComponent<engine::AudioSource>();
    source.SetPlayOnAwake(false);
    source.SetSpatialBlend(1.0f);
    source.SetClip(clip);
    return source;
}

// The frame of something that faces along `facing` on the floor.
engine::Quaternion Facing(Vector3 facing) {
    // Dropping the height keeps the object upright when the direction slopes. The direction needs
    // a horizontal part, as a straight vertical one leaves nothing to turn towards.
    facing.y = 0.0f;
    return engine::Quaternion::LookRotation(facing.normalized());
}

float YawOf(Vector3 facing) {
    // The x comes first because a yaw of zero looks along +z: (0, 0, 1) gives 0 degrees and (1, 0,
    // 0) gives 90.
    return engine::Mathf::NormalizeAngle(std::atan2(facing.x, facing.z) * engine::Mathf::Rad2Deg);
}

// A pick-up: the usable object with its outline and trigger box, and a body that is seen.
template <class T>
T& Pickup(Application& app, Transform* parent, const std::string& name, Vector3 localPosition,
          Vector3 size) {
    GameObject& go = Usable(app, parent, name);
    go.transform().SetLocalPosition(localPosition);
    auto& box = go.AddComponent<engine::BoxCollider>();
    box.SetSize(size);
    // As a trigger the box can be detected without standing in the player's way.
    box.SetIsTrigger(true);
    auto& outline = go.AddComponent<engine::HighlightEffect>();
    GameObject& body = app.CreateGameObject(WorldItemTemplates::kBodyName, &go.transform());
    auto& renderer = body.AddComponent<engine::Renderer>();
    // T can be any component that has the three fields filled below. The renderer sits on the
    // child body, while the box and the outline are on the item's own object.
    T& item = go.AddComponent<T>();
    item._hightLightEffect = Ref<engine::HighlightEffect>(outline);
    item._itemRenderers.emplace_back(renderer);
    item._itemCollider = Ref<engine::Collider>(box);
    return item;
}

// These sizes go to the trigger boxes only; the visible bodies are not scaled by them.
constexpr Vector3 kLightPickupSize{0.25f, 0.2f, 0.25f};
constexpr Vector3 kCoinSize{0.14f, 0.14f, 0.14f};
constexpr Vector3 kKeySize{0.2f, 0.12f, 0.2f};
constexpr Vector3 kKeyCubeSize{0.2f, 0.2f, 0.2f};

}  // namespace

PickableFlashlight& WorldItemTemplates::Flashlight(Application& app, Transform* parent,
                                                   Vector3 localPosition, const std::string& id) {
    auto& item =
        Pickup<PickableFlashlight>(app, parent, kFlashlightName, localPosition, kLightPickupSize);
    item._itemUniqueID = id;
    return item;
}

PickableLighter& WorldItemTemplates::Lighter(Application& app, Transform* parent,
                                             Vector3 localPosition, const std::string& id) {
    auto& item =
        Pickup<PickableLighter>(app, parent, kLighterName, localPosition, kLightPickupSize);
    item._itemUniqueID = id;
    return item;
}

// This overload has the shape a spawner's coin prefab needs: it takes just a parent, puts the coin
// at that parent's origin and returns the object instead of the component.
GameObject& WorldItemTemplates::GoldCoin(Application& app, Transform* parent) {
    return GoldCoin(app, parent, Vector3::zero()).gameObject();
}

PickableGoldCoin& WorldItemTemplates::GoldCoin(Application& app, Transform* parent,
                                               Vector3 localPosition) {
    return Pickup<PickableGoldCoin>(app, parent, kCoinName, localPosition, kCoinSize);
}

PickableKey& WorldItemTemplates::Key(Application& app, Transform* parent, Vector3 localPosition,
                                     const std::string& keyId, bool destroyOnPickUp) {
    auto& key = Pickup<PickableKey>(app, parent, kKeyName, localPosition, kKeySize);
    // Each key gets item data of its own, so changing one key's id or pick-up rule leaves the
    // others alone.
    key._keyItemData = std::make_shared<ItemData>();
    key._keyItemData->itemUniqueID = keyId;
    key._keyItemData->destroyItemOnPickUp = destroyOnPickUp;
    return key;
}

PickableKeyCube& WorldItemTemplates::KeyCube(Application& app, Transform* parent,
                                             Vector3 localPosition, KeyCubeColor color) {
    auto& cube = Pickup<PickableKeyCube>(app, parent, kKeyCubeName, localPosition, kKeyCubeSize);
    cube._cubeColor = color;
    // The sparkles wait switched off until the help video has been watched.
    GameObject& sparkles = app.CreateGameObject("Sparkles", &cube.transform());
    cube._fairiesVfxSystem =
        Ref<engine::ParticleEffect>(sparkles.AddComponent<engine::ParticleEffect>());
    sparkles.SetActive(false);
    return cube;
}

HideInClosetController& WorldItemTemplates::Closet(Application& app, Transform* parent,
                                                   const std::string& name, Vector3 doorsCentre,
                                                   Vector3 facing) {
    // The direction is made flat and of length one here because it is also multiplied by distances
    // below; a longer vector would push the inside point and the side walls too far.
    facing.y = 0.0f;
    facing = facing.normalized();
    const Vector3 up{0.0f, kClosetHeight / 2, 0.0f};

    GameObject& root = Usable(app, parent, name);
    // The centre of the doors is given at floor level, so the root is raised by half the closet's
    // height and its box reaches from the floor to the top.
    root.transform().SetLocalPosition(doorsCentre + up);
    root.transform().SetLocalRotation(Facing(facing));
    // The doors' plane: from inside, the look ray starts behind it and meets it within reach.
    auto& plane = root.AddComponent<engine::BoxCollider>();
    plane.SetSize({kClosetWidth, kClosetHeight, 0.05f});
    auto& sfx = QuietSource(root, SoundTable::ClosetDoor());

    auto& closet = root.AddComponent<HideInClosetController>();
    closet._sfxPlayer = Ref<engine::AudioSource>(sfx);
    // Side -1 is the left door and +1 the right. Each sits a quarter of the width from the middle,
    // the centre of its own half: a width of 1.2 would give -0.3 and 0.3.
    for (auto [doorName, side] : {std::pair{"Left Door", -1.0f}, std::pair{"Right Door", 1.0f}}) {
        GameObject& door = app.CreateGameObject(doorName, &root.transform());
        door.transform().SetLocalPosition({side * kClosetWidth / 4, 0.0f, 0.0f});
        door.AddComponent<engine::Renderer>();
        auto& animator = door.AddComponent<engine::Animator>();
        animator.AddParameter(HideInClosetController::kOpenDoorParameter,
                              engine::AnimatorParameterType::Bool);
        animator.AddParameter(HideInClosetController::kCloseDoorParameter,
                              engine::AnimatorParameterType::Bool);
        closet._doorsHighlightEffects.emplace_back(door.AddComponent<engine::HighlightEffect>());
        (side < 0 ? closet._leftDoorAnimator : closet._rightDoorAnimator) =
            Ref<engine::Animator>(animator);
    }
    GameObject& front = app.CreateGameObject(kClosetFrontName, &root.transform());
    // The root is half a height above the floor, so going down by the same amount brings this
    // point back to floor level, out in front of the doors.
    front.transform().SetLocalPosition({0.0f, -kClosetHeight / 2, kFrontFromDoors});
    closet._inFrontOfClosetTR = Ref<Transform>(front.transform());

    // Inside, in the frame of the closet's parent, facing the doors.
    closet._playerInsideLocalPos = doorsCentre - facing * kInsideFromDoors + Vector3{0, 0.05f, 0};
    // Only the yaw is set, so the player inside looks level, out through the doors: a closet
    // facing (1, 0, 0) gives 90 degrees.
    closet._playerInsideLocalRot = {0.0f, YawOf(facing), 0.0f};

    // The cabinet's sides stand beside it, not under it: the level geometry leaves out what lies
    // under a usable object, and the sides must keep the walkable floor out of the closet.
    const Vector3 right{facing.z, 0.0f, -facing.x};
    for (auto [sideName, side] : {std::pair{" Side L", -1.0f}, std::pair{" Side R", 1.0f}}) {
        // The walls hang on the closet's parent, so the closet's name goes into theirs to tell the
        // walls of several closets apart.
        GameObject& wall = app.CreateGameObject(name + sideName, parent);
        // For a closet facing (0, 0, 1), right is (1, 0, 0). Each wall's centre moves half a width
        // sideways and half a depth back, so the wall runs from the plane of the doors to the back
        // of the closet.
        wall.transform().SetLocalPosition(doorsCentre + up + right * (side * kClosetWidth / 2) -
                                          facing * (kClosetDepth / 2));
        wall.transform().SetLocalRotation(Facing(facing));
        wall.AddComponent<engine::BoxCollider>().SetSize({0.04f, kClosetHeight, kClosetDepth});
    }
    return closet;
}

DoorLock& WorldItemTemplates::Lock(Application& app, Transform& leaf, Vector3 localPosition,
                                   const std::string& keyId, bool leverOnly) {
    // The lock is a child of the door leaf, so its position is in the leaf's frame and it moves
    // with the door.
    GameObject& go = Usable(app, &leaf, kLockName);
    go.transform().SetLocalPosition(localPosition);
    auto& box = go.AddComponent<engine::BoxCollider>();
    box.SetSize({0.14f, 0.2f, 0.1f});
    auto& renderer = go.AddComponent<engine::Renderer>();
    auto& outline = go.AddComponent<engine::HighlightEffect>();
    auto& sfx = QuietSource(go, SoundTable::LockOpen());
    auto& lock = go.AddComponent<DoorLock>();
    lock._hightLightEffect = Ref<engine::HighlightEffect>(outline);
    lock._itemRenderer = Ref<engine::Renderer>(renderer);
    lock._itemCollider = Ref<engine::Collider>(box);
    lock._unlockableByLevierOnly = leverOnly;
    lock._keyIDToUnlock = keyId;
    lock._unlockedSfxPlayer = Ref<engine::AudioSource>(sfx);
    return lock;
}

DoorOpenerShifter& WorldItemTemplates::Lever(Application& app, Transform* parent,
                                             Vector3 localPosition, Vector3 facing, bool onlyOnce) {
    GameObject& go = Usable(app, parent, kLeverName);
    go.transform().SetLocalPosition(localPosition);
    go.transform().SetLocalRotation(Facing(facing));
    go.AddComponent<engine::BoxCollider>().SetSize({0.2f, 0.35f, 0.14f});
    auto& outline = go.AddComponent<engine::HighlightEffect>();
    auto& sfx = QuietSource(go, SoundTable::LeverShift());
    GameObject& handle = app.CreateGameObject("Handle", &go.transform());
    handle.AddComponent<engine::Renderer>();
    // The handle starts at -40 degrees and the shifted rotation stored below is +40, a swing of 80
    // degrees about x. Only the handle is given as the part to rotate, so the lever's box and
    // outline stay on the unmoved root.
    handle.transform().SetLocalEulerAngles({-40.0f, 0.0f, 0.0f});
    auto& lever = go.AddComponent<DoorOpenerShifter>();
    lever._hightLightEffect = Ref<engine::HighlightEffect>(outline);
    lever._interactableOnlyOnce = onlyOnce;
    lever._transformToRotate = Ref<Transform>(handle.transform());
    lever._afterShiftLocalRot = {40.0f, 0.0f, 0.0f};
    lever._sfxPlayer = Ref<engine::AudioSource>(sfx);
    return lever;
}

TranslatingDoor& WorldItemTemplates::Shelf(Application& app, Transform* parent,
                                           const std::string& name, Vector3 localPosition,
                                           Vector3 facing, bool withCoinSpawner) {
    constexpr float kCabinetDepth = 0.45f;
    constexpr float kDrawerHeight = 0.75f;
    constexpr float kDrawerTravel = 0.35f;
    GameObject& cabinet = app.CreateGameObject(name, parent);
    cabinet.transform().SetLocalPosition(localPosition);
    cabinet.transform().SetLocalRotation(Facing(facing));
    auto& body = cabinet.AddComponent<engine::BoxCollider>();
    // The box is 0.9 high with its centre at 0.45, so the shelf's position is that of its foot on
    // the floor.
    body.SetCenter({0.0f, 0.45f, 0.0f});
    body.SetSize({0.8f, 0.9f, kCabinetDepth});
    // What lies in the shut drawer is out of reach: the cabinet sits on the usable layer, so the
    // look ray meets it before anything inside, and it is never used (untagged).
    cabinet.SetLayer(layers::kInteractable);

    GameObject& drawerObject = Usable(app, &cabinet.transform(), kDrawerName);
    const Vector3 closed{0.0f, kDrawerHeight, 0.0f};
    drawerObject.transform().SetLocalPosition(closed);
    // The front is what the look ray meets; over it the player sees into the open drawer.
    auto& front = drawerObject.AddComponent<engine::BoxCollider>();
    // The cabinet's face is at z = 0.225. The front is 0.03 thick with its centre at 0.24, so it
    // covers 0.225 to 0.255 and a ray from the front meets the drawer before the cabinet.
    front.SetCenter({0.0f, 0.0f, kCabinetDepth / 2 + 0.015f});
    front.SetSize({0.7f, 0.2f, 0.03f});
    GameObject& handle = app.CreateGameObject("Handle", &drawerObject.transform());
    // At z = 0.255 the handle sits on the outer face of the front.
    handle.transform().SetLocalPosition({0.0f, 0.0f, kCabinetDepth / 2 + 0.03f});
    auto& outline = drawerObject.AddComponent<engine::HighlightEffect>();
    auto& sfx = QuietSource(drawerObject, SoundTable::ShelfSlide());
    auto& drawer = drawerObject.AddComponent<TranslatingDoor>();
    drawer._transformToTranslate = Ref<Transform>(drawerObject.transform());
    drawer._onClosedLocalPosition = closed;
    // Both positions are in the cabinet's frame, so the drawer slides the way the shelf faces,
    // from (0, 0.75, 0) to (0, 0.75, 0.35).
    drawer._onOpenedLocalPosition = closed + Vector3{0.0f, 0.0f, kDrawerTravel};
    drawer._playSfxEffects = true;
    drawer._doorSfxPlayer = Ref<engine::AudioSource>(sfx);
    drawer._hightLightEffect = Ref<engine::HighlightEffect>(outline);

    if (withCoinSpawner) {
        GameObject& spot = app.CreateGameObject(kCoinSpotName, &drawerObject.transform());
        // The spot rides with the drawer. Shut, it lies at z = 0.05 inside the cabinet; open, it
        // is at 0.40, beyond the cabinet's face at 0.225, where the look ray can get to it from
        // above.
        spot.transform().SetLocalPosition({0.0f, 0.02f, 0.05f});
        // Whatever is created under the spot takes on this scale, including its trigger box.
        spot.transform().SetLocalScale(Vector3::one() * kCoinSpotScale);
        auto& spawner = spot.AddComponent<ShelfCoinSpawner>();
        spawner._coinPrefab = [](Application& a, Transform* p) -> GameObject& {
            return WorldItemTemplates::GoldCoin(a, p);
        };
        Ref<ShelfCoinSpawner> spawnerRef(spawner);
        // The coin is asked for as the drawer starts to open, not when it has finished. The Ref
        // makes the call do nothing if the spawner is gone by then.
        drawer._onOpenStartedEventCallback.AddListener(spawner, [spawnerRef] {
            if (ShelfCoinSpawner* s = spawnerRef.Get()) s->SpawnCoin();
        });
    }
    return drawer;
}

}  // namespace wendrimar
