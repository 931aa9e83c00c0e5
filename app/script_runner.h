#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/script_command.h"
#include "engine/application.h"
#include "engine/vector3.h"

namespace wendrimar {

// Plays a parsed script the way a player would: it only sets the virtual axes and buttons and
// clicks widgets, between frames; physics, triggers and the game's own code do the rest. Call
// BeforeFrame before each frame until it stops saying Running.
class ScriptRunner {
public:
    enum class Status { Running, Done, Failed };

    ScriptRunner(engine::Application& app, std::vector<ScriptCommand> commands);

    // Finds the way between two points (the navigation mesh); without it, a straight line.
    std::function<std::vector<engine::Vector3>(engine::Vector3, engine::Vector3)> pathFinder;

    Status BeforeFrame();
    const std::string& failure() const { return failure_; }
    // The player's positions, one per frame while walking, for the map.
    const std::vector<engine::Vector3>& walkedPath() const { return walked_; }

private:
    enum class Step { Next, Wait, Fail };

    Step Execute(const ScriptCommand& command);
    Step Expect(const ScriptCommand& command);
    Step ExpectSound(const ScriptCommand& command);
    Step WalkTo(const ScriptCommand& command);
    Step LookAt(const ScriptCommand& command);
    Step Use(const ScriptCommand& command);
    Step Ads(const ScriptCommand& command);
    Step WaitFor(const ScriptCommand& command, const std::function<bool()>& done,
                 double defaultTimeout, const std::string& what);
    Step Fail(const ScriptCommand& command, const std::string& why);
    void StopWalking();
    std::optional<engine::Vector3> TargetPosition(const std::string& name) const;
    bool TurnTowards(engine::Vector3 point, float toleranceDegrees, bool pitchToo);

    engine::Application& app_;
    std::vector<ScriptCommand> commands_;
    std::size_t next_ = 0;
    std::string failure_;
    // State of the command under way; cleared when it ends.
    bool started_ = false;
    double startedAt_ = 0.0;
    std::int64_t startedFrame_ = 0;
    std::vector<engine::Vector3> route_;
    std::size_t routeIndex_ = 0;
    std::vector<engine::Vector3> walked_;
};

}  // namespace wendrimar
