// The cost of the frame itself, the baseline the game's own frame is measured against:
// nanoseconds per idle component and per waiting routine per frame.
#include <benchmark/benchmark.h>

#include "engine/objects/application.h"

namespace {

class Idle : public engine::Component {
public:
    void Update() override { benchmark::DoNotOptimize(this); }
};

class Waiter : public engine::Component {
public:
    void Start() override { StartCoroutine(Wait()); }
    engine::Routine Wait() {
        for (;;) co_await engine::WaitForSeconds(1000.0);
    }
};

template <class T>
void FrameWith(benchmark::State& state) {
    engine::Application app;
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) app.CreateGameObject("o").AddComponent<T>();
    app.RunFrame(1.0 / 60.0);
    for (auto _ : state) app.RunFrame(1.0 / 60.0);
    // Seconds per item per frame (printed with an SI prefix: "12n" is 12 ns).
    state.counters["per_item"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * count,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_FrameWithIdleComponents(benchmark::State& state) { FrameWith<Idle>(state); }
void BM_FrameWithWaitingRoutines(benchmark::State& state) { FrameWith<Waiter>(state); }

BENCHMARK(BM_FrameWithIdleComponents)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameWithWaitingRoutines)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
