#pragma once

#include <vector>

#include "content/hotel_layout.h"
#include "engine/objects/ref.h"

namespace engine {
class Application;
class Transform;
}  // namespace engine

namespace wendrimar {

class GameplayManager;
class RoomManager;

// The hotel's tutorial aids and set-piece scares: the tip pop-up on the first doors, the
// tutorial signs that follow the player's gaze, the infected shelves and the slides.
//
//   TipsCanvas                 TutoTipsUIManager, its own canvas (order 0, 1499 while a tip shows)
//   +-- TipPanel               hidden; TipText, FillBar (animator), TipPicture (SpritesRandomizer)
//   ScreechCanvas              the shelves' scare, hidden by each shelf at start
//   +-- Background, ScreechPicture (SpriteShaker)
//   Room N/Tutorial Sign       TutoHintController, +-- CloseBtn (DisableTutorialCanvas)
//   Room N/Infected Shelf, Room N/Clean Shelf, Room N/Slide Trigger, .../Sliding Furniture
class HotelWiring {
public:
    static constexpr int kTipDoorRooms[] = {1, 2, 3};
    static constexpr int kSignRooms[] = {1, 5};
    static constexpr int kInfectedShelfRooms[] = {13, 29, 58, 74};
    static constexpr int kSlideRooms[] = {19, 64};
    static constexpr int kHidingLessonRoom = 7;
    static constexpr int kScreechCanvasOrder = 200;
    static constexpr float kScreamSeconds = 4.0f;
    // The slide starts this far into the room, and its volume just before.
    static constexpr float kSlideMarkDepth = 2.4f;

    struct Hotel {
        const std::vector<RoomPlacement>& rooms;
        const std::vector<engine::Ref<RoomManager>>& managers;
        GameplayManager* manager = nullptr;
    };

    static void Build(engine::Application& app, const Hotel& hotel);
};

}  // namespace wendrimar
