/*
 * Plays clips on AudioSource components and checks their state, position and "sound" trace events
 * as frames are run. Time moves only when a test calls Frames, in steps of 0.1 s, so the end of a
 * clip can be pinned to one frame. A source plays one main clip, which can be paused, looped and
 * sought, and any number of one-shots counted apart from it. Mixer groups affect only the audible
 * volume.
 */
#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/audio/audio_mixer.h"
#include "engine/objects/application.h"
#include "support/frames.h"

namespace engine {
namespace {

// Clip lengths in whole tenths of a second end on a whole number of these frames.
constexpr double kFrame = 0.1;

class AudioSourceTest : public ::testing::Test {
protected:
    AudioSource& NewSource(const std::string& name = "RoomDoor_12") {
        auto& source = app_.CreateGameObject(name).AddComponent<AudioSource>();
        // With play on awake off, sound starts only where a test asks for it, and the expected
        // traces hold nothing else.
        source.SetPlayOnAwake(false);
        return source;
    }
    void Frames(int count) {
        wendrimar::testing::RunFrames(app_, count, kFrame);
    }
    std::vector<std::string> SoundTexts() {
        std::vector<std::string> out;
        for (const auto& e : app_.trace().EventsOfKind("sound")) out.push_back(e.text);
        return out;
    }

    Application app_;
    AudioClip doorOpen_{"Door Open", 1.0f};
};

TEST_F(AudioSourceTest, NonLoopingClipEndsAfterItsLengthOverPitchInRealTime) {
    // Frames are the 1 s length divided by the size of the pitch and by 0.1: pitch -2 gives 5, the
    // same as pitch 2. The time scale must not matter, so even a game stopped at 0 plays for 10
    // frames.
    const struct {
        float pitch;
        float timeScale;
        int framesPlaying;  // of 0.1 s for a 1 s clip
    } cases[] = {
        {1.0f, 1.0f, 10}, {1.0f, 0.0f, 10}, {2.0f, 1.0f, 5}, {0.5f, 1.0f, 20}, {-2.0f, 0.3f, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.pitch) + " at time scale " + std::to_string(c.timeScale));
        app_.SetTimeScale(c.timeScale);
        AudioSource& source = NewSource();
        source.SetClip(doorOpen_);
        source.SetPitch(c.pitch);
        source.Play();
        EXPECT_TRUE(source.isPlaying());
        // Checking one frame before the end and then at the end catches a clip that stops too
        // early as well as one that stops too late.
        Frames(c.framesPlaying - 1);
        EXPECT_TRUE(source.isPlaying());
        Frames(1);
        EXPECT_FALSE(source.isPlaying());
        // A clip that has run out goes back to position 0.
        EXPECT_EQ(source.time(), 0.0f);
    }
}

TEST_F(AudioSourceTest, LoopNeverEndsAndWrapsItsPosition) {
    AudioSource& music = NewSource("Music");
    music.SetClip(AudioClip("Background", 2.0f));
    music.SetLoop(true);
    music.Play();
    // 5.3 s is two full passes of the 2 s clip plus 1.3 s.
    Frames(53);
    EXPECT_TRUE(music.isPlaying());
    EXPECT_NEAR(music.time(), 1.3f, 1e-4f);
    // Leaving the loop finishes the pass under way.
    music.SetLoop(false);
    // From 1.3 s, six frames reach 1.9 s, still playing; the seventh reaches the end at 2.0 s.
    Frames(6);
    EXPECT_TRUE(music.isPlaying());
    Frames(1);
    EXPECT_FALSE(music.isPlaying());
}

TEST_F(AudioSourceTest, PauseHoldsThePositionAndPlayOrUnPauseResumes) {
    AudioSource& music = NewSource("Music");
    music.SetClip(AudioClip("Background", 1.0f));
    music.Play();
    Frames(4);
    music.Pause();
    EXPECT_FALSE(music.isPlaying());
    EXPECT_TRUE(music.isPaused());
    // Two seconds pass while paused, twice the clip's length, and the position stays at 0.4 s.
    Frames(20);
    EXPECT_NEAR(music.time(), 0.4f, 1e-4f);
    music.Play();  // resumes: the game's unmute plays its paused music
    EXPECT_TRUE(music.isPlaying());
    // 0.6 s remain after the pause: five frames leave 0.1 s, and the sixth ends the clip.
    Frames(5);
    EXPECT_TRUE(music.isPlaying());
    Frames(1);
    EXPECT_FALSE(music.isPlaying());
    // Continuing a paused clip is traced as "resume", not as a second "play"; the pause itself
    // adds no event.
    EXPECT_EQ(SoundTexts(), (std::vector<std::string>{"play \"Background\" on Music",
                                                      "resume \"Background\" on Music"}));

    music.UnPause();  // nothing paused: nothing happens
    EXPECT_FALSE(music.isPlaying());
}

TEST_F(AudioSourceTest, OneShotsOverlapAndAreTrackedApartFromTheClip) {
    AudioSource& steps = NewSource("Player");
    steps.SetVolume(0.175f);
    AudioClip step("Footstep 2", 0.3f);
    steps.PlayOneShot(step);
    Frames(1);
    // The second step starts 0.1 s after the first and both last 0.3 s, so they end after the
    // third and the fourth frame.
    steps.PlayOneShot(step, 0.5f);
    EXPECT_EQ(steps.playingOneShots(), 2);
    EXPECT_FALSE(steps.isPlaying());
    // A one-shot does not become the source's clip, nor does it make isPlaying true.
    EXPECT_FALSE(steps.clip());
    Frames(2);
    EXPECT_EQ(steps.playingOneShots(), 1);
    Frames(1);
    EXPECT_EQ(steps.playingOneShots(), 0);

    steps.PlayOneShot(step);
    steps.Stop();  // cuts a step that is sounding
    EXPECT_EQ(steps.playingOneShots(), 0);

    auto events = app_.trace().EventsOfKind("sound");
    // Three one-shots were started; stopping adds no event.
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].text, "play one-shot \"Footstep 2\" on Player");
    EXPECT_EQ(events[0].fields.at("oneShot"), "true");
    EXPECT_EQ(events[0].fields.at("volume"), "0.175");
    // The traced volume is the source's volume times the one-shot's own scale: 0.175 * 0.5.
    EXPECT_EQ(events[1].fields.at("volume"), "0.0875");
}

