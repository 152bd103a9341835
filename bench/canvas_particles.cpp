// One interface frame of a canvas particle effect baking 1,000 live particles over three particle
// systems into its canvas mesh, against a reference of writing the same 1,000 quads into plain
// reserved arrays, and the heap allocations a frame makes once the effect is enabled.
// Target: under 100 microseconds a frame, no allocation.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "Runtime/Engine/Effects/EffectParticleSystem.h"
#include "Runtime/Engine/GUI/GUICamera.h"
#include "Runtime/Engine/GUI/GUIEffectParticleSystem.h"
#include "Vantor/Core/SceneManager.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Frame/Loop/Player.h"
#include "Vantor/Render/Camera.h"
#include "Vantor/Render/ParticleSystemRenderer.h"
#include "Vantor/UI/Canvas.h"
#include "Vantor/UI/CanvasRenderer.h"
#include "bench/Reference.h"

namespace {

// Counts heap allocations by replacing the global operator new and times an effect that turns
// particles of three nested systems into one canvas mesh. The counter moves only while the switch
// is on, which is just around the measured loop, so setup and warm-up are left out. The particles
// are set by hand and the systems emit none of their own, which keeps the amount of work equal in
// each frame. The reference writes the same number of quads without any engine code.
std::atomic<bool> counting{false};
std::atomic<int64_t> allocations{0};

}  // namespace

