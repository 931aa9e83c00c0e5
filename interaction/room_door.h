#pragma once

#include <string>

#include "engine/objects/component.h"
#include "engine/objects/ref.h"

namespace engine {
class Collider;
class Text;
}  // namespace engine

namespace wendrimar {

class RotatingDoor;

// The numbered door between two rooms: writes "Room N" on its plate and, for doors that open by
// themselves, opens its hinged door the first time the player walks into its trigger. The walk-in
// trigger must sit on this component's object, where the trigger reports arrive.
class RoomDoor : public engine::Component {
public:
    static constexpr const char* kPlateFormat = "Room {0}";

    // Scene values.
    bool _autoOpenDoor = false;
    engine::Ref<RotatingDoor> _doorController;
    engine::Ref<engine::Text> _doorNumberTxtSpot;
    // The door leads on to the next room and bears a number.
    bool _isTheNextRoomDoor = true;
    int _doorNumber = 0;
    std::string _playerTag = "Player";
    engine::Ref<engine::Collider> _triggerDoorCollider;
    // The hotel's exit door keeps the plate text its scene gave it.
    bool _isExitDoor = false;
    bool autoOpenTriggered = false;

    int DoorNumber() const { return _doorNumber; }
    void SetDoorNumber(int number) { _doorNumber = number; }

    // "Room 12" for door 12.
    static std::string PlateText(int doorNumber);

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace wendrimar
