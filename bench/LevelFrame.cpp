// One frame of a running board: the level's update of a 60-element board that mixes every kind
// of element, and the drive routines of ten cars on their way out.
// Target: under 100 microseconds.
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/BoardScene.h"

namespace {

// Restarts the board and sends off the ten cars of the top row.
int32_t Drive(BoardBench::Scene& scene, const std::string& code) {
    scene.Teardown();
    scene.Build(code);
    int32_t driving = 0;
    for (const auto& entry : scene.level->RuntimeElements()) {
        auto* car = dynamic_cast<ElementVehicle*>(entry.get());
        if (car != nullptr && car->runtimeType == ElementType::Vehicle && car->builderLevelXY.y == 1 &&
            car->ProcessTouch({}))
            ++driving;
    }
    Vantor::Player::Step(2);  // past the drive's first frame
    return driving;
}

}  // namespace

static void BM_LevelFrame(benchmark::State& state) {
    BoardBench::Scene scene;
    std::string code;
    if (!BuilderSettings::TryEnvelope(BoardBench::Mixed(11, 20, 60), code) || !scene.Build(code)) {
        state.SkipWithError("the board was not built");
        return;
    }
    int32_t driving = Drive(scene, code);
    int32_t frames = 0;
    double spent = 0.0;
    for (auto _ : state) {
        const auto from = std::chrono::steady_clock::now();
        Vantor::Player::Step(1);
        spent += std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - from).count();
        // Two seconds of driving keeps every car inside the board; then they set off again.
        if (++frames == 120) {
            state.PauseTiming();
            driving = Drive(scene, code);
            frames = 0;
            state.ResumeTiming();
        }
    }
    if (driving != 10 || scene.level->RuntimeElements().size() != 60) state.SkipWithError("not ten cars driving");
    if (scene.profile->GetPlayableState() != ProfileLevel::PlayableState::Playable) state.SkipWithError("the level ended");
    state.counters["driving"] = static_cast<double>(driving);
    BoardBench::Report(state, spent, "frame_us", 100.0);
}
BENCHMARK(BM_LevelFrame)->Unit(benchmark::kMicrosecond);
