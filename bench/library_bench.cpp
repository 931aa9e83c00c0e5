// Room 51's frame while the face monster patrols the big library, beside the hotel frame with the
// player alone, both from the checkpoint of room 50 (the library streamed in next door). The
// repetitions report the median nanoseconds per frame.
#include <benchmark/benchmark.h>

#include <string>

#include "content/checkpoint_start.h"
#include "content/scene_catalog.h"
#include "engine/objects/application.h"
#include "engine/objects/game_object.h"
#include "engine/objects/scene_manager.h"
#include "setpieces/big_library_set_pieces.h"
#include "gameplay/gameplay_manager.h"
#include "monsters/face_monster_ai_controller.h"
#include "ui/r51_refs_setter.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

void LoadAtTheLibrary(engine::Application& app) {
    std::string error;
    wendrimar::CheckpointStart::Write(app, 50, error);
    wendrimar::SceneCatalog::RegisterAll(app);
    app.scenes().LoadScene(wendrimar::kGameplaySceneName);
    for (int i = 0; i < 5; ++i) app.RunFrame(kFrame);
}

void Frames(benchmark::State& state, engine::Application& app) {
    for (int i = 0; i < 60; ++i) app.RunFrame(kFrame);  // settle
    for (auto _ : state) app.RunFrame(kFrame);
}

void BM_HotelFramePlayerAlone(benchmark::State& state) {
    engine::Application app;
    app.trace().SetKeepEvents(false);
    LoadAtTheLibrary(app);
    Frames(state, app);
}

void BM_LibraryFrameMonsterPatrolling(benchmark::State& state) {
    engine::Application app;
    app.trace().SetKeepEvents(false);
    LoadAtTheLibrary(app);
    wendrimar::GameplayManager* run = wendrimar::GameplayManager::Instance(app);
    // The library hands its objects to the run manager when its challenge starts; do it now.
    if (auto* setter = app.FindObjectOfType<wendrimar::R51RefsSetter>(true))
        setter->SetGameplayManagerRefsForR51();
    wendrimar::FaceMonsterAIController* monster = run ? run->library.As<wendrimar::BigLibrarySetPieces>()->_faceMonsterAiController.Get() : nullptr;
    if (monster == nullptr) {
        state.SkipWithError("no face monster in the hotel");
        return;
    }
    monster->gameObject().SetActive(true);
    monster->ControlFaceMonsterState(wendrimar::FaceMonsterState::PATROLING);
    Frames(state, app);
    if (monster->CurrentState() != wendrimar::FaceMonsterState::PATROLING)
        state.SkipWithError("the monster stopped patrolling");
}

}  // namespace

BENCHMARK(BM_HotelFramePlayerAlone)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LibraryFrameMonsterPatrolling)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);
