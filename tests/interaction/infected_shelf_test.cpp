/*
 * Checks two scare effects frame by frame: a shelf whose opening brings up a screech canvas with a
 * scream, and a picture that shakes for a while when shown. ShelfWorld wires the shelf to its
 * canvas, background and sound and runs one frame; a test then reports the shelf as opened and
 * watches what appears and vanishes. The times hang on the length of the scream clip, which the
 * test passes in.
 */
#include "content/run_manager_template.h"
#include "interaction/infected_shelf.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/audio/audio_source.h"
#include "engine/objects/application.h"
#include "engine/objects/game_object.h"
#include "gameplay/gameplay_manager.h"
#include "interaction/sprite_shaker.h"

namespace wendrimar {
namespace {

constexpr double kFrame = 0.01;

struct ShelfWorld {
    engine::Application app;
    engine::GameObject& canvas = app.CreateGameObject("ScreechCanvas");
    engine::GameObject& background = app.CreateGameObject("Background", &canvas.transform());
    engine::GameObject& shelfObj = app.CreateGameObject("Infected Shelf");
    InfectedShelf& shelf = shelfObj.AddComponent<InfectedShelf>();
    engine::AudioSource& scream = shelfObj.AddComponent<engine::AudioSource>();

    explicit ShelfWorld(float screamSeconds) {
        scream.SetPlayOnAwake(false);
        scream.SetClip(engine::AudioClip("Scream", screamSeconds));
        shelf._shelfIsInfected = true;
        shelf._horrorScreechCanvasObj = engine::Ref<engine::GameObject>(canvas);
        shelf._bgPanelObj = engine::Ref<engine::GameObject>(background);
        shelf._horrorSfxPlayer = engine::Ref<engine::AudioSource>(scream);
        // The fields are wired before this first frame, after which the canvas is hidden and a
        // scare can be started.
        app.RunFrame(kFrame);
    }
    double Now() const { return app.time().time; }
};

TEST(InfectedShelfTest, AScreamOfFourSecondsShowsTheScareThenDropsItsBackground) {
    ShelfWorld w(4.0f);
    EXPECT_FALSE(w.canvas.activeSelf());  // hidden from the start
    const double opened = w.Now();
    w.shelf.OnShelfOpenedEvent();
    // Each time is kept at its first sighting and only after the one before it. The canvas is also
    // hidden before the scare, so without that order "over" would be set at once.
    std::optional<double> shown, backgroundGone, over;
    while (w.Now() - opened < 5.0) {
        w.app.RunFrame(kFrame);
        const double t = w.Now() - opened;
        if (!shown && w.canvas.activeSelf()) {
            shown = t;
            EXPECT_TRUE(w.scream.isPlaying());
        }
        if (shown && !backgroundGone && !w.background.activeSelf()) backgroundGone = t;
        if (backgroundGone && !over && !w.canvas.activeSelf()) over = t;
    }
    // Reading an empty optional is undefined, so the test stops here if a stage was not seen.
    ASSERT_TRUE(shown && backgroundGone && over);
    EXPECT_NEAR(*shown, 0.05, kFrame + 1e-6);
    // The background goes 1.5 s after the canvas appears at 0.05, and the canvas 4.25 s after it,
    // a quarter second past the 4 s scream. The tolerance is one frame, since changes are seen
    // only between frames.
    EXPECT_NEAR(*backgroundGone, 1.55, kFrame + 1e-6);
    EXPECT_NEAR(*over, 4.30, kFrame + 1e-6);
    EXPECT_TRUE(w.background.activeSelf());  // back for the next scare
}

TEST(InfectedShelfTest, AScreamShorterThanTheEarlyHideDropsTheBackgroundTheNextFrame) {
    // With a 2 s clip no wait is left, so the background lasts just the frame in which the canvas
    // appears.
    ShelfWorld w(2.0f);
    w.shelf.OnShelfOpenedEvent();
    while (!w.canvas.activeSelf()) w.app.RunFrame(kFrame);
    EXPECT_TRUE(w.background.activeSelf());
    w.app.RunFrame(kFrame);
    EXPECT_FALSE(w.background.activeSelf());
}

TEST(InfectedShelfTest, NoScareForACleanShelfOrAProtectedPlayer) {
    for (bool infected : {false, true}) {
        SCOPED_TRACE(infected);
        ShelfWorld w(4.0f);
        w.shelf._shelfIsInfected = infected;
        GameplayManager& manager = w.app.CreateGameObject("GameplayManager").AddComponent<GameplayManager>();
        RunManagerTemplate::AttachConcerns(manager);
        manager.SetPlayerIsProtectedByMagicWand(infected);  // an infected shelf only under the wand
        ASSERT_EQ(GameplayManager::Instance(w.app), &manager);
        w.shelf.OnShelfOpenedEvent();
        // One second in all, twenty times the 0.05 s at which a scare would show.
        for (int i = 0; i < 100; ++i) w.app.RunFrame(kFrame);
        EXPECT_FALSE(w.canvas.activeSelf());
        EXPECT_FALSE(w.scream.isPlaying());
    }
}

TEST(SpriteShakerTest, ShakesWithinItsIntensityForItsDurationThenRestsAtItsStart) {
    engine::Application app;
    engine::GameObject& picture = app.CreateGameObject("Picture");
    picture.transform().SetPosition({100, 50, 0});
    picture.SetActive(false);
    SpriteShaker& shaker = picture.AddComponent<SpriteShaker>();
    app.RunFrame(0.02);
    picture.SetActive(true);
    bool moved = false;
    while (app.time().time < 2.98) {
        app.RunFrame(0.02);
        const engine::Vector3 p = picture.transform().position();
        EXPECT_LE(std::abs(p.x - 100), 10.0f);
        EXPECT_LE(std::abs(p.y - 50), 10.0f);
        EXPECT_EQ(p.z, 0.0f);
        // Gathered over the whole shake, as a single frame may leave the picture at its start.
        moved = moved || p.x != 100;
    }
    EXPECT_TRUE(moved);
    // A further 0.1 s carries the clock past 3 s, where the picture has to be back exactly, not
    // nearly.
    for (int i = 0; i < 5; ++i) app.RunFrame(0.02);
    EXPECT_FALSE(shaker.isShaking);
    EXPECT_EQ(picture.transform().position(), (engine::Vector3{100, 50, 0}));

    // Shown again: a whole new shake.
    picture.SetActive(false);
    // No frame runs before the checks: activation itself resets the timer.
    picture.SetActive(true);
    EXPECT_TRUE(shaker.isShaking);
    EXPECT_EQ(shaker.shakeTimer, 0.0f);
}

}  // namespace
}  // namespace wendrimar
