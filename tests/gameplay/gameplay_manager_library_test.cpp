// The run manager's side of the big library: the scatter, the mood music and the tour.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "content/face_monster_template.h"
#include "content/player_template.h"
#include "content/run_manager_template.h"
#include "engine/audio/audio_source.h"
#include "engine/objects/application.h"
#include "engine/objects/game_object.h"
#include "engine/objects/scene_manager.h"
#include "engine/objects/transform.h"
#include "setpieces/big_library_set_pieces.h"
#include "gameplay/gameplay_manager.h"
#include "gameplay/player_move_controller.h"
#include "monsters/face_monster_ai_controller.h"
#include "shared/mobile_rig_btns_refs.h"
#include "support/frames.h"

namespace wendrimar {
namespace {

// 50 frames a second. The tour's checks lie 0.04 s apart, which is two frames.
constexpr double kFrame = 0.02;

// A run with just the parts the library uses. The plain pointers are filled when the scene is
// built and belong to the application, so they are valid no longer than this object.
struct LibraryRun {
    engine::Application app;
    GameplayManager* run = nullptr;
    PlayerMoveController* player = nullptr;
    engine::AudioSource* mood = nullptr;

    LibraryRun() {
        // The scene builder keeps a pointer to this object, so a LibraryRun must stay where it was
        // made; a copy would share the pointers of the first one.
        app.scenes().Register("Run", [this](engine::Application& a) {
            player = BuildPlayer(a, nullptr).GetComponent<PlayerMoveController>();
            a.CreateGameObject("Rig").AddComponent<MobileRigBtnsRefs>();
            engine::GameObject& managerObj = a.CreateGameObject("Run");
            run = &managerObj.AddComponent<GameplayManager>();
            // The library part has to be attached before its fields can be set below.
            RunManagerTemplate::AttachConcerns(*run);
            run->_playerMoveController = engine::Ref<PlayerMoveController>(player);
            mood = &a.CreateGameObject("Mood").AddComponent<engine::AudioSource>();
            // Keeps the source silent at loading, so any mood sound comes from the manager.
            mood->SetPlayOnAwake(false);
            run->library.As<BigLibrarySetPieces>()->_libraryBgMusicSfxPlayer = engine::Ref<engine::AudioSource>(mood);
            run->library.As<BigLibrarySetPieces>()->_faceMonsterAiController =
                engine::Ref<FaceMonsterAIController>(BuildFaceMonster(a, nullptr, {0, 0, 0}));
        });
        app.scenes().LoadScene("Run");
        // The load is carried out by running frames; until then the pointers are null.
        Frames(2);
    }
    void Frames(int n) {
        wendrimar::testing::RunFrames(app, n, kFrame);
    }
    void RunFor(double seconds) {
        wendrimar::testing::RunForGameTime(app, seconds, kFrame);
    }
    // Spots stand at x = 1, 2, 3 and so on, while the cubes start at -1, where no spot is, so a
    // cube that was not moved can be recognised. The lists grow with each call, so call it once
    // per world, and the draw comes last because it needs both lists filled.
    void Scatter(int cubes, int spots) {
        for (int i = 0; i < spots; ++i) {
            engine::GameObject& spot = app.CreateGameObject("Spot " + std::to_string(i));
            spot.transform().SetPosition({static_cast<float>(i + 1), 0, 0});
            run->library.As<BigLibrarySetPieces>()->_randomKeyCubesPositionsTRs.emplace_back(spot.transform());
        }
        for (int i = 0; i < cubes; ++i) {
            engine::GameObject& cube = app.CreateGameObject("Cube " + std::to_string(i));
            cube.transform().SetPosition({-1, 0, 0});
            run->library.As<BigLibrarySetPieces>()->_cubePrefabsToRandomize.emplace_back(cube);
        }
        run->RandomizeKeyCubesInBigLibrary();
    }
    // Gives the positions in the order of the cube list, so an index names the same cube as in
    // Scatter.
    std::vector<float> CubeXs() const {
        std::vector<float> xs;
        for (const auto& cube : run->library.As<BigLibrarySetPieces>()->_cubePrefabsToRandomize) xs.push_back(cube->transform().position().x);
        return xs;
    }
};

TEST(GameplayManagerLibraryTest, EightCubesOnEightSpotsTakeEverySpotOnce) {
    LibraryRun w;
    w.Scatter(8, 8);
    std::vector<float> xs = w.CubeXs();
    // Eight cubes giving eight different values leave no room for a shared spot.
    EXPECT_EQ(std::set<float>(xs.begin(), xs.end()), (std::set<float>{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST(GameplayManagerLibraryTest, WithFewerSpotsThanCubesTheCubesBeyondThemStayPut) {
    LibraryRun w;
    w.Scatter(5, 3);  // must return: no endless draw
    std::vector<float> xs = w.CubeXs();
    // The first three cubes share out the three spots in some order; the fourth and fifth keep
    // their start at -1.
    EXPECT_EQ(std::set<float>(xs.begin(), xs.begin() + 3), (std::set<float>{1, 2, 3}));
    EXPECT_EQ(xs[3], -1.0f);
    EXPECT_EQ(xs[4], -1.0f);
}

TEST(GameplayManagerLibraryTest, TwoMoodClipsAlternateAndOneRoutineRunsHoweverOftenItIsStarted) {
    LibraryRun w;
    w.run->library.As<BigLibrarySetPieces>()->_moodSfxClips = {engine::AudioClip("Mood A", 0.3f), engine::AudioClip("Mood B", 0.3f)};
    w.run->ControlLibraryBgMusicSfx(true);
    w.run->ControlLibraryBgMusicSfx(true);
    w.RunFor(2.0);
    std::vector<std::string> played;
    for (const auto& e : w.app.trace().EventsOfKind("sound"))
        if (e.text.find("Mood") != std::string::npos) played.push_back(e.text.find("Mood A") != std::string::npos ? "A" : "B");
    // Clips of 0.3 s could start about seven times in 2 s; asking for five leaves room for gaps
    // between them and still gives enough neighbours to compare.
    ASSERT_GE(played.size(), 5u);
    // A second routine running alongside could start the same clip twice in a row, so this also
    // checks that the repeated start was ignored.
    for (std::size_t i = 1; i < played.size(); ++i) EXPECT_NE(played[i], played[i - 1]) << i;
    w.run->ControlLibraryBgMusicSfx(false);
    const std::size_t stopped = played.size();
    w.RunFor(2.0);
    std::size_t after = 0;
    // Adds 1 for each mood sound since the beginning, so an equal total means nothing started
    // after the stop.
    for (const auto& e : w.app.trace().EventsOfKind("sound")) after += e.text.find("Mood") != std::string::npos;
    EXPECT_EQ(after, stopped) << "stopped: no new clip";
}

TEST(GameplayManagerLibraryTest, WithoutClipsTheMoodMusicPlaysNothing) {
    LibraryRun w;
    w.run->ControlLibraryBgMusicSfx(true);
    w.RunFor(0.5);
    EXPECT_FALSE(w.mood->isPlaying());
}

TEST(GameplayManagerLibraryTest, TheTourFreesThePlayerAtTwentyOneSeconds) {
    LibraryRun w;
    // The block is set here by the test, so the release seen at the end is the work of the tour.
    w.run->StopPlayerMovementAndRotation();
    w.run->IntroduceFaceMonster();
    FaceMonsterAIController* monster = w.run->library.As<BigLibrarySetPieces>()->_faceMonsterAiController.Get();
    // The steps add up to 10.48, 10.52, 13.52, 20.96 and 21.00 s. The first two enclose the
    // monster's appearance at 10.5 s, and the last two enclose the player's release.
    w.RunFor(10.48);
    EXPECT_FALSE(monster->gameObject().activeSelf());
    w.RunFor(0.04);
    EXPECT_TRUE(monster->gameObject().activeSelf());
    w.RunFor(3.0);
    EXPECT_EQ(monster->CurrentState(), FaceMonsterState::PATROLING);
    w.RunFor(7.44);
    EXPECT_TRUE(w.player->PlayerMovesBlocked());
    w.RunFor(0.04);
    EXPECT_FALSE(w.player->PlayerMovesBlocked());
    EXPECT_FALSE(w.player->PlayerRotationBlocked());
}

}  // namespace
}  // namespace wendrimar
