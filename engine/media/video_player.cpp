/*
 * Works out the clip position from the unscaled clock whenever it is asked for, so nothing here
 * advances per frame. Play stores a start time, Pause freezes a position, and resuming shifts the
 * start to carry on from there; an empty playback_ means stopped.
 */
#include "engine/media/video_player.h"

#include <algorithm>
#include <cmath>

#include "engine/objects/application.h"
#include "engine/objects/game_object.h"

namespace engine {

void VideoPlayer::SetClip(VideoClip clip) {
    playback_.reset();
    clip_ = std::move(clip);
}

void VideoPlayer::Play() {
    if (!clip_ || !isActiveAndEnabled()) return;
    if (playback_ && playback_->paused) {
        // Paused at 5 s and resumed at clock 100, the start becomes 95, so Position gives 5 again.
        playback_->startRealTime = Now() - playback_->pausedAt;
        playback_->paused = false;
        Record("resume");
        return;
    }
    // A non-looping clip that has run out no longer counts as playing, so Play restarts it from
    // zero.
    if (isPlaying()) return;
    playback_ = Playback{Now(), false, 0.0};
    Record("play");
}

void VideoPlayer::Pause() {
    if (!isPlaying()) return;
    playback_->pausedAt = Position(*playback_);
    playback_->paused = true;
    Record("pause");
}

void VideoPlayer::Stop() { playback_.reset(); }

bool VideoPlayer::isPlaying() const {
    if (!playback_ || playback_->paused) return false;
    return looping_ || Position(*playback_) < clip_.length;
}

double VideoPlayer::time() const {
    if (!playback_) return 0.0;
    double position = playback_->paused ? playback_->pausedAt : Position(*playback_);
    // A zero length would make the fmod below return NaN.
    if (clip_.length <= 0.0f) return 0.0;
    if (looping_) return std::fmod(position, static_cast<double>(clip_.length));
    return std::min(position, static_cast<double>(clip_.length));
}

void VideoPlayer::OnDisable() { Stop(); }

double VideoPlayer::Now() const { return App().time().unscaledTime; }

double VideoPlayer::Position(const Playback& playback) const {
    return Now() - playback.startRealTime;
}

void VideoPlayer::Record(const char* verb) {
    App().trace().Record("video", std::string(verb) + " \"" + clip_.name + "\" on " + gameObject().name(),
                         {{"clip", clip_.name}, {"object", gameObject().name()}});
}

}  // namespace engine
