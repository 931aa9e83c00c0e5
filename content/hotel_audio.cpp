/*
 * Adds the run's sound objects and then routes the scene's ungrouped sources; the routing comes
 * last because a source created after it would keep its empty group.
 */
#include "content/hotel_audio.h"

#include "content/audio_manager_template.h"
#include "content/game_mixer.h"
#include "content/hotel_layout.h"
#include "content/hotel_music.h"
#include "engine/objects/application.h"
#include "engine/objects/game_object.h"
#include "gameplay/gameplay_manager.h"
#include "gameplay/room_manager.h"

namespace wendrimar {

void HotelAudio::Build(engine::Application& app, GameplayManager& manager,
                       const std::vector<engine::Ref<RoomManager>>& rooms,
                       const std::vector<RoomPlacement>& placements) {
    GameMixer::Setup(app);
    HotelMusic::BuildRunSounds(app, manager);
    HotelMusic::BuildHorrorCanvas(app, manager);
    // Room numbers count from 1 and the vectors from 0, so room 12 would be index 11. The scare is
    // left out when either list is too short or the room's reference is empty.
    const auto scareRoom = static_cast<std::size_t>(HotelMusic::kDepthMonsterRoom - 1);
    if (scareRoom < rooms.size() && scareRoom < placements.size() && rooms[scareRoom])
        HotelMusic::AddDepthMonsterScare(app, *rooms[scareRoom], placements[scareRoom], manager);
    AudioManagerTemplate::Build(app);
    // Doors, lights, footsteps and the rest are effects.
    GameMixer::RouteUnroutedSources(app, manager.gameObject().sceneHandle());
}

}  // namespace wendrimar
