// A level's board from its code: decode, the builder document, the section's elements, every
// element created and loaded from a warm pool, attached and started.
// Target: a 10 x 16 code with 30 elements under 1 millisecond.
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/BoardScene.h"
#include "bench/Reference.h"

static void BM_LevelBuild(benchmark::State& state) {
    BoardBench::Scene scene;
    std::string code;
    if (!BuilderSettings::TryEnvelope(BoardBench::Board(10, 16, 30), code)) {
        state.SkipWithError("the code was not written");
        return;
    }
    // Warm: one build and teardown fills the pool.
    if (!scene.Build(code)) {
        state.SkipWithError("the code did not read");
        return;
    }
    scene.Teardown();
    size_t elements = 0;
    double spent = 0.0;
    for (auto _ : state) {
        const auto from = std::chrono::steady_clock::now();
        scene.Build(code);
        spent += std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - from).count();
        elements = scene.level->RuntimeElements().size();
        state.PauseTiming();
        scene.Teardown();
        state.ResumeTiming();
    }
    if (elements != 30) state.SkipWithError("the board did not hold 30 elements");
    state.counters["elements"] = static_cast<double>(elements);
    BoardBench::Report(state, spent, "build_us", 1000.0);
    if (state.iterations() > 0)
        state.counters["reference_ms"] =
            BenchReference::Note("level build", spent / static_cast<double>(state.iterations()), "us");
}
BENCHMARK(BM_LevelBuild)->Unit(benchmark::kMicrosecond);
