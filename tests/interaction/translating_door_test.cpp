/*
 * Slides a shelf open and shut in a running Application, stepping it by fixed frames, and checks
 * what players and other systems can notice: position, prompt, tag, sounds, events and outline.
 * The fixture holds one application and one shelf; tests that vary settings build a fresh
 * application per case, so one case's trace and state cannot reach the next. Timing is judged from
 * game time and the trace, which makes the number of frames run part of each test.
 */
#include "interaction/translating_door.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/objects/application.h"
#include "engine/scene/highlight_effect.h"
#include "engine/widgets/text.h"
#include "shared/layers.h"
#include "support/frames.h"
#include "support/rooms_test_scene.h"

namespace wendrimar {
namespace {

using engine::Vector3;

// Seconds of game time per frame. Against a 0.5 s slide, 10 frames (0.2 s) end midway and 30
// frames (0.6 s) end past it.
constexpr double kFrame = 0.02;

class TranslatingDoorTest : public ::testing::Test {
protected:
    engine::Application app;
    // Refers to an object built in app, so app has to be declared first: members are initialised
    // in order of declaration.
    TranslatingDoor& shelf = RoomsTestScene::BuildShelf(app, "Shelf", nullptr, {0, 1.5f, 1.0f});

    void SetUp() override { Frames(); }
    void Frames(int count = 1) {
        wendrimar::testing::RunFrames(app, count, kFrame);
    }
    // Works in both directions: from closed it opens, from open it closes, and the shelf is at
    // rest when it returns.
    void Slide() {
        shelf.InteractWithObject();
        Frames(30);  // a 0.5 s slide and a little more
    }
};

TEST_F(TranslatingDoorTest, SlidesOpenAndShutWithItsPrompts) {
    // A copy, taken before the first move, so the return trip is compared with where the shelf
    // really started.
    const Vector3 closed = shelf._onClosedLocalPosition;
    EXPECT_EQ(shelf.GetHelpingDescription(), "Open The Shelf");
    shelf.InteractWithObject();
    EXPECT_FALSE(shelf.gameObject().CompareTag(tags::kInteractable));
    // At 0.2 s the shelf is still moving and does not count as open yet; the 20 frames after that
    // bring it to 0.6 s, past the end.
    Frames(10);
    EXPECT_FALSE(shelf.DoorIsOpen());
    Frames(20);
    EXPECT_TRUE(shelf.DoorIsOpen());
    EXPECT_TRUE(shelf.gameObject().CompareTag(tags::kInteractable));
    EXPECT_EQ(shelf.transform().localPosition(), shelf._onOpenedLocalPosition);
    EXPECT_EQ(shelf.GetHelpingDescription(), "Close The Shelf");

    Slide();
    EXPECT_FALSE(shelf.DoorIsOpen());
    EXPECT_EQ(shelf.transform().localPosition(), closed);
    EXPECT_TRUE(shelf.CanBeInteractedWith());
}

TEST_F(TranslatingDoorTest, ALockedShelfStillSlides) {
    // The lock flag is reported by DoorIsLocked but holds back neither the interaction nor the
    // slide.
    shelf._doorIsLocked = true;
    EXPECT_TRUE(shelf.DoorIsLocked());
    EXPECT_TRUE(shelf.CanBeInteractedWith());
    Slide();
    EXPECT_TRUE(shelf.DoorIsOpen());
}

TEST_F(TranslatingDoorTest, WhichSoundsASlidePlays) {
    struct Case {
        // Decides whether there is sound at all; changeClips only picks which clip is heard, so it
        // has no effect while this is false.
        bool playSfx;
        bool changeClips;
        std::vector<std::string> sounds;  // opening, then closing
    };
    const Case cases[] = {
        {false, false, {}},
        {false, true, {}},
        // Without clip changes the source plays whatever it holds, both ways.
        {true, false, {"Drawer Rattle", "Drawer Rattle"}},
        {true, true, {"Door Open", "Door Closed"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.playSfx << c.changeClips);
        engine::Application local;
        TranslatingDoor& s = RoomsTestScene::BuildShelf(local, "Shelf", nullptr, {});
        s._playSfxEffects = c.playSfx;
        s._changeAudioSourceClips = c.changeClips;
        // Gives the source a clip that is neither the opening nor the closing one, so the trace
        // tells a kept clip from a changed one.
        s._doorSfxPlayer->SetClip({"Drawer Rattle", 0.3f});
        // The first swing opens and the second closes, each given 0.6 s so the next interaction
        // finds the shelf at rest.
        for (int swing = 0; swing < 2; ++swing) {
            s.InteractWithObject();
            for (int i = 0; i < 30; ++i) local.RunFrame(kFrame);
        }
        std::vector<std::string> clips;
        for (const auto& e : local.trace().EventsOfKind("sound"))
            clips.push_back(e.fields.at("clip"));
        EXPECT_EQ(clips, c.sounds);
    }
}

TEST_F(TranslatingDoorTest, TheClosingSoundComesAtEightyPercentOfTheSlide) {
    shelf._playSfxEffects = true;
    shelf._changeAudioSourceClips = true;
    Slide();
    // Drops the opening's sound, so the one sound counted below can only belong to the closing
    // slide.
    app.trace().Clear();
    const double start = app.time().time;
    shelf.InteractWithObject();
    Frames(30);
    auto sounds = app.trace().EventsOfKind("sound");
    ASSERT_EQ(sounds.size(), 1u);
    // 80% of 0.5 s is 0.4 s. A sound can start only on a frame, so it may come up to 0.02 s later,
    // between 0.40 and 0.42 s; the 1e-6 absorbs rounding.
    EXPECT_GE(sounds[0].time - start, 0.4 - 1e-6);
    EXPECT_LE(sounds[0].time - start, 0.4 + kFrame + 1e-6);
}

TEST_F(TranslatingDoorTest, TheOpeningEventFiresOnceUnlessToldOtherwise) {
    for (bool onlyOnce : {true, false}) {
        SCOPED_TRACE(onlyOnce);
        engine::Application local;
        TranslatingDoor& s = RoomsTestScene::BuildShelf(local, "Shelf", nullptr, {});
        s._triggerOpenEventOnlyOne = onlyOnce;
        int fired = 0;
        s._onOpenStartedEventCallback.AddListener(s, [&] { ++fired; });
        // Four swings are open, close, open, close. Two of them are openings, so the event fires
        // twice when it may repeat and once when it may not.
        for (int swing = 0; swing < 4; ++swing) {
            s.InteractWithObject();
            for (int i = 0; i < 30; ++i) local.RunFrame(kFrame);
        }
        EXPECT_EQ(fired, onlyOnce ? 1 : 2);
    }
}

TEST_F(TranslatingDoorTest, ASecondSlideStartedMidwayReplacesTheFirst) {
    shelf.InteractWithObject();
    Frames(10);
    // A scene event slides it again before the opening has ended: the shelf still counts as
    // closed, so it opens again from where it stands, and only that slide ends.
    shelf.InteractWithObject();
    // Counted from the second interaction, 0.6 s is enough for a whole new slide, even though the
    // first had already used 0.2 s.
    Frames(30);
    EXPECT_TRUE(shelf.DoorIsOpen());
    EXPECT_EQ(shelf.transform().localPosition(), shelf._onOpenedLocalPosition);
    // The slide that was replaced leaves no door event of its own; two events here would mean both
    // had run to their end.
    EXPECT_EQ(app.trace().EventsOfKind("door").size(), 1u);
}

// The outline follows the look ray: on while the shelf is under it, off when the look moves.
TEST(HighlightEffectTest, TheShelfOutlinesItselfWhileLookedAt) {
    engine::Application app;
    RoomsTestScene::Rig rig = RoomsTestScene::BuildRig(app, {0, 1.5f, 0});
    TranslatingDoor& shelf = RoomsTestScene::BuildShelf(app, "Shelf", nullptr, {0, 1.5f, 1.0f});
    app.RunFrame(kFrame);
    EXPECT_TRUE(shelf._hightLightEffect->highlighted());
    EXPECT_EQ(rig.prompt->text(), "Open The Shelf");

    // Half a turn points the look away from the shelf, which stood one unit straight ahead at the
    // same height of 1.5.
    rig.root->transform().SetEulerAngles({0, 180, 0});
    for (int i = 0; i < 3; ++i) app.RunFrame(kFrame);
    EXPECT_FALSE(shelf._hightLightEffect->highlighted());

    std::vector<std::string> texts;
    for (const auto& e : app.trace().EventsOfKind("highlight")) texts.push_back(e.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"on Shelf", "off Shelf"}));
}

TEST(HighlightEffectTest, OnlyChangesOfALiveObjectAreTraced) {
    engine::Application app;
    app.BeginBuild();
    auto& effect = app.CreateGameObject("Lamp").AddComponent<engine::HighlightEffect>();
    effect.SetHighlighted(true);  // still being built
    app.EndBuild();
    effect.SetHighlighted(true);
    effect.SetHighlighted(false);
    effect.SetHighlighted(false);
    EXPECT_FALSE(effect.highlighted());
    // Four calls leave one event. The first sets the state during the build and is not traced, the
    // second repeats that state, the third is a real change to off, and the fourth repeats off.
    ASSERT_EQ(app.trace().EventsOfKind("highlight").size(), 1u);
    EXPECT_EQ(app.trace().EventsOfKind("highlight")[0].fields.at("state"), "off");
}

TEST(HighlightEffectTest, AShelfWithoutAnOutlineHasNoHoverEffect) {
    engine::Application app;
    TranslatingDoor& shelf = RoomsTestScene::BuildShelf(app, "Shelf", nullptr, {});
    EXPECT_TRUE(shelf.HasSpecialEffectsOnHovering());
    // An empty reference is how a shelf without an outline looks to the code; the hover effect is
    // reported from this reference, not from a separate flag.
    shelf._hightLightEffect = {};
    EXPECT_FALSE(shelf.HasSpecialEffectsOnHovering());
    shelf.OnHoveringOverObjectStarted();  // nothing to switch, nothing breaks
    shelf.OnHoveringOverObjectEnded();
}

}  // namespace
}  // namespace wendrimar
