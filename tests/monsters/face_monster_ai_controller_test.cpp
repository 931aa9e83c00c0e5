/*
 * Drives the face monster through patrol, sighting, chase, lose pause and catch, and checks the
 * order and timing of these states. MonsterWorld builds a small library by hand, with the player
 * behind the monster so that nothing is seen until a test wants it. Sightings come from calling
 * OnTriggerEnter or from the monster's own rays, and catches from calling OnCollisionEnter through
 * Contact. Time then moves in fixed frames, and tests look just before and just after each
 * expected moment.
 */
#include "content/run_manager_template.h"
#include "monsters/face_monster_ai_controller.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "content/face_monster_template.h"
#include "content/player_template.h"
#include "engine/audio/audio_source.h"
#include "engine/diagnostics/debug_draw.h"
#include "engine/files/preferences.h"
#include "engine/objects/application.h"
#include "engine/objects/scene_manager.h"
#include "engine/objects/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/animator.h"
#include "engine/scene/feedback_player.h"
#include "engine/scene/head_aim_constraint.h"
#include "gameplay/gameplay_manager.h"
#include "gameplay/player_move_controller.h"
#include "gameplay/room_manager.h"
#include "interaction/hide_in_closet_controller.h"
#include "shared/layers.h"
#include "shared/mobile_rig_btns_refs.h"
#include "support/frames.h"

namespace wendrimar {
namespace {

// Seconds per frame. Margins in the timings below are at least one such frame, as a change can
// show only when a frame has run.
constexpr double kFrame = 0.02;

// A floor, the player behind the monster (out of its rays and sight), the run manager, the
// touch rig, the library room with the player inside, two closets (one safe from this monster,
// one not) and three patrol points, around the monster from the content template.
struct MonsterWorld {
    engine::Application app;
    FaceMonsterAIController* monster = nullptr;
    PlayerMoveController* player = nullptr;
    GameplayManager* run = nullptr;
    RoomManager* library = nullptr;
    HideInClosetController* safeCloset = nullptr;
    HideInClosetController* otherCloset = nullptr;
    engine::Collider* stranger = nullptr;

