#pragma once

namespace wendrimar {

// What the rooms and the run manager ask of a room's exit door: lock it on the way back from a
// restart point, and shut it for good, silently, once the player is two rooms on. The world's
// hinged door implements it; the scene hands it to the room.
class ExitDoor {
public:
    virtual void SetDoorIsLocked(bool locked) = 0;
    virtual void MuteSfxPlayerVolume() = 0;
    virtual void ForceCloseRoomExitDoor() = 0;

protected:
    ~ExitDoor() = default;
};

}  // namespace wendrimar
