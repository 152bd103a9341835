// The frame loop: every frame walks the behaviours of a board-sized scene and resumes the
// routines that move its vehicles, so its cost per object bounds the game's frame time.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "Vantor/Core/Behaviour.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Core/Transform.h"
#include "Vantor/Frame/Loop/Player.h"
#include "Vantor/Frame/Routine.h"
#include "bench/Reference.h"

namespace {

class Mover : public Vantor::Behaviour {
public:
    void Start() override { StartCoroutine(Drive()); }
    void Update() override { transform()->SetLocalPosition(transform()->localPosition() + Vantor::Vector3(0.01f, 0, 0)); }

private:
    Vantor::Routine Drive() {
        for (;;) co_await Vantor::NextFrame{};
    }
};

void BM_FrameLoop(benchmark::State& state) {
    Vantor::Player::Reset();
    auto* root = Vantor::SceneObject::Create("Board");
    for (int64_t i = 0; i < state.range(0); ++i) Vantor::SceneObject::Create("Car", root->transform())->AddComponent<Mover>();
    Vantor::Player::Step(1);
    for (auto _ : state) Vantor::Player::Step(1);
    state.SetItemsProcessed(state.iterations() * state.range(0));
    Vantor::Player::Reset();
}
BENCHMARK(BM_FrameLoop)->Arg(100)->Arg(1000);

// Leaving a scene: every behaviour of a large interface is unregistered in one step, so the cost
// per behaviour must not grow with how many there are.
void BM_SceneTeardown(benchmark::State& state) {
    Vantor::Player::Reset();
    double spent = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        auto* root = Vantor::SceneObject::Create("Interface");
        for (int64_t i = 0; i < state.range(0); ++i)
            Vantor::SceneObject::Create("Widget", root->transform())->AddComponent<Mover>();
        Vantor::Player::Step(1);
        state.ResumeTiming();
        const auto from = std::chrono::steady_clock::now();
        Vantor::Object::Destroy(root);
        Vantor::Player::Step(1);
        spent += std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - from).count();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    Vantor::Player::Reset();
    const double each = spent / static_cast<double>(state.iterations() * state.range(0));
    state.counters["ns_per_behaviour"] = each;
    state.counters["reference_ms"] =
        BenchReference::Note("scene teardown per behaviour of " + std::to_string(state.range(0)), each, "ns");
}
BENCHMARK(BM_SceneTeardown)->Arg(1000)->Arg(10000);

}  // namespace
