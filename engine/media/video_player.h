#pragma once

#include <optional>
#include <string>

#include "engine/objects/component.h"

namespace engine {

// A film: a name and a length in seconds. Nothing is decoded headless; what the game needs of
// a clip is what it is called and how long it runs.
struct VideoClip {
    std::string name;
    float length = 0.0f;
    explicit operator bool() const { return !name.empty(); }
};

// Plays a video clip on the real-time clock, as the engine's players do: a pause of the game
// (time scale 0) does not hold the picture, Pause does. A non-looping clip stops playing once
// its length has run. Play and pause go to the trace ("video").
class VideoPlayer final : public Component {
public:
    const VideoClip& clip() const { return clip_; }
    void SetClip(VideoClip clip);  // stops what was playing
    bool isLooping() const { return looping_; }
    void SetLooping(bool looping) { looping_ = looping; }

    // Starts the clip from the beginning, or resumes it after Pause. Nothing without a clip or
    // while the player is not active and enabled.
    void Play();
    void Pause();
    void Stop();

    bool isPlaying() const;
    bool isPaused() const { return playback_ && playback_->paused; }
    // Seconds into the clip; 0 when stopped.
    double time() const;

    void OnDisable() override;

private:
    struct Playback {
        double startRealTime = 0.0;  // real time at which position 0 would have been
        bool paused = false;
        double pausedAt = 0.0;
    };
    double Now() const;
    double Position(const Playback& playback) const;
    void Record(const char* verb);

    VideoClip clip_;
    bool looping_ = false;
    std::optional<Playback> playback_;
};

}  // namespace engine
