/*
 * Simulates playback by arithmetic: a voice stores a position and the clock reading at which it
 * was there, and its state is worked out from those when asked. Nothing ticks per frame, so a
 * voice that has run out stays stored until it is replaced, stopped or dropped. The clip plays in
 * main_ and one-shots in oneShots_, all at the source's pitch. A change of pitch must first rebase
 * the running voices, or the time already played would be counted at the new rate.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/audio/audio_mixer.h"
#include "engine/maths/mathf.h"
#include "engine/objects/application.h"
#include "engine/time/time.h"

namespace engine {

namespace {
constexpr float kMaxPitch = 3.0f;

float FiniteOr(float value, float fallback) {
    return std::isfinite(value) ? value : fallback;
}
}  // namespace

void AudioSource::SetClip(AudioClip clip) {
    // Clips compare by name and length, so an equal clip built separately does not interrupt
    // playback.
    if (clip == clip_) return;
    // A source handed another clip stops the one it was playing.
    main_.reset();
    // This position was clamped to the old clip's length and means nothing for the new one.
    pendingTime_ = 0.0;
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    // A volume that is not finite becomes 0, even positive infinity.
    volume_ = Mathf::Clamp01(FiniteOr(volume, 0.0f));
}

void AudioSource::SetPitch(float pitch) {
    pitch = Mathf::Clamp(FiniteOr(pitch, 1.0f), -kMaxPitch, kMaxPitch);
    if (pitch == pitch_) return;
    // Positions so far were made at the old rate; carry on from where each voice is.
    if (main_) Rebase(*main_);
    for (Voice& v : oneShots_) Rebase(v);
    // Set after the rebasing, which still needs the old rate. A voice 2 s in at pitch 1 that goes
    // to pitch 2 is at 4 s one second later; without rebasing it would read 6 s.
    pitch_ = pitch;
}

void AudioSource::SetLoop(bool loop) {
    if (loop == loop_) return;
    // Leaving a loop finishes the current pass of the clip, not the passes already made.
    if (main_ && loop_ && main_->clip.length() > 0.0f) {
        // A looping position grows over all passes. A 3 s clip at position 7 is folded to 1 and
        // plays 2 s more; left at 7 it would count as ended at once.
        Rebase(*main_);
        double length = main_->clip.length();
        if (main_->paused)
            main_->pausedPosition = std::fmod(main_->pausedPosition, length);
        else
            main_->startPosition = std::fmod(main_->startPosition, length);
    }
    loop_ = loop;
}

void AudioSource::SetSpatialBlend(float blend) {
    spatialBlend_ = Mathf::Clamp01(FiniteOr(blend, 0.0f));
}

void AudioSource::Play() {
    if (!CanPlay("Play")) return;
    if (main_ && main_->paused) {
        UnPause();
        return;
    }
    if (!clip_) return;
    Voice voice;
    voice.clip = clip_;
    voice.startRealTime = Now();
    voice.startPosition = std::min(pendingTime_, static_cast<double>(clip_.length()));
    // The pending position serves one Play; the next starts from 0.
    pendingTime_ = 0.0;
    // Replaces a clip that is still playing, so it starts over; one-shots carry on.
    main_ = voice;
    Record("play", clip_, volume_, false);
}

void AudioSource::Pause() {
    DropEndedOneShots();
    auto hold = [this](Voice& v) {
        if (v.paused) return;
        // Read before the flag is set, because Position returns pausedPosition for a paused voice.
        v.pausedPosition = Position(v);
        v.paused = true;
    };
    // A clip that has run out is not held, so a later Play restarts it instead of resuming at its
    // end.
    if (main_ && !Ended(*main_, loop_)) hold(*main_);
    for (Voice& v : oneShots_) hold(v);
}

void AudioSource::UnPause() {
    // Noted before release clears the flag. Resuming one-shots alone writes no trace entry.
    bool resumedClip = main_ && main_->paused;
    auto release = [this](Voice& v) {
        if (!v.paused) return;
        v.startPosition = v.pausedPosition;
        // Restarting the clock here keeps the time spent paused out of the position.
        v.startRealTime = Now();
        v.paused = false;
    };
    if (main_) release(*main_);
    for (Voice& v : oneShots_) release(v);
    if (resumedClip) Record("resume", main_->clip, volume_, false);
}

void AudioSource::Stop() {
    main_.reset();
    oneShots_.clear();
    pendingTime_ = 0.0;
}

void AudioSource::PlayOneShot(const AudioClip& clip, float volumeScale) {
    if (!clip) {
        App().log().Warning("PlayOneShot was called without a clip on '" + gameObject().name() +
                            "'");
        return;
    }
    if (!CanPlay("PlayOneShot")) return;
    // Clearing finished voices on each call keeps the list from growing with every one-shot
    // played.
    DropEndedOneShots();
    Voice voice;
    voice.clip = clip;
    // A scale above 1 is kept: volume 0.5 at scale 3 is recorded as 1.5.
    voice.volumeScale = std::max(0.0f, FiniteOr(volumeScale, 0.0f));
    voice.startRealTime = Now();
    oneShots_.push_back(voice);
    Record("play one-shot", clip, volume_ * voice.volumeScale, true);
}

bool AudioSource::isPlaying() const {
    return main_ && !main_->paused && !Ended(*main_, loop_);
}

bool AudioSource::isPaused() const {
    return main_ && main_->paused;
}

int AudioSource::playingOneShots() const {
    return static_cast<int>(
        std::count_if(oneShots_.begin(), oneShots_.end(),
                      [this](const Voice& v) { return !v.paused && !Ended(v, false); }));
}

float AudioSource::time() const {
    // An ended clip is still in main_, but reads as stopped.
    if (!main_ || Ended(*main_, loop_)) return static_cast<float>(pendingTime_);
    double position = Position(*main_);
    double length = main_->clip.length();
    if (loop_ && length > 0.0) position = std::fmod(position, length);
    return static_cast<float>(std::min(position, length));
}

void AudioSource::SetTime(float seconds) {
    double length = main_ ? main_->clip.length() : clip_.length();
    double position = std::clamp(static_cast<double>(FiniteOr(seconds, 0.0f)), 0.0, length);
    if (!main_ || Ended(*main_, loop_)) {
        // Kept for the next Play, as setting the time of a stopped source does.
        pendingTime_ = position;
        return;
    }
    if (main_->paused) {
        main_->pausedPosition = position;
    } else {
        main_->startPosition = position;
        // The clock reading moves with the position; otherwise the time since the old start would
        // be added on top.
        main_->startRealTime = Now();
    }
}

float AudioSource::audibleVolume() const {
    if (mute_) return 0.0f;
    return volume_ * AudioMixer::DbToLinear(App().audioMixer().GroupGainDb(outputGroup_));
}

void AudioSource::OnEnable() {
    if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

// ---------------------------------------------------------------------------------------------

double AudioSource::Now() const {
    return App().time().unscaledTime;
}

double AudioSource::Rate() const {
    // The sign is dropped, so pitch -2 plays forwards at double speed.
    return std::fabs(static_cast<double>(pitch_));
}

double AudioSource::Position(const Voice& voice) const {
    if (voice.paused) return voice.pausedPosition;
    return voice.startPosition + (Now() - voice.startRealTime) * Rate();
}

bool AudioSource::Ended(const Voice& voice, bool looping) const {
    if (looping) return false;
    // The tolerance absorbs rounding near the end of the clip.
    return Position(voice) + kTimeEpsilon >= voice.clip.length();
}

void AudioSource::Rebase(Voice& voice) {
    // A held position does not depend on the rate, so there is nothing to rebase.
    if (voice.paused) return;
    // Taken before the clock reading is reset, since Position measures from the old one.
    voice.startPosition = Position(voice);
    voice.startRealTime = Now();
}

void AudioSource::DropEndedOneShots() {
    std::erase_if(oneShots_, [this](const Voice& v) { return Ended(v, false); });
}

bool AudioSource::CanPlay(const char* what) {
    if (isActiveAndEnabled()) return true;
    App().log().Warning(std::string("Can not ") + what + " a disabled audio source on '" +
                        gameObject().name() + "'");
    return false;
}

// The volume written is the source's own, with a one-shot's scale, before mute and mixer gain.
void AudioSource::Record(const char* verb, const AudioClip& clip, float volume, bool oneShot) {
    char volumeText[32];
    std::snprintf(volumeText, sizeof volumeText, "%g", static_cast<double>(volume));
    App().trace().Record("sound",
                         std::string(verb) + " \"" + clip.name() + "\" on " + gameObject().name(),
                         {{"clip", clip.name()},
                          {"object", gameObject().Path()},
                          {"volume", volumeText},
                          {"group", outputGroup_},
                          {"oneShot", oneShot ? "true" : "false"}});
}

}  // namespace engine
