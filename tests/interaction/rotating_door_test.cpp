/*
 * Tests the hinged door's swing: when it counts as open, when it can be used, when its sounds
 * play, and how locks and forced closes cut in. The fixture builds one door in an application and
 * steps it in fixed frames. Results are read from the door's state, its yaw, its tag and the
 * trace, where sound events and door events carry game times. Tests that must change settings
 * before the first frame build a second application, since SetUp has already run a frame on the
 * shared door.
 */
#include "interaction/rotating_door.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/maths/mathf.h"
#include "engine/objects/application.h"
#include "engine/physics/collider.h"
#include "shared/layers.h"
#include "support/frames.h"
#include "support/rooms_test_scene.h"

namespace wendrimar {
namespace {

// Seconds per frame, and so the resolution of every timing check below: an event can be seen up to
// one frame late.
constexpr double kFrame = 0.02;
constexpr float kOpenYaw = 270.0f;  // -90 read back in [0, 360)

class RotatingDoorTest : public ::testing::Test {
protected:
    engine::Application app;
    // Initialised from app, so it must stay declared after it.
    RotatingDoor& door = RoomsTestScene::BuildRotatingDoor(app, "RoomDoor 12", nullptr, {});

    void SetUp() override { Frames(); }

    void Frames(int count = 1) {
        wendrimar::testing::RunFrames(app, count, kFrame);
    }
    void RunFor(double seconds) {
        wendrimar::testing::RunForGameTime(app, seconds, kFrame);
    }
    double Now() const { return app.time().time; }
    // Angles read back in [0, 360), so an opening door counts down: at -45 degrees this gives 315.
    // A closed door may read as 0 or just under 360, which is why closed checks go through
    // DeltaAngle.
    float Yaw() const { return door.transform().localEulerAngles().y; }
    // Usable means carrying the tag for interactable objects. InteractWithObject does not depend
    // on the test checking this first.
    bool Usable() const { return door.gameObject().CompareTag(tags::kInteractable); }
    // Game times at which `clip` started playing.
    std::vector<double> SoundTimes(const std::string& clip) const {
        std::vector<double> times;
        for (const auto& e : app.trace().EventsOfKind("sound"))
            if (e.fields.at("clip") == clip) times.push_back(e.time);
        return times;
    }
    std::vector<std::string> DoorTexts() const {
        std::vector<std::string> texts;
        for (const auto& e : app.trace().EventsOfKind("door")) texts.push_back(e.text);
        return texts;
    }
    // Runs 0.1 s past the swing. The ASSERT leaves only this helper, so a calling test carries on
    // after a failure here.
    void OpenFully() {
        door.InteractWithObject();
        RunFor(door._tweenDuration + 0.1);
        ASSERT_TRUE(door.DoorIsOpen());
    }
};

TEST_F(RotatingDoorTest, OpensWhenTheSwingEndsAndIsUnusableMeanwhile) {
    EXPECT_EQ(door.GetHelpingDescription(), "Open The Door");
    const double start = Now();
    door.InteractWithObject();
    EXPECT_FALSE(Usable());

    // 1.2 s is just short of the 1.25 s swing; the 0.1 s below takes the total to 1.3 s, just past
    // it.
    RunFor(1.2);
    EXPECT_FALSE(door.DoorIsOpen());
    EXPECT_FALSE(Usable());
    EXPECT_GT(Yaw(), kOpenYaw);  // on its way

    RunFor(0.1);
    EXPECT_TRUE(door.DoorIsOpen());
    EXPECT_TRUE(Usable());
    EXPECT_NEAR(Yaw(), kOpenYaw, 1e-3f);
    EXPECT_EQ(door.GetHelpingDescription(), "Close The Door");
    EXPECT_EQ(DoorTexts(), (std::vector<std::string>{"opened RoomDoor 12"}));
    auto opened = app.trace().EventsOfKind("door");
    // The opening is traced at the end of the swing, not at the use, with one frame of slack and a
    // little for rounding.
    EXPECT_NEAR(opened.at(0).time - start, 1.25, kFrame + 1e-6);
    EXPECT_EQ(SoundTimes("Door Open").size(), 1u);
}

TEST_F(RotatingDoorTest, TheClosingSoundComesAtEightyPercentOfTheSwing) {
    OpenFully();
    // Drops the opening's events, so the lists below hold the closing alone.
    app.trace().Clear();
    const double start = Now();
    door.InteractWithObject();
    // 80 percent of 1.25 s is 1.0 s, so at 0.99 s nothing may have played yet. The 0.3 s after it
    // brings the total to 1.29 s, past the end of the swing.
    RunFor(0.99);
    EXPECT_TRUE(SoundTimes("Door Closed").empty());
    RunFor(0.3);
    std::vector<double> played = SoundTimes("Door Closed");
    ASSERT_EQ(played.size(), 1u);
    // The swing's clock starts on the frame after the use, the sound's one frame later.
    EXPECT_GE(played[0] - start, 1.0 - 1e-6);
    EXPECT_LE(played[0] - start, 1.0 + kFrame + 1e-6);
    EXPECT_FALSE(door.DoorIsOpen());
    EXPECT_TRUE(Usable());
    EXPECT_EQ(DoorTexts(), (std::vector<std::string>{"closed RoomDoor 12"}));
}

TEST_F(RotatingDoorTest, ASwingStandsStillWhileTheGameIsPaused) {
    OpenFully();
    door.InteractWithObject();
    RunFor(0.5);
    app.SetTimeScale(0.0f);
    float yaw = Yaw();
    app.trace().Clear();
    // Frames are counted here because game time does not advance at time scale 0. 200 frames would
    // be 4 s of normal play, over three swings long.
    for (int i = 0; i < 200; ++i) app.RunFrame(kFrame);
    EXPECT_FLOAT_EQ(Yaw(), yaw);
    // A closing door still counts as open until its swing ends, and the pause holds it in that
    // state.
    EXPECT_TRUE(door.DoorIsOpen());
    EXPECT_TRUE(SoundTimes("Door Closed").empty());
    EXPECT_TRUE(DoorTexts().empty());

    app.SetTimeScale(1.0f);
    // 0.5 s before the pause and 0.8 s after it make 1.3 s, so the swing resumes where it stopped
    // instead of starting over.
    RunFor(0.8);
    EXPECT_FALSE(door.DoorIsOpen());
    EXPECT_EQ(SoundTimes("Door Closed").size(), 1u);
}

TEST_F(RotatingDoorTest, StartEventFiresOnceWhenAskedAndTheEndEventAfterEveryOpening) {
    for (bool once : {false, true}) {
        SCOPED_TRACE(once);
        engine::Application local;
        RotatingDoor& d = RoomsTestScene::BuildRotatingDoor(local, "Door", nullptr, {});
        int starts = 0;
        int ends = 0;
        // Set before the local application has run a frame.
        d._triggerStartOpenEvtOnce = once;
        d._startOpenCallback.AddListener(d, [&] { ++starts; });
        d._afterOpenEndCallback.AddListener(d, [&] { ++ends; });
        for (int swing = 0; swing < 3; ++swing) {  // open, close, open
            d.InteractWithObject();
            // 70 frames are 1.4 s, so each swing is over before the next use.
            for (int i = 0; i < 70; ++i) local.RunFrame(kFrame);
        }
        EXPECT_TRUE(d.DoorIsOpen());
        // Of the three swings, two are openings. The start event therefore counts 2, or 1 when
        // limited to once, while the end event counts 2 in both cases.
        EXPECT_EQ(starts, once ? 1 : 2);
        EXPECT_EQ(ends, 2);
    }
}

TEST_F(RotatingDoorTest, ADoorStartedOpenOffersToCloseAndSwingsShut) {
    engine::Application local;
    RotatingDoor& d = RoomsTestScene::BuildRotatingDoor(local, "Door", nullptr, {});
    // Has to be set before the first frame, which then puts the door straight at its open angle
    // without a swing.
    d._startWithClosedDoor = false;
    local.RunFrame(kFrame);
    EXPECT_TRUE(d.DoorIsOpen());
    EXPECT_NEAR(d.transform().localEulerAngles().y, kOpenYaw, 1e-3f);
    EXPECT_EQ(d.GetHelpingDescription(), "Close The Door");
    d.InteractWithObject();
    for (int i = 0; i < 70; ++i) local.RunFrame(kFrame);
    EXPECT_FALSE(d.DoorIsOpen());
    // DeltaAngle takes the shorter way round, so a reading of 359.9995 counts as 0.0005 off and
    // passes.
    EXPECT_NEAR(engine::Mathf::DeltaAngle(d.transform().localEulerAngles().y, 0.0f), 0.0f, 1e-3f);
}

TEST_F(RotatingDoorTest, LockingOnlyChangesWhatTheDoorAnswers) {
    // Sets the field directly, so no lock or unlock call has touched the door yet.
    door._doorIsLocked = true;
    EXPECT_FALSE(door.CanBeInteractedWith());
    EXPECT_TRUE(door.HasSpecialMsgWhenCannotInteract());
    EXPECT_EQ(door.GetSpecialMsgWhenNotInteractable(), "Door Is Locked!");
    door.UnlockTheDoor();
    EXPECT_TRUE(door.CanBeInteractedWith());

    // Nobody has to look at it: a lever or lock event opens it outright.
    door._doorIsLocked = true;
    // Unlocks and starts the swing in one call; 1.3 s is enough for it to finish.
    door.UnlockAndOpenTheDoor();
    RunFor(1.3);
    EXPECT_FALSE(door.DoorIsLocked());
    EXPECT_TRUE(door.DoorIsOpen());
}

TEST_F(RotatingDoorTest, ALockedDoorSwingsForNothingButItsUnlock) {
    // Locked behind a checkpoint or a revive: a scene event or an automatic opener calling the
    // use action must not open it.
    door._doorIsLocked = true;
    door.InteractWithObject();
    RunFor(door._tweenDuration + 0.1);
    EXPECT_FALSE(door.DoorIsOpen());
    EXPECT_NEAR(engine::Mathf::DeltaAngle(Yaw(), door._onClosedLocalRotation.y), 0.0f, 0.01f);
    // The refusal is traced, and it is the only door event: no opening was recorded.
    EXPECT_TRUE(DoorTexts() == std::vector<std::string>{"refused RoomDoor 12 (locked)"});

    door.UnlockAndOpenTheDoor();
    RunFor(door._tweenDuration + 0.1);
    EXPECT_TRUE(door.DoorIsOpen());
}

TEST_F(RotatingDoorTest, AnOpenedDoorCanBeLeftUnusable) {
    door._makeItUninteractableAfterOpening = true;
    door.InteractWithObject();
    RunFor(1.3);
    EXPECT_TRUE(door.DoorIsOpen());
    // An ordinary opening gives the tag back when the swing ends; with this option it stays off.
    EXPECT_FALSE(Usable());
}

TEST_F(RotatingDoorTest, AForcedCloseShutsAnOpenDoorForGood) {
    OpenFully();
    app.trace().Clear();
    door.MuteSfxPlayerVolume();
    door.ForceCloseRoomExitDoor();
    RunFor(1.3);
    EXPECT_FALSE(door.DoorIsOpen());
    EXPECT_FALSE(Usable());
    // Muting sets the volume to 0 but does not skip the clip, so the closing sound still appears
    // in the trace.
    EXPECT_EQ(door._doorSfxPlayer->volume(), 0.0f);
    EXPECT_EQ(SoundTimes("Door Closed").size(), 1u);
    EXPECT_EQ(DoorTexts(), (std::vector<std::string>{"closed RoomDoor 12 (forced)"}));
    // Waits well beyond the swing, so a late step that made the door usable again would show.
    RunFor(5.0);
    EXPECT_FALSE(Usable());
}

TEST_F(RotatingDoorTest, TheColliderFormKeepsTheLeafCollidersOffForTheFirstSecond) {
    OpenFully();
    engine::Collider& leaf = *door._doorColliders.at(0);
    door.ForceCloseRoomExitDoor(true);
    EXPECT_FALSE(leaf.enabled());
    // The checks sit on either side of one second: 0.98 s with the colliders still off, then 0.98
    // + 0.04 = 1.02 s with them back on.
    RunFor(0.98);
    EXPECT_FALSE(leaf.enabled());
    RunFor(0.04);
    EXPECT_TRUE(leaf.enabled());
    RunFor(0.4);
    EXPECT_FALSE(door.DoorIsOpen());
    EXPECT_FALSE(Usable());
}

// A forced close that arrives while the door is still opening replaces the opening: the late end
// of the opening must not flip the door back to open and usable.
TEST_F(RotatingDoorTest, AForcedCloseDuringAnOpeningWins) {
    door.InteractWithObject();
    RunFor(0.5);
    door.ForceCloseRoomExitDoor();
    // The replaced opening would have ended 0.75 s into this wait, so its late end has ample time
    // to do damage if it still runs.
    RunFor(3.0);
    EXPECT_FALSE(door.DoorIsOpen());
    EXPECT_FALSE(Usable());
    EXPECT_NEAR(engine::Mathf::DeltaAngle(Yaw(), 0.0f), 0.0f, 1e-3f);
    EXPECT_EQ(DoorTexts(), (std::vector<std::string>{"closed RoomDoor 12 (forced)"}));
}

TEST_F(RotatingDoorTest, AForcedCloseDuringAClosingPlaysOneClosingSound) {
    OpenFully();
    app.trace().Clear();
    door.InteractWithObject();
    // At 0.6 s the ordinary closing sound, due at 1.0 s, has not played. If the forced close left
    // it pending, two sounds would be counted.
    RunFor(0.6);
    door.ForceCloseRoomExitDoor();
    RunFor(3.0);
    EXPECT_EQ(SoundTimes("Door Closed").size(), 1u);
    EXPECT_FALSE(Usable());
    EXPECT_EQ(DoorTexts(), (std::vector<std::string>{"closed RoomDoor 12 (forced)"}));
}

TEST_F(RotatingDoorTest, ADoorWithoutASoundSourceSwingsSilently) {
    engine::Application local;
    RotatingDoor& d = RoomsTestScene::BuildRotatingDoor(local, "Door", nullptr, {});
    // Clears the sound source before the first frame, so the door never runs with one.
    d._doorSfxPlayer = {};
    local.RunFrame(kFrame);
    // Opens and then closes the door, which means the forced close below acts on a door that is
    // already shut.
    for (int swing = 0; swing < 2; ++swing) {
        d.InteractWithObject();
        for (int i = 0; i < 70; ++i) local.RunFrame(kFrame);
    }
    d.ForceCloseRoomExitDoor();
    d.MuteSfxPlayerVolume();
    for (int i = 0; i < 70; ++i) local.RunFrame(kFrame);
    EXPECT_TRUE(local.trace().EventsOfKind("sound").empty());
    EXPECT_FALSE(d.DoorIsOpen());
}

TEST_F(RotatingDoorTest, ADoorDestroyedMidSwingEndsQuietly) {
    door.InteractWithObject();
    RunFor(0.5);
    // The door reference must not be used after this, so the remaining check reads the trace
    // alone.
    app.Destroy(door.gameObject());
    RunFor(2.0);
    // 2.5 s after the use, no opening has been recorded: the swing ended with its door.
    EXPECT_TRUE(app.trace().EventsOfKind("door").empty());
}

}  // namespace
}  // namespace wendrimar
