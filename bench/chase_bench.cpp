// One hotel frame while the eyes monster chases (its agent replans towards the walking player
// every frame), beside the same frame with the player alone. Run with repetitions to read the
// median of the nanoseconds per frame.
#include <benchmark/benchmark.h>

#include "content/scene_catalog.h"
#include "engine/objects/application.h"
#include "engine/objects/game_object.h"
#include "engine/objects/scene_manager.h"
#include "engine/objects/transform.h"
#include "engine/physics/collider.h"
#include "engine/widgets/input.h"
#include "setpieces/eyes_monster_chases.h"
#include "gameplay/gameplay_manager.h"
#include "monsters/eyes_monster_ai_controller.h"
#include "ui/r37_refs_setter.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

void LoadHotel(engine::Application& app) {
    wendrimar::SceneCatalog::RegisterAll(app);
    app.scenes().LoadScene(wendrimar::kGameplaySceneName);
    app.RunFrame(kFrame);
    app.RunFrame(kFrame);
}

void RunWalking(benchmark::State& state, bool chased) {
    engine::Application app;
    app.trace().SetKeepEvents(false);
    LoadHotel(app);
    auto* manager = wendrimar::GameplayManager::Instance(app);
    if (manager == nullptr) {
        state.SkipWithError("no run manager in the hotel");
        return;
    }
    if (chased) {
        // Room 37 hands its objects to the run manager when its chase starts; do it now.
        if (auto* setter = app.FindObjectOfType<wendrimar::R37RefsSetter>(true))
            setter->SetGameplayManagerRefsForR37();
        wendrimar::EyesMonsterAIController* monster = manager->chases.As<wendrimar::EyesMonsterChases>()->_eyesMonsterAiController.Get();
        if (monster == nullptr) {
            state.SkipWithError("no eyes monster in the hotel");
            return;
        }
        // Behind the player in room 1, chasing, with its body off so that it never catches him.
        engine::Vector3 at = manager->PlayerTR()->position();
        monster->gameObject().SetActive(true);
        monster->transform().SetPosition({at.x, 0.0f, at.z - 1.5f});
        monster->StartChasingPlayer();
        monster->_monsterCollider->SetEnabled(false);
    }
    app.input().SetAxis("Vertical", 1.0f);
    app.input().SetAxis("Mouse X", 0.5f);  // walking in circles keeps the marker moving
    for (int i = 0; i < 30; ++i) app.RunFrame(kFrame);
    for (auto _ : state) app.RunFrame(kFrame);
}

void BM_HotelFramePlayerAlone(benchmark::State& state) { RunWalking(state, false); }
void BM_HotelFrameEyesMonsterChasing(benchmark::State& state) { RunWalking(state, true); }

BENCHMARK(BM_HotelFramePlayerAlone)->Unit(benchmark::kNanosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_HotelFrameEyesMonsterChasing)
    ->Unit(benchmark::kNanosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