TEST_F(AudioSourceTest, PlayTraceAndClipChanges) {
    AudioSource& door = NewSource();
    door.SetClip(doorOpen_);
    door.Play();
    Frames(3);
    // Handing the source another clip stops it; Play starts the new one from the start.
    door.SetClip(AudioClip("Door Closed", 0.8f));
    EXPECT_FALSE(door.isPlaying());
    door.Play();
    EXPECT_EQ(door.time(), 0.0f);
    Frames(1);
    door.Play();  // playing again restarts
    EXPECT_EQ(door.time(), 0.0f);
    EXPECT_EQ(SoundTexts(), (std::vector<std::string>{"play \"Door Open\" on RoomDoor_12",
                                                      "play \"Door Closed\" on RoomDoor_12",
                                                      "play \"Door Closed\" on RoomDoor_12"}));
    auto events = app_.trace().EventsOfKind("sound");
    EXPECT_EQ(events[0].fields.at("clip"), "Door Open");
    EXPECT_EQ(events[0].fields.at("object"), "RoomDoor_12");
    // The first Play comes before any frame has run; the second comes after three.
    EXPECT_EQ(events[0].frame, 0);
    EXPECT_EQ(events[1].frame, 3);
}

TEST_F(AudioSourceTest, WithoutAClipOrEnabledNothingPlays) {
    AudioSource& source = NewSource();
    source.Play();
    // An empty clip is refused like a missing one.
    source.PlayOneShot(AudioClip());
    EXPECT_FALSE(source.isPlaying());
    source.SetClip(doorOpen_);
    // Deactivating the object disables its source too, so both ways of playing are refused even
    // with a clip set.
    source.gameObject().SetActive(false);
    source.Play();
    source.PlayOneShot(doorOpen_);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.playingOneShots(), 0);
    EXPECT_TRUE(SoundTexts().empty());
    // Playing on a disabled source is silent in the trace but noted in the log.
    EXPECT_TRUE(app_.log().Contains("disabled audio source"));
}

