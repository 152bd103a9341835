// One interface frame (update, post-update, late update) to a thousand started elements
// that asked for all three: the per-element cost of the launcher's forwarding.
#include <benchmark/benchmark.h>

#include "Runtime/Engine/GUI/GUIBehaviour.h"
#include "Runtime/Engine/Launcher/GUILauncher.h"
#include "Vantor/Core/SceneManager.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Frame/Player.h"

namespace {

class Element : public Quorvik::Engine::GUIBehaviour {
public:
    int ticks = 0;

protected:
    Event OnLifecycleAwake() override {
        return GUIBehaviour::OnLifecycleAwake() | Event::Update | Event::PostUpdate | Event::LateUpdate;
    }
    void OnEventUpdate(float, float) override { ++ticks; }
    void OnEventPostUpdate(float, float) override { ++ticks; }
    void OnEventLateUpdate(float, float) override { ++ticks; }
};

void BM_GuiFrame(benchmark::State& state) {
    using Quorvik::Engine::GUILauncher;
    Vantor::Player::Reset();
    Vantor::SceneManager::SetActiveScene(Vantor::SceneManager::CreateScene("UI"));
    auto* root = Vantor::SceneObject::Create<Vantor::RectTransform>("Root");
    for (int64_t i = 0; i < state.range(0); ++i)
        Vantor::SceneObject::Create<Vantor::RectTransform>("Element", root->transform())->AddComponent<Element>();
    for (auto _ : state) {
        GUILauncher::OnUpdate().Raise(0.016f, 0.016f);
        GUILauncher::OnPostUpdate().Raise(0.016f, 0.016f);
        GUILauncher::OnLateUpdate().Raise(0.016f, 0.016f);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    Vantor::Player::Reset();
}
BENCHMARK(BM_GuiFrame)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
