/*
 * Builds one exit door from a doorway position and a direction: a hinge, the leaf that hangs from
 * it and a plate fixed to the leaf. The hinge is placed and turned first, since the leaf's
 * position and the door's closed and opened angles are all taken from it. RotatingDoor turns the
 * hinge, and RoomDoor on the same leaf refers to that script and carries the number.
 */
#include "content/exit_door_template.h"

#include "content/hotel_layout.h"
#include "content/sound_table.h"
#include "engine/audio/audio_source.h"
#include "engine/maths/quaternion.h"
#include "engine/objects/application.h"
#include "engine/physics/box_collider.h"
#include "engine/widgets/text.h"
#include "interaction/room_door.h"
#include "interaction/rotating_door.h"
#include "shared/layers.h"

namespace wendrimar {

using engine::GameObject;
using engine::Ref;
using engine::Transform;
using engine::Vector3;

RotatingDoor& ExitDoorTemplate::Build(engine::Application& app, Transform* parent, const Placement& at) {
    // The door's own frame: facing the way on, hinge on its left edge.
    const Vector3 doorRight{at.forward.z, 0, -at.forward.x};
    GameObject& hinge = app.CreateGameObject(kHingeName, parent);
    // `forward` must be level and of length 1, since doorRight inherits its length. For forward
    // (0, 0, 1) doorRight is (1, 0, 0), so the hinge lies half a door width towards negative x
    // from the doorway's center.
    hinge.transform().SetPosition(at.doorwayCenter - doorRight * (HotelLayout::kDoorWidth / 2));
    hinge.transform().SetRotation(engine::Quaternion::LookRotation(at.forward));

    GameObject& leaf = app.CreateGameObject(kDoorName, &hinge.transform());
    // Half a width along the hinge's own x axis undoes the shift above, so the closed leaf is
    // centered in the doorway, with its middle at half the door's height.
    leaf.transform().SetLocalPosition({HotelLayout::kDoorWidth / 2, HotelLayout::kDoorHeight / 2, 0});
    leaf.SetLayer(layers::kInteractable);
    leaf.SetTag(tags::kInteractable);
    auto& collider = leaf.AddComponent<engine::BoxCollider>();
    collider.SetSize({HotelLayout::kDoorWidth - 0.04f, HotelLayout::kDoorHeight - 0.02f, 0.08f});
    auto& sfx = leaf.AddComponent<engine::AudioSource>();
    sfx.SetPlayOnAwake(false);
    sfx.SetSpatialBlend(1.0f);
    auto& door = leaf.AddComponent<RotatingDoor>();
    door._transformToRotate = Ref<Transform>(hinge.transform());
    // Read after SetRotation, and as local angles, so a turned parent is already allowed for. The
    // opened angle is this plus kOpenedYaw: a closed yaw of 90 gives 90 - 95 = -5.
    door._onClosedLocalRotation = hinge.transform().localEulerAngles();
    door._onOpenedLocalRotation = door._onClosedLocalRotation + Vector3{0, kOpenedYaw, 0};
    door._doorSfxPlayer = Ref<engine::AudioSource>(sfx);
    door._doorOpenClip = SoundTable::DoorOpen();
    door._doorClosedClip = SoundTable::DoorClose();
    door._doorColliders.push_back(Ref<engine::Collider>(collider));

    GameObject& plateObj = app.CreateGameObject(kPlateName, &leaf.transform());
    // Measured from the leaf's center. The collider is 0.08 thick, so its face is at -0.04 and the
    // plate stands 0.01 in front of it, on the side from which the player approaches.
    plateObj.transform().SetLocalPosition({0, 0.45f, -0.05f});
    auto& plate = plateObj.AddComponent<engine::Text>();
    auto& roomDoor = leaf.AddComponent<RoomDoor>();
    roomDoor._doorController = Ref<RotatingDoor>(door);
    roomDoor._doorNumberTxtSpot = Ref<engine::Text>(plate);
    roomDoor._doorNumber = at.doorNumber;
    roomDoor._isExitDoor = at.isHotelExit;
    // The way out of the hotel bears no room number; its plate is the scene's own.
    if (roomDoor._isExitDoor) plate.SetText(kHotelExitPlateText);
    return door;
}

}  // namespace wendrimar
