#pragma once

#include "engine/audio/audio_clip.h"

namespace wendrimar {

// The game's sound clips: a name and a length each, which is all a headless run needs of them.
struct SoundTable {
    static engine::AudioClip DoorOpen() { return {"Door Open", 1.1f}; }
    static engine::AudioClip DoorClose() { return {"Door Close", 0.9f}; }
    static engine::AudioClip Click() { return {"UI Click", 0.12f}; }
    static engine::AudioClip ClickSoft() { return {"UI Click Soft", 0.1f}; }
    static engine::AudioClip ClickTap() { return {"UI Tap", 0.08f}; }
    static engine::AudioClip LightFlicker() { return {"Light Flicker", 0.4f}; }
    static engine::AudioClip Breath() { return {"Breath Is Finished", 2.6f}; }
    static engine::AudioClip BackgroundMusic() { return {"Hotel Ambience", 95.0f}; }
    static engine::AudioClip EscapeMusic() { return {"Run For Your Life", 42.0f}; }
    static engine::AudioClip TensionRiser() { return {"Tension Riser", 5.5f}; }
    // Longer than the depth-monster picture's early exit (2.5 s), so the picture shows at all.
    static engine::AudioClip HorrorSting() { return {"Horror Sting", 4.2f}; }
    static engine::AudioClip LockOpen() { return {"Lock Open", 0.8f}; }
    static engine::AudioClip LeverShift() { return {"Lever Shift", 1.3f}; }
    static engine::AudioClip ClosetDoor() { return {"Closet Door", 0.9f}; }
    static engine::AudioClip ShelfSlide() { return {"Shelf Slide", 0.5f}; }
    static engine::AudioClip PlayerSlide() { return {"Player Slide", 0.7f}; }
    static engine::AudioClip GiantScream() { return {"Giant Scream", 1.6f}; }
    static engine::AudioClip GiantFootstep(bool right) {
        return {right ? "Giant Step Right" : "Giant Step Left", 0.6f};
    }
    // The big library's mood clips, played one after another, never the same twice in a row.
    static engine::AudioClip LibraryMood(int i) { return {"Library Mood " + std::to_string(i), 24.0f + 4.0f * i}; }
    static engine::AudioClip MenuMusic() { return {"Menu Theme", 120.0f}; }
    static engine::AudioClip FootStep(int i) { return {"Footstep " + std::to_string(i), 0.35f}; }
    static engine::AudioClip RunningFootStep(int i) {
        return {"Running Footstep " + std::to_string(i), 0.3f};
    }
};

}  // namespace wendrimar