    // Takes 0 to 3 patrol points, the number of positions Build has. The scene callback keeps this
    // object's address, so the world must stay where it was constructed.
    explicit MonsterWorld(int patrolPoints = 3) {
        app.scenes().Register("Library", [this, patrolPoints](engine::Application& a) { Build(a, patrolPoints); });
        app.scenes().LoadScene("Library");
        Frames(2);
    }
    void Build(engine::Application& a, int patrolPoints) {
        engine::GameObject& floor = a.CreateGameObject("Floor");
        floor.SetLayer(layers::kGround);
        floor.transform().SetPosition({0, -0.1f, 0});
        // The box is 0.2 thick and centred at -0.1, which puts its top at height 0, where the
        // monster and the points stand.
        floor.AddComponent<engine::BoxCollider>().SetSize({40, 0.2f, 40});
        engine::GameObject& body = BuildPlayer(a, nullptr);
        body.transform().SetPosition({0, 0.05f, -8});
        player = body.GetComponent<PlayerMoveController>();
        a.CreateGameObject("Rig").AddComponent<MobileRigBtnsRefs>();
        run = &a.CreateGameObject("Run").AddComponent<GameplayManager>();
        RunManagerTemplate::AttachConcerns(*run);
        run->_playerMoveController = engine::Ref<PlayerMoveController>(player);
        library = &a.CreateGameObject("Library Room").AddComponent<RoomManager>();
        library->_roomNumber = 51;
        // Set by hand, as nothing here walks the player through a door. Without it the monster
        // would not react to the player at all.
        library->_isPlayerInsideRoom = true;
        safeCloset = &a.CreateGameObject("Safe Closet").AddComponent<HideInClosetController>();
        otherCloset = &a.CreateGameObject("Other Closet").AddComponent<HideInClosetController>();
        engine::GameObject& front = a.CreateGameObject("Safe Front");
        front.transform().SetPosition({4, 0, -2});
        // The spot where a chase ends when the player hides in this closet. The other closet gets
        // none and is not on the monster's list.
        safeCloset->_inFrontOfClosetTR = engine::Ref<engine::Transform>(front.transform());
        engine::GameObject& other = a.CreateGameObject("Stranger");
        other.transform().SetPosition({0, 0, -12});
        // A collider that is not the player's, used to show that the trigger volume ignores other
        // bodies.
        stranger = &other.AddComponent<engine::BoxCollider>();

        monster = &BuildFaceMonster(a, nullptr, {0, 0, 0});
        monster->_libraryRoomManager = engine::Ref<RoomManager>(library);
        monster->_safeHidingClosets = {engine::Ref<HideInClosetController>(safeCloset)};
        const engine::Vector3 points[] = {{-5, 0, 5}, {5, 0, 5}, {0, 0, 9}};
        for (int i = 0; i < patrolPoints; ++i) {
            engine::GameObject& p = a.CreateGameObject("Point " + std::to_string(i + 1));
            p.transform().SetPosition(points[i]);
            // The order of the points is kept, so asking for one point gives just the first, at
            // (-5, 0, 5).
            monster->_patrolingPoints.emplace_back(p.transform());
        }
    }
    void Frames(int n) {
        wendrimar::testing::RunFrames(app, n, kFrame);
    }
    void RunFor(double seconds) {
        wendrimar::testing::RunForGameTime(app, seconds, kFrame);
    }
    engine::Collider& PlayerCollider() { return *player->PlayerCollider(); }
    // Fills in the collider alone and calls the handler itself, so a catch can be set off at an
    // exact moment wherever the two bodies stand.
    void Contact() {
        engine::Collision hit;
        hit.collider = &PlayerCollider();
        monster->OnCollisionEnter(hit);
    }
    int Deaths() { return app.prefs().GetInt("PlayerPrefsDeaths", 0); }
    int Played(const engine::Ref<engine::FeedbackPlayer>& f) { return f->playCount(); }
    // The place the monster is heading for, read through the transform its navigation follows.
    engine::Vector3 Marker() { return monster->_aiDestinationTR->position(); }
};

TEST(FaceMonsterTest, TheSpottingGateOfTheTriggerVolume) {
    const struct {
        const char* name;
        void (*arrange)(MonsterWorld&);
        bool patrol;
        bool spotted;
    } cases[] = {
        {"the player, patrolling", [](MonsterWorld&) {}, true, true},
        {"not patrolling", [](MonsterWorld&) {}, false, false},
        {"player outside the room", [](MonsterWorld& w) { w.library->_isPlayerInsideRoom = false; }, true, false},
        {"in a safe closet", [](MonsterWorld& w) { w.safeCloset->isPlayerInside = true; }, true, false},
        {"in another closet", [](MonsterWorld& w) { w.otherCloset->isPlayerInside = true; }, true, true},
        {"protected by the wand", [](MonsterWorld& w) { w.run->SetPlayerIsProtectedByMagicWand(true); }, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MonsterWorld w;
        // Arranged before the patrol starts, because entering the patrol casts the first rays at
        // once and they must already meet the finished scene.
        c.arrange(w);
        if (c.patrol) w.monster->ControlFaceMonsterState(FaceMonsterState::PATROLING);
        w.Frames(1);
        // The player stands behind the monster, out of its rays, so a sighting after this line can
        // only come from the trigger.
        ASSERT_FALSE(w.monster->PlayerSpotted());
        w.monster->OnTriggerEnter(*w.stranger);
        EXPECT_FALSE(w.monster->PlayerSpotted()) << "an untagged collider";
        w.monster->OnTriggerEnter(w.PlayerCollider());
        EXPECT_EQ(w.monster->PlayerSpotted(), c.spotted);
        // The chase follows a turn of about half a second, so the state is read just after it. In
        // cases without a sighting the monster must not be chasing by then either.
        w.RunFor(0.52);
        EXPECT_EQ(w.monster->CurrentState() == FaceMonsterState::CHASE_PLAYER, c.spotted);
        EXPECT_EQ(w.run->CurrentlyAdsAreAllowed(), !c.spotted) << "no interstitials during a chase";
    }
}

TEST(FaceMonsterTest, ASecondSightingDuringTheTurnDoesNothing) {
    MonsterWorld w;
    w.monster->ControlFaceMonsterState(FaceMonsterState::PATROLING);
    w.Frames(1);
    w.monster->OnTriggerEnter(w.PlayerCollider());
    // A tenth of a second is well within the turn, so the second sighting arrives before the chase
    // has begun.
    w.Frames(5);
    w.monster->OnTriggerEnter(w.PlayerCollider());
    int cries = 0;
    // Counts cries by searching the text of the sound events. A second sighting that started the
    // turn again would add another.
    for (const auto& e : w.app.trace().EventsOfKind("sound"))
        if (e.text.find("Giant Scream") != std::string::npos) ++cries;
    EXPECT_EQ(cries, 1);
}

TEST(FaceMonsterTest, RaysAreCastInOrderAndTheFirstSightingEndsThePass) {
    MonsterWorld w;
    // Straight ahead: the third of the five rays (-40, -20, 0, 20, 40 degrees) finds the player.
    w.player->transform().SetPosition({0, 0.05f, 3});
    w.Frames(2);  // the body is where it was put once the physics has stepped
    // Drawing is switched on before the patrol, since the first pass of rays is cast inside that
    // call.
    w.app.debugDraw().SetEnabled(true);
    w.app.physics().SetDrawCasts(true);
    // The player casts rays of its own; the monster's start at its chest.
    auto monsterCasts = [&w] {
        int n = 0;
        // Tells the monster's rays by where they start: at its ray height and at z = 0, each
        // within 0.001. The player's start near z = 3 and are left out. Each match adds 1.
        for (const auto& p : w.app.debugDraw().Primitives())
            n += std::fabs(p.from.y - face_monster_template::kRayHeight) < 1e-3f && std::fabs(p.from.z) < 1e-3f;
        return n;
    };
    w.monster->ControlFaceMonsterState(FaceMonsterState::PATROLING);
    // The rays at -40, -20 and 0 degrees are cast; the third finds the player, so those at 20 and
    // 40 are not.
    EXPECT_EQ(monsterCasts(), 3);
    w.Frames(3);
    EXPECT_EQ(monsterCasts(), 3) << "no more casting once spotted";
    // With the three frames before it this makes 0.56 s since the sighting, enough for the turn to
    // end.
    w.RunFor(0.5);
    EXPECT_EQ(w.monster->CurrentState(), FaceMonsterState::CHASE_PLAYER);
}

TEST(FaceMonsterTest, PatrolTargetsAlwaysDifferAndEachWalkLastsAtLeastOneAndAHalfSeconds) {
    MonsterWorld w;
    w.monster->ControlFaceMonsterState(FaceMonsterState::PATROLING);
    // Every walk's target, also one that would repeat the last (the marker would not move).
    std::vector<engine::Vector3> targets{w.Marker()};
    // The patrol begins with a walk, so its start is noted here and the loop records the later
    // ones.
    std::vector<double> walkStarts{w.app.time().time}, idles;
    bool walking = true;
    // 3000 frames are 60 s of game time, enough for several walks and the idle spells between
    // them.
    for (int i = 0; i < 3000; ++i) {
        w.Frames(1);
        const bool nowWalking = w.monster->_monsterAnimator->GetBool("WALK");
        // Only the change from idle to walking counts as a new walk; a walk that goes on adds
        // nothing.
        if (nowWalking && !walking) {
            walkStarts.push_back(w.app.time().time);
            targets.push_back(w.Marker());
        }
        if (!nowWalking && walking) idles.push_back(w.app.time().time);
        walking = nowWalking;
    }
    // Without enough walks the loops below would pass having compared nothing; four targets give
    // three comparisons.
    ASSERT_GE(targets.size(), 4u);
    for (std::size_t i = 1; i < targets.size(); ++i) EXPECT_NE(targets[i], targets[i - 1]);
    // Walks and idle spells alternate starting with a walk, so equal indexes belong together. The
    // last walk may still be going on when the loop stops, hence both bounds.
    for (std::size_t i = 0; i < idles.size() && i < walkStarts.size(); ++i)
        EXPECT_GE(idles[i] - walkStarts[i], 1.5 - 1e-6);
}

TEST(FaceMonsterTest, FewerThanTwoPatrolPointsAreLoggedAndTheMonsterStands) {
    // A single point leaves no second target to choose, and a patrol never walks to the same point
    // twice in a row.
    MonsterWorld w(1);
    w.monster->ControlFaceMonsterState(FaceMonsterState::PATROLING);
    w.RunFor(3.0);
    EXPECT_TRUE(w.monster->_monsterAnimator->GetBool("IDLE"));
    bool logged = false;
    // Looks for part of the message, so the words around it may change without breaking the test.
    for (const auto& line : w.app.log().Lines())
        logged = logged || line.text.find("at least two are needed") != std::string::npos;
    EXPECT_TRUE(logged);
}

TEST(FaceMonsterTest, AHideEndsTheChaseInFrontOfTheClosetThenAPauseThenAPatrol) {
    MonsterWorld w;
    w.monster->ControlFaceMonsterState(FaceMonsterState::PATROLING);
    w.Frames(1);
    w.monster->OnTriggerEnter(w.PlayerCollider());
    // Covers the half-second turn after the sighting with 0.1 s to spare.
    w.RunFor(0.6);
    ASSERT_EQ(w.monster->CurrentState(), FaceMonsterState::CHASE_PLAYER);
    EXPECT_LT(engine::Vector3::Distance(w.Marker(), w.player->transform().position()), 0.05f)
        << "running at the player";
    // The footsteps are set louder and less spatial for the chase, 1.0 and 0.9. They must return
    // to 0.8 and 1.0 when it is given up, which is checked below.
    EXPECT_FLOAT_EQ(w.monster->_lefttGiantFootstepSfxPlayer->volume(), 1.0f);
    EXPECT_FLOAT_EQ(w.monster->_lefttGiantFootstepSfxPlayer->spatialBlend(), 0.9f);

    w.safeCloset->isPlayerInside = true;
    // A quarter of a second is enough for the chase to notice the hiding and send its marker to
    // the closet's front spot.
    w.RunFor(0.25);
    EXPECT_EQ(w.Marker(), w.safeCloset->InFrontOfClosetTR()->position());
    w.safeCloset->isPlayerInside = false;  // leaving changes nothing now
    bool paused = false;
    // Waits up to 20 s for the monster to walk there, and stops on the first frame of the pause so
    // the times below count from its start.
    for (int i = 0; i < 1000 && !paused; ++i) {
        w.Frames(1);
        paused = w.monster->IsLosePauseUnderWay();
    }
    ASSERT_TRUE(paused) << "the monster gave up in front of the closet";
    EXPECT_EQ(w.monster->CurrentState(), FaceMonsterState::NONE);
    EXPECT_TRUE(w.run->CurrentlyAdsAreAllowed());
    EXPECT_FLOAT_EQ(w.monster->_lefttGiantFootstepSfxPlayer->volume(), 0.8f);
    EXPECT_FLOAT_EQ(w.monster->_lefttGiantFootstepSfxPlayer->spatialBlend(), 1.0f);
    // The pause lasts between 2.5 and 7.5 s. At 2.4 s it cannot be over; 5.2 s later, at 7.6 s, it
    // must be.
    w.RunFor(2.4);
    EXPECT_EQ(w.monster->CurrentState(), FaceMonsterState::NONE) << "at least 2.5 s of pause";
    w.RunFor(5.2);
    EXPECT_EQ(w.monster->CurrentState(), FaceMonsterState::PATROLING) << "at most 7.5 s";
}

TEST(FaceMonsterTest, TheCatchTimelineRunsFourSecondsOfGameTime) {
    for (bool pausedOnTheWay : {false, true}) {
        SCOPED_TRACE(pausedOnTheWay);
        MonsterWorld w;
        w.monster->ControlFaceMonsterState(FaceMonsterState::PATROLING);
        w.Frames(1);
        w.Contact();
        EXPECT_TRUE(w.player->PlayerMovesBlocked());
        EXPECT_TRUE(w.player->PlayerRotationBlocked());
        EXPECT_EQ(w.monster->CurrentState(), FaceMonsterState::NONE);
        EXPECT_FLOAT_EQ(w.monster->_headAimIkConstraint->weight(), 1.0f);
        if (pausedOnTheWay) {
            // With the time scale at 0, 50 frames pass but no game time does. The same checks must
            // then hold as without the stop.
            w.app.SetTimeScale(0.0f);
            w.Frames(50);
            w.app.SetTimeScale(1.0f);
        }
        // The feedback is due 1 s after the catch: not yet played at 0.98 s, played once at 1.02
        // s.
        w.RunFor(0.98);
        EXPECT_EQ(w.Played(w.monster->_playerCatchedFeedback), 0);
        w.RunFor(0.04);
        EXPECT_EQ(w.Played(w.monster->_playerCatchedFeedback), 1);
        // A copy of the position, so the camera's later movement can be measured against it.
        const engine::Vector3 camera = w.player->FppCameraTR()->position();
        w.RunFor(1.5);
        EXPECT_NE(w.player->FppCameraTR()->position(), camera) << "the camera closes in on the face";
        // Brings the total to 3.96 s, just before the death is counted; the next 0.06 s pass the 4
        // s mark.
        w.RunFor(1.44);
        EXPECT_EQ(w.Deaths(), 0);
        w.RunFor(0.06);
        EXPECT_EQ(w.Deaths(), 1);
    }
}

TEST(FaceMonsterTest, OneCatchWhateverRacesIt) {
    const struct {
        const char* name;
        void (*before)(MonsterWorld&);
    } cases[] = {
        {"contact 0.2 s after a sighting",
         [](MonsterWorld& w) {
             w.monster->OnTriggerEnter(w.PlayerCollider());
             // The turn after the sighting is not over, so the chase is still waiting to start
             // when the contact comes.
             w.RunFor(0.2);
         }},
        {"contact during a lose pause",
         [](MonsterWorld& w) {
             w.monster->OnTriggerEnter(w.PlayerCollider());
             w.RunFor(0.6);
             w.safeCloset->isPlayerInside = true;
             // Runs until the chase has been given up, 20 s at most, so the contact falls into the
             // pause with the next patrol still waiting to start.
             for (int i = 0; i < 1000 && !w.monster->IsLosePauseUnderWay(); ++i) w.Frames(1);
             w.safeCloset->isPlayerInside = false;
         }},
        {"two contacts", [](MonsterWorld& w) { w.Contact(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MonsterWorld w;
        w.monster->ControlFaceMonsterState(FaceMonsterState::PATROLING);
        w.Frames(1);
        c.before(w);
        // Follows whatever the case has set going. The last case has already made a contact, so
        // these two are its second and third.
        w.Contact();
        w.Contact();
        // Longer than the 4 s catch followed by the longest pause of 7.5 s, so a second death or a
        // leftover chase or patrol would have shown itself.
        w.RunFor(12.0);
        EXPECT_EQ(w.Deaths(), 1);
        EXPECT_EQ(w.monster->CurrentState(), FaceMonsterState::NONE) << "no chase or patrol after a catch";
        EXPECT_TRUE(w.run->CurrentlyAdsAreAllowed());
    }
}

TEST(FaceMonsterTest, GiantStepsSoundAndShakeOnlyWhileTheEffectIsOn) {
    MonsterWorld w;
    // The argument picks the foot: true is the right one, false the left. One right step and two
    // left ones give different counts, so swapped feet would be noticed.
    w.monster->OnFaceMonsterGiantFootStep(true);
    w.monster->OnFaceMonsterGiantFootStep(false);
    w.monster->OnFaceMonsterGiantFootStep(false);
    EXPECT_EQ(w.Played(w.monster->_rightFootstepFeedback), 1);
    EXPECT_EQ(w.Played(w.monster->_lefttFootstepFeedback), 2);
    EXPECT_TRUE(w.monster->_rightGiantFootstepSfxPlayer->isPlaying());
    // With the effect off a step is ignored, and the right foot's count stays at 1.
    w.monster->_foostepsEffectIsOn = false;
    w.monster->OnFaceMonsterGiantFootStep(true);
    EXPECT_EQ(w.Played(w.monster->_rightFootstepFeedback), 1);
}

}  // namespace
}  // namespace wendrimar
