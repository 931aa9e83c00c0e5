/*
 * Checks AudioMixer's exposed decibel parameters, the "mixer" trace events their changes leave,
 * and the group gains computed from them. A group names a parent and, optionally, a parameter; its
 * gain is the sum of the parameters up the chain. DbToLinear then turns decibels into a volume
 * factor.
 */
#include "engine/audio/audio_mixer.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/diagnostics/log.h"
#include "engine/diagnostics/trace.h"

namespace engine {
namespace {

class AudioMixerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The game's mixer.
        mixer_.ExposeParameter("MasterVolume", 0.0f);
        mixer_.ExposeParameter("MusicVolume", 0.0f);
        mixer_.ExposeParameter("SfxVolume", 0.0f);
        mixer_.ExposeParameter("Sfx20dBvolume", 20.0f);
        mixer_.ExposeParameter("Sfx5dBvolume", 5.0f);
    }

    // The mixer takes the log and the trace in its initialiser, so both must be declared before
    // it.
    Log log_;
    Trace trace_;
    AudioMixer mixer_{log_, trace_};
};

TEST_F(AudioMixerTest, SetAndGetExposedParameters) {
    float value = 1.0f;
    ASSERT_TRUE(mixer_.GetFloat("Sfx20dBvolume", value));
    EXPECT_EQ(value, 20.0f);
    EXPECT_TRUE(mixer_.SetFloat("MasterVolume", -80.0f));
    ASSERT_TRUE(mixer_.GetFloat("MasterVolume", value));
    EXPECT_EQ(value, -80.0f);
    // Clearing drops the set value and brings back the one given to ExposeParameter.
    EXPECT_TRUE(mixer_.ClearFloat("MasterVolume"));
    ASSERT_TRUE(mixer_.GetFloat("MasterVolume", value));
    EXPECT_EQ(value, 0.0f);
}

TEST_F(AudioMixerTest, UnknownNamesAndBadValuesAreRefused) {
    float value = 3.0f;
    EXPECT_FALSE(mixer_.SetFloat("mastervolume", -80.0f));  // names are exact
    EXPECT_FALSE(mixer_.GetFloat("Nope", value));
    // A failed GetFloat leaves the caller's variable as it was.
    EXPECT_EQ(value, 3.0f);
    EXPECT_FALSE(mixer_.ClearFloat("Nope"));
    // NaN is refused, and the parameter keeps its 0.
    EXPECT_FALSE(mixer_.SetFloat("MusicVolume", std::nanf("")));
    ASSERT_TRUE(mixer_.GetFloat("MusicVolume", value));
    EXPECT_EQ(value, 0.0f);
    EXPECT_TRUE(trace_.Events().empty());
}

// Four calls give two events: the second -80 repeats the first, and 5 is already the value of
// Sfx5dBvolume.
TEST_F(AudioMixerTest, TraceRecordsChangesOnly) {
    mixer_.SetFloat("MasterVolume", -80.0f);
    mixer_.SetFloat("MasterVolume", -80.0f);
    mixer_.SetFloat("MasterVolume", 0.0f);
    mixer_.SetFloat("Sfx5dBvolume", 5.0f);
    auto events = trace_.EventsOfKind("mixer");
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].text, "MasterVolume = -80 dB");
    EXPECT_EQ(events[0].fields.at("parameter"), "MasterVolume");
    EXPECT_EQ(events[1].text, "MasterVolume = 0 dB");
}

TEST_F(AudioMixerTest, GroupGainsAddUpTheChainAndSilenceWins) {
    mixer_.AddGroup("Master", "", "MasterVolume");
    mixer_.AddGroup("SFX", "Master", "SfxVolume");
    mixer_.AddGroup("Loud SFX", "SFX", "Sfx20dBvolume");
    mixer_.AddGroup("Plain", "Master");
    EXPECT_EQ(mixer_.GroupGainDb("Loud SFX"), 20.0f);
    mixer_.SetFloat("SfxVolume", -6.0f);
    // 20 from its own parameter, -6 from SFX and 0 from Master add up to 14.
    EXPECT_EQ(mixer_.GroupGainDb("Loud SFX"), 14.0f);
    EXPECT_EQ(mixer_.GroupGainDb("Plain"), 0.0f);
    mixer_.SetFloat("MasterVolume", -80.0f);
    // A plain sum would be 20 - 6 - 80 = -66 dB, which is still faintly audible. One group at -80
    // must therefore silence the whole chain, whatever is added below it.
    EXPECT_EQ(AudioMixer::DbToLinear(mixer_.GroupGainDb("Loud SFX")), 0.0f);
    // Unknown and empty group names give 0 dB, which leaves the volume unchanged.
    EXPECT_EQ(mixer_.GroupGainDb("Unknown"), 0.0f);
    EXPECT_EQ(mixer_.GroupGainDb(""), 0.0f);

    // A loop in the routing does not hang.
    mixer_.AddGroup("A", "B");
    // A and B now name each other as parent, so a walk up the chain has no natural end.
    mixer_.AddGroup("B", "A");
    EXPECT_EQ(mixer_.GroupGainDb("A"), 0.0f);
}

TEST(AudioMixerDbTest, DecibelsToLinear) {
    // The factor is 10^(dB/20), so -20 gives 0.1. At -80 the formula would give 0.0001, but from
    // there down the result is exactly 0.
    EXPECT_EQ(AudioMixer::DbToLinear(0.0f), 1.0f);
    EXPECT_NEAR(AudioMixer::DbToLinear(-20.0f), 0.1f, 1e-6f);
    EXPECT_NEAR(AudioMixer::DbToLinear(20.0f), 10.0f, 1e-5f);
    EXPECT_EQ(AudioMixer::DbToLinear(-80.0f), 0.0f);
    EXPECT_EQ(AudioMixer::DbToLinear(-100.0f), 0.0f);
}

}  // namespace
}  // namespace engine
