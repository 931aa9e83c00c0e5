#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/maths/vector3.h"
#include "engine/objects/ref.h"

namespace engine {
class Application;
}  // namespace engine

namespace wendrimar {

class EyesMonsterAIController;
class FaceMonsterAIController;

// What a player watching a monster can tell from the game: whether it is after him, and whether
// it could see a place. A script leaves a hiding place on these, as a player peeking out would.
// Made afresh for each look; it holds no state of its own.
class MonsterWatch {
public:
    // The monster at `path` (the face monster or an eyes monster), or none.
    static std::optional<MonsterWatch> At(engine::Application& app, std::string_view path);

    // Not after the player: patrolling unaware (the face monster), or not chasing (an eyes
    // monster). A monster pausing where it lost the player, turning on a spotting or catching
    // is not calm.
    bool IsCalm() const;
    // What it does now, in words, for a script's failure.
    std::string Doing() const;
    // Whether its eyes could reach `point` now or after a small turn: within the reach of its
    // rays (or of its sight around the body) with nothing solid between. True for a monster
    // that sees by other means than rays.
    bool CouldSee(engine::Vector3 point) const;

private:
    MonsterWatch(engine::Application& app, FaceMonsterAIController* face, EyesMonsterAIController* eyes);

    engine::Application& app_;
    engine::Ref<FaceMonsterAIController> face_;
    engine::Ref<EyesMonsterAIController> eyes_;
};

}  // namespace wendrimar