TEST_F(AudioSourceTest, PlayOnAwakePlaysWhenEnabledAndDisablingStops) {
    GameObject& go = app_.CreateGameObject("Ambience");
    // Objects made between BeginBuild and EndBuild wake at EndBuild, which leaves room to set the
    // clip before play on awake looks for one.
    app_.BeginBuild();
    GameObject& built = app_.CreateGameObject("Radio");
    auto& radio = built.AddComponent<AudioSource>();
    radio.SetClip(AudioClip("Static", 5.0f));  // set before the build ends, as a scene does
    app_.EndBuild();
    EXPECT_TRUE(radio.isPlaying());
    radio.SetEnabled(false);
    EXPECT_FALSE(radio.isPlaying());
    // Play on awake acts on every enabling, not just the first, so the radio starts again here.
    radio.SetEnabled(true);
    EXPECT_TRUE(radio.isPlaying());
    built.SetActive(false);
    EXPECT_FALSE(radio.isPlaying());

    auto& silent = go.AddComponent<AudioSource>();  // no clip: nothing to play on awake
    EXPECT_FALSE(silent.isPlaying());
}

TEST_F(AudioSourceTest, SettingsAreClampedAndTimeSeeks) {
    AudioSource& source = NewSource();
    source.SetVolume(1.5f);
    EXPECT_EQ(source.volume(), 1.0f);
    source.SetVolume(-1.0f);
    EXPECT_EQ(source.volume(), 0.0f);
    source.SetPitch(7.0f);
    // Out-of-range settings are pulled to the nearest limit, 3 for pitch and 1 for spatial blend,
    // rather than refused.
    EXPECT_EQ(source.pitch(), 3.0f);
    source.SetSpatialBlend(2.0f);
    EXPECT_EQ(source.spatialBlend(), 1.0f);

    // The clamped pitch of 3 would use up the remaining 0.4 s in two frames, so it goes back to 1
    // before timing.
    source.SetPitch(1.0f);
    source.SetClip(doorOpen_);
    source.SetTime(0.6f);  // before Play: where it will start
    source.Play();
    EXPECT_NEAR(source.time(), 0.6f, 1e-6f);
    // From 0.6 s, three frames reach 0.9 s and the fourth ends the 1 s clip.
    Frames(3);
    EXPECT_TRUE(source.isPlaying());
    Frames(1);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, PitchChangeKeepsThePositionReached) {
    AudioSource& source = NewSource();
    source.SetClip(doorOpen_);
    source.Play();
    Frames(5);              // 0.5 s played
    source.SetPitch(0.5f);  // the rest takes twice as long
    // The remaining 0.5 s at half speed takes ten frames. Applying the new pitch to the time
    // already played would move the position back to 0.25 s and end the clip later.
    Frames(9);
    EXPECT_TRUE(source.isPlaying());
    Frames(1);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, AudibleVolumeGoesThroughTheMixer) {
    AudioMixer& mixer = app_.audioMixer();
    mixer.ExposeParameter("MasterVolume", 0.0f);
    mixer.ExposeParameter("SfxVolume", 0.0f);
    mixer.AddGroup("Master", "", "MasterVolume");
    mixer.AddGroup("SFX", "Master", "SfxVolume");
    AudioSource& source = NewSource();
    source.SetVolume(0.5f);
    source.SetOutputGroup("SFX");
    EXPECT_FLOAT_EQ(source.audibleVolume(), 0.5f);
    mixer.SetFloat("SfxVolume", -20.0f);
    // -20 dB is a factor of 0.1, so 0.5 becomes 0.05.
    EXPECT_FLOAT_EQ(source.audibleVolume(), 0.05f);
    mixer.SetFloat("MasterVolume", -80.0f);
    EXPECT_EQ(source.audibleVolume(), 0.0f);
    mixer.SetFloat("MasterVolume", 0.0f);
    // Master is back at 0 dB by now, so the zero below can come only from the mute.
    source.SetMute(true);
    EXPECT_EQ(source.audibleVolume(), 0.0f);
    source.SetMute(false);
    source.SetOutputGroup("");  // not routed: the mixer does not touch it
    mixer.SetFloat("MasterVolume", -80.0f);
    EXPECT_FLOAT_EQ(source.audibleVolume(), 0.5f);
}

}  // namespace
}  // namespace engine
