/*
 * Plays a clip on an application whose frames are driven by hand and checks the player's clock,
 * its play and pause states and the events it traces. The film's time moves only as the test runs
 * real time forward, so each expected time is the sum of the stretches run while it was playing.
 */
#include "engine/media/video_player.h"

#include <gtest/gtest.h>

#include "engine/objects/application.h"
#include "support/frames.h"

namespace engine {
namespace {

struct VideoWorld {
    Application app;
    VideoPlayer& player = app.CreateGameObject("Video").AddComponent<VideoPlayer>();
    // Half a second is exact in binary, so eight steps add up to exactly 4.0 and the time can be
    // compared without a tolerance.
    void RunFor(double seconds, double frame = 0.5) {
        wendrimar::testing::RunForRealTime(app, seconds, frame);
    }
};

TEST(VideoPlayerTest, PlaysItsLengthOnRealTimeAndHoldsOnPause) {
    VideoWorld w;
    w.player.SetClip({"Intro", 10.0f});
    w.player.Play();
    EXPECT_TRUE(w.player.isPlaying());
    w.app.SetTimeScale(0.0f);  // a paused game does not hold the film
    w.RunFor(4.0);
    EXPECT_DOUBLE_EQ(w.player.time(), 4.0);
    w.player.Pause();
    EXPECT_FALSE(w.player.isPlaying());
    EXPECT_TRUE(w.player.isPaused());
    w.RunFor(20.0);
    EXPECT_DOUBLE_EQ(w.player.time(), 4.0);
    w.player.Play();  // resumes where it stood
    // 4.0 + 5.5 = 9.5, still short of the clip's 10 seconds; the next half second reaches the end.
    w.RunFor(5.5);
    EXPECT_TRUE(w.player.isPlaying());
    w.RunFor(0.5);
    EXPECT_FALSE(w.player.isPlaying());

    std::vector<std::string> texts;
    for (const auto& e : w.app.trace().EventsOfKind("video")) texts.push_back(e.text);
    // Reaching the end traces nothing, so the list stops at the resume.
    EXPECT_EQ(texts, (std::vector<std::string>{"play \"Intro\" on Video", "pause \"Intro\" on Video",
                                               "resume \"Intro\" on Video"}));
}

TEST(VideoPlayerTest, PlaysNothingWithoutAClipOrWhileHidden) {
    VideoWorld w;
    w.player.Play();
    EXPECT_FALSE(w.player.isPlaying());
    w.player.SetClip({"Intro", 10.0f});
    w.player.gameObject().SetActive(false);
    w.player.Play();
    EXPECT_FALSE(w.player.isPlaying());
    w.player.gameObject().SetActive(true);
    w.player.Play();
    EXPECT_TRUE(w.player.isPlaying());
    // Hiding the player ends the film.
    w.player.gameObject().SetActive(false);
    w.player.gameObject().SetActive(true);
    EXPECT_FALSE(w.player.isPlaying());
    // Only the one play that took effect is traced: neither the two refused calls nor the hiding
    // adds an event.
    EXPECT_TRUE(w.app.trace().EventsOfKind("video").size() == 1u);
}

}  // namespace
}  // namespace engine
