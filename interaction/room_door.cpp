#include "interaction/room_door.h"

#include "engine/objects/game_object.h"
#include "engine/physics/collider.h"
#include "engine/widgets/text.h"
#include "interaction/rotating_door.h"

namespace wendrimar {

std::string RoomDoor::PlateText(int doorNumber) {
    std::string text = kPlateFormat;
    text.replace(text.find("{0}"), 3, std::to_string(doorNumber));
    return text;
}

void RoomDoor::Start() {
    if (engine::Text* plate = _doorNumberTxtSpot.Get()) {
        if (_isTheNextRoomDoor && !_isExitDoor) plate->SetText(PlateText(_doorNumber));
        if (!_isTheNextRoomDoor) plate->gameObject().SetActive(false);
    }
    // A door that opens by itself is never pushed open by hand.
    if (_autoOpenDoor && _doorController) _doorController->MakeObjectUnInteractable();
    if (_triggerDoorCollider) _triggerDoorCollider->SetEnabled(_autoOpenDoor);
}

void RoomDoor::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().CompareTag(_playerTag)) return;
    RotatingDoor* door = _doorController.Get();
    if (!_autoOpenDoor || door == nullptr || door->DoorIsOpen() || autoOpenTriggered) return;
    // A locked door does not open by itself; once unlocked, the next walk-in opens it.
    if (door->DoorIsLocked()) return;
    autoOpenTriggered = true;
    door->InteractWithObject();
}

}  // namespace wendrimar
