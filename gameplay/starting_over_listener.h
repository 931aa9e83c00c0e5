#pragma once

namespace wendrimar {

// A piece of the world that puts itself back when the player starts the run over from scratch
// (the held lights' pick-ups). The run manager tells each one the scene handed it.
class StartingOverListener {
public:
    virtual void OnPlayerStartingOverFromScratch() = 0;

protected:
    ~StartingOverListener() = default;
};

}  // namespace wendrimar
