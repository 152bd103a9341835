// One interface frame of an idle canvas mesh over 20 mesh renderers: one observer check, no
// rebuild. Against a reference of reading the 20 renderers' world matrices.
// Target: under 5 microseconds a frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "Runtime/Engine/GUI/GUIMesh.h"
#include "Runtime/Engine/Launcher/GUILauncher.h"
#include "Vantor/Core/SceneManager.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Frame/Loop/Player.h"
#include "Vantor/Render/MeshFilter.h"
#include "Vantor/UI/CanvasRenderer.h"

namespace {

// Builds one interface object with 20 child renderers, lets it bake its mesh, then times raising
// the launcher's update event with nothing changed. The build count is read before the loop and
// compared afterwards, so a rebuild ends in an error instead of hiding in the average. The
// reference then reads the matrices of the same child transforms. The player is reset on entry and
// on both exits, so no scene objects carry over.
constexpr double TargetMicroseconds = 5.0;
constexpr int Renderers = 20;

void BM_CanvasMeshIdle(benchmark::State& state) {
    using namespace Quorvik::Engine;
    Vantor::Player::Reset();
    Vantor::SceneManager::SetActiveScene(Vantor::SceneManager::CreateScene("UI"));
    auto* object = Vantor::SceneObject::Create<Vantor::RectTransform>("Model");
    // Kept inactive until all parts and the mesh element are attached, so activation finds the
    // complete model.
    object->SetActive(false);
    object->AddComponent<Vantor::CanvasRenderer>();
    auto mesh = std::make_shared<Vantor::Mesh>("Triangle");
    mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    mesh->SetTriangles({0, 1, 2});
    const auto a = std::make_shared<Vantor::Material>("A", nullptr);
    const auto b = std::make_shared<Vantor::Material>("B", nullptr);
    std::vector<Vantor::Transform*> parts;
    for (int i = 0; i < Renderers; ++i) {
        auto* part = Vantor::SceneObject::Create("Part" + std::to_string(i), object->transform());
        part->transform()->SetLocalPosition({static_cast<float>(i), 0, 0});
        part->AddComponent<Vantor::MeshFilter>()->SetSharedMesh(mesh);
        // Parts 0, 3, ... 18 take material A, which makes 7, and the other 13 take B. Two
        // materials are why the check below expects two submeshes.
        part->AddComponent<Vantor::MeshRenderer>()->SetSharedMaterial(i % 3 == 0 ? a : b);
        parts.push_back(part->transform());
    }
    auto* element = object->AddComponent<GUIMesh>();
    object->SetActive(true);
    Vantor::Player::Step(2);
    // These frames run before the build count is read, so the first build is not mistaken for an
    // idle rebuild.
    for (int i = 0; i < 3; ++i) GUILauncher::OnUpdate().Raise(0.016f, 0.016f);
    const int32_t builds = element->MeshBuilds();
    // Without a finished mesh the loop would time an element with nothing to watch and report a
    // figure that means nothing.
    if (builds == 0 || element->CanvasMesh()->subMeshCount() != 2) {
        state.SkipWithError("the model was not built");
        Vantor::Player::Reset();
        return;
    }
    const auto begin = std::chrono::steady_clock::now();
    for (auto _ : state) GUILauncher::OnUpdate().Raise(0.016f, 0.016f);
    const double elapsed = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - begin).count();
    const double frame = elapsed / static_cast<double>(state.iterations());
    if (element->MeshBuilds() != builds) state.SkipWithError("an idle model was rebuilt");
    // The reference: the 20 world matrices read once each.
    constexpr int Rounds = 20000;
    const auto from = std::chrono::steady_clock::now();
    for (int round = 0; round < Rounds; ++round)
        for (Vantor::Transform* part : parts) {
            const Vantor::Matrix4x4 matrix = part->localToWorldMatrix();
            benchmark::DoNotOptimize(matrix);
        }
    // Dividing by the rounds, not by the 400,000 single reads, gives the cost of one pass over all
    // 20 parts, which compares directly with one frame.
    const double reference =
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - from).count() / Rounds;
    state.counters["frame_us"] = frame;
    state.counters["target_us"] = TargetMicroseconds;
    state.counters["reference_us"] = reference;
    state.counters["ratio_to_reference"] = frame / reference;
    Vantor::Player::Reset();
}
BENCHMARK(BM_CanvasMeshIdle)->Unit(benchmark::kMicrosecond);

}  // namespace
