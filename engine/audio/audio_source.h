#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/objects/component.h"

namespace engine {

// Plays clips. There is no sound card: playback is a position on the real-time clock, so a
// non-looping clip stops being played (isPlaying() false) once its length divided by the pitch
// has passed in real time, also while the time scale is 0; the game silences a pause through
// the mixer, not the source. What starts playing is written to the trace ("sound",
// `play "Door Open" on RoomDoor_12`), one-shots and resumes included.
//
// playOnAwake is on by default and plays the clip whenever the source becomes enabled, so a
// scene's ambient sources sound without code; disabling the source or its object stops
// everything it plays, so a room switched off falls silent; assigning a different clip stops the
// source; Play() on a paused source resumes it.
class AudioSource : public Component {
public:
    const AudioClip& clip() const { return clip_; }
    void SetClip(AudioClip clip);
    float volume() const { return volume_; }
    void SetVolume(float volume);  // clamped to [0, 1]
    // Clamped to [-3, 3]; playback runs at its magnitude, and at 0 the position stands still.
    float pitch() const { return pitch_; }
    void SetPitch(float pitch);
    bool loop() const { return loop_; }
    void SetLoop(bool loop);
    float spatialBlend() const { return spatialBlend_; }  // 0 = 2D, 1 = fully 3D
    void SetSpatialBlend(float blend);                    // clamped to [0, 1]
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool play) { playOnAwake_ = play; }
    bool mute() const { return mute_; }
    void SetMute(bool mute) { mute_ = mute; }
    // The mixer group the source sends to, by name.
    const std::string& outputGroup() const { return outputGroup_; }
    void SetOutputGroup(std::string group) { outputGroup_ = std::move(group); }

    // Plays the clip from the start (or from SetTime's position), or resumes a paused source.
    // A disabled source or one without a clip plays nothing.
    void Play();
    void Pause();    // the clip and the one-shots hold their positions
    void UnPause();  // resumes what Pause held; nothing else
    void Stop();     // ends the clip and the one-shots
    // Plays a clip over whatever the source plays, at volume × volumeScale, without changing
    // the source's clip.
    void PlayOneShot(const AudioClip& clip, float volumeScale = 1.0f);

    bool isPlaying() const;  // the clip (not the one-shots) is sounding; false while paused
    bool isPaused() const;
    int playingOneShots() const;  // one-shots still sounding
    // The clip's playback position in seconds; when stopped or ended, 0 or the position a
    // SetTime made for the next Play.
    float time() const;
    void SetTime(float seconds);
    // How loud the clip sounds: volume through the mixer group's gain, 0 when muted.
    float audibleVolume() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    struct Voice {
        AudioClip clip;
        float volumeScale = 1.0f;
        double startRealTime = 0.0;
        double startPosition = 0.0;
        bool paused = false;
        double pausedPosition = 0.0;
    };

    double Now() const;
    double Rate() const;
    double Position(const Voice& voice) const;
    bool Ended(const Voice& voice, bool looping) const;
    void Rebase(Voice& voice);
    void DropEndedOneShots();
    bool CanPlay(const char* what);
    void Record(const char* verb, const AudioClip& clip, float volume, bool oneShot);

    AudioClip clip_;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    bool loop_ = false;
    float spatialBlend_ = 0.0f;
    bool playOnAwake_ = true;
    bool mute_ = false;
    std::string outputGroup_;

    std::optional<Voice> main_;
    std::vector<Voice> oneShots_;
    double pendingTime_ = 0.0;
};

}  // namespace engine