// Replaces the operator for the whole program, the benchmark library included. The standard array
// form forwards here and is counted too. A size of zero becomes 1 because malloc(0) may return
// null, which would look like exhausted memory and throw.
void* operator new(std::size_t size) {
    if (counting.load(std::memory_order_relaxed)) allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* block = std::malloc(size == 0 ? 1 : size)) return block;
    throw std::bad_alloc();
}
// GCC cannot see that the replaced operator new above is malloc: the pairing is right.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
// Blocks come from malloc, so they must go back through free. The sized form below is needed as
// well, since the compiler may call either one.
void operator delete(void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

namespace {

constexpr double TargetMicroseconds = 100.0;
constexpr int Particles = 1000;

// A null parent places the object at the root of the scene.
Vantor::SceneObject* Rect(const char* name, Vantor::SceneObject* parent) {
    return Vantor::SceneObject::Create<Vantor::RectTransform>(name, parent != nullptr ? parent->transform() : nullptr);
}

// The reference: the same quads written into reserved arrays.
double ReferenceMicroseconds(int rounds) {
    std::vector<Vantor::Vector3> vertices;
    std::vector<int32_t> indices;
    // Room for 4,000 vertices and 6,000 indices. clear keeps the capacity, so no round pays for
    // growth.
    vertices.reserve(Particles * 4);
    indices.reserve(Particles * 6);
    const auto begin = std::chrono::steady_clock::now();
    for (int round = 0; round < rounds; ++round) {
        vertices.clear();
        indices.clear();
        for (int i = 0; i < Particles; ++i) {
            // The centre depends on the round, so the values written differ from one round to the
            // next.
            const Vantor::Vector3 centre(static_cast<float>(i), static_cast<float>(round), 0.0f);
            for (const Vantor::Vector3 corner : {Vantor::Vector3(-0.5f, -0.5f, 0), Vantor::Vector3(-0.5f, 0.5f, 0),
                                                 Vantor::Vector3(0.5f, 0.5f, 0), Vantor::Vector3(0.5f, -0.5f, 0)})
                vertices.push_back(centre + corner);
            // Two triangles share corners 0 and 2 of the quad. Quad 2 starts at vertex 8 and gives
            // 8, 9, 10, 10, 11, 8.
            for (int32_t index : {0, 1, 2, 2, 3, 0}) indices.push_back(i * 4 + index);
        }
        benchmark::DoNotOptimize(vertices.data());
        benchmark::DoNotOptimize(indices.data());
    }
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - begin).count() / rounds;
}

void BM_CanvasParticles(benchmark::State& state) {
    using namespace Quorvik::Engine;
    Vantor::Player::Reset();
    Vantor::SceneManager::SetActiveScene(Vantor::SceneManager::CreateScene("UI"));
    Vantor::SceneObject::Create("UICamera")->AddComponent<Vantor::Camera>()->sceneObject()->AddComponent<GUICamera>();
    auto* canvas = Rect("Canvas", nullptr);
    canvas->AddComponent<Vantor::Canvas>();
    auto* object = Rect("Effect", canvas);
    object->SetActive(false);
    auto* renderer = object->AddComponent<Vantor::CanvasRenderer>();
    auto* parent = object;
    std::vector<Vantor::ParticleSystem*> systems;
    for (const char* name : {"A", "B", "C"}) {
        // Each system hangs below the previous one, so the chain is Effect, A, B, C and not three
        // siblings.
        auto* at = Rect(name, parent);
        auto* system = at->AddComponent<Vantor::ParticleSystem>();
        // No start on awake and a zero rate: the only live particles are those set below, so the
        // vertex count can be checked exactly.
        system->main().playOnAwake = false;
        system->emission().rateOverTime.constant = 0.0f;
        at->AddComponent<Vantor::ParticleSystemRenderer>()->SetSharedMaterial(std::make_shared<Vantor::Material>(name, nullptr));
        systems.push_back(system);
        parent = at;
    }
    auto* wrapped = systems.front()->sceneObject()->AddComponent<EffectParticleSystem>();
    wrapped->onAwake = IEffectSystemBehaviour::Behaviour::None;
    wrapped->OnEditorSerialize();
    auto* effect = object->AddComponent<GUIEffectParticleSystem>();
    object->SetActive(true);
    Vantor::Player::Step(2);
    // 1,000 particles that outlive the run.
    std::vector<Vantor::Particle> live;
    // Lays the particles out 40 to a row, so i = 85 lands at (5, 2) and 1,000 fill 25 rows.
    for (int i = 0; i < Particles; ++i)
        live.push_back(Vantor::Particle{{static_cast<float>(i % 40), static_cast<float>(i / 40), 0}, {}, 1e9f, 1e9f});
    // The shares must add up to Particles. The slices start at 0, 334 and 667; each span runs to
    // the end of the list and the share limits how many are taken.
    const int share[] = {334, 333, 333};
    int from = 0;
    for (int k = 0; k < 3; ++k) {
        systems[static_cast<size_t>(k)]->SetParticles(std::span<const Vantor::Particle>(live).subspan(static_cast<size_t>(from)), share[k]);
        from += share[k];
    }
    // Warm-up: the traded buffers reach their size.
    // The element's own frame, as the launcher forwards it.
    const auto frame = [effect] { effect->GUILauncher_OnUpdate(0.016f, 0.016f); };
    for (int i = 0; i < 4; ++i) frame();
    // Four corners per particle make 4,000 vertices, and each system brought its own material,
    // hence three. Anything else means part of the effect was not baked and the time would be too
    // low.
    if (renderer->GetMesh() == nullptr || renderer->GetMesh()->vertexCount() != Particles * 4 || renderer->materialCount() != 3) {
        state.SkipWithError("the effect did not bake its particles");
        Vantor::Player::Reset();
        return;
    }
    // Cleared and switched on only after the warm-up frames, whose buffer growth must not count.
    allocations = 0;
    counting = true;
    const auto begin = std::chrono::steady_clock::now();
    for (auto _ : state) frame();
    const double elapsed = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - begin).count();
    // Switched off before the counters are filled, because those map inserts allocate and would be
    // charged to the frames.
    counting = false;
    const double perFrame = elapsed / static_cast<double>(state.iterations());
    const double reference = ReferenceMicroseconds(200);
    state.counters["frame_us"] = perFrame;
    state.counters["target_us"] = TargetMicroseconds;
    state.counters["reference_us"] = reference;
    state.counters["ratio_to_reference"] = perFrame / reference;
    state.counters["reference_ms"] = BenchReference::Note("canvas particles frame", perFrame, "us");
    // An average over the run, so a rare allocation shows as a fraction: 3 in 1,000 frames give
    // 0.003.
    state.counters["allocations_per_frame"] =
        static_cast<double>(allocations.load()) / static_cast<double>(state.iterations());
    Vantor::Player::Reset();
}
BENCHMARK(BM_CanvasParticles)->Unit(benchmark::kMicrosecond);

}  // namespace
