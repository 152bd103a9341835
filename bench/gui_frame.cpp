// One interface frame (update, post-update, late update) to a thousand started elements that
// asked for all three: the per-element cost of the launcher's forwarding.
// Target: under 50 microseconds a frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "Runtime/Engine/GUI/GUIBehaviour.h"
#include "Runtime/Engine/Launcher/GUILauncher.h"
#include "Vantor/Core/SceneManager.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Frame/Loop/Player.h"
#include "bench/Reference.h"

namespace {

constexpr double TargetMicroseconds = 50.0;

class Element : public Quorvik::Engine::GUIBehaviour {
public:
    // All three handlers add to this one counter, so a complete interface frame raises it by 3.
    int ticks = 0;
    // Reads two flags of the base class, and both must hold. The benchmark asks this before it
    // starts the clock, because raising events to elements that never started would give a quick
    // but meaningless figure.
    bool Subscribed() const { return IsStart() && flagActive; }

protected:
    // Adds the three frame events to whatever the base class asks for. Dropping the base call's
    // result would lose the base's own events.
    Event OnLifecycleAwake() override {
        return GUIBehaviour::OnLifecycleAwake() | Event::Update | Event::PostUpdate | Event::LateUpdate;
    }
    void OnEventUpdate(float, float) override { ++ticks; }
    void OnEventPostUpdate(float, float) override { ++ticks; }
    void OnEventLateUpdate(float, float) override { ++ticks; }
};

void BM_GuiFrame(benchmark::State& state) {
    using Quorvik::Engine::GUILauncher;
    // The library may call this function several times while it settles the iteration count, so
    // each call resets the player and builds its own scene and elements.
    Vantor::Player::Reset();
    Vantor::SceneManager::SetActiveScene(Vantor::SceneManager::CreateScene("UI"));
    auto* root = Vantor::SceneObject::Create<Vantor::RectTransform>("Root");
    std::vector<Element*> elements;
    for (int64_t i = 0; i < state.range(0); ++i)
        elements.push_back(
            Vantor::SceneObject::Create<Vantor::RectTransform>("Element", root->transform())->AddComponent<Element>());
    // The starts run over the first frames.
    Vantor::Player::Step(2);
    for (const Element* element : elements) {
        if (!element->Subscribed()) {
            state.SkipWithError("an element did not start");
            Vantor::Player::Reset();
            return;
        }
    }
    // The clock is read once on either side of the loop, so its own cost is spread over the
    // iterations instead of being added to each frame.
    const auto begin = std::chrono::steady_clock::now();
    for (auto _ : state) {
        GUILauncher::OnUpdate().Raise(0.016f, 0.016f);
        GUILauncher::OnPostUpdate().Raise(0.016f, 0.016f);
        GUILauncher::OnLateUpdate().Raise(0.016f, 0.016f);
    }
    const double elapsed =
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - begin).count();
    const double frame = elapsed / static_cast<double>(state.iterations());
    // An element whose count is below 3 has not seen one whole frame. The first element stands for
    // the rest here.
    if (elements.front()->ticks < 3) state.SkipWithError("the frame events did not arrive");
    state.counters["frame_us"] = frame;
    state.counters["target_us"] = TargetMicroseconds;
    // Below 1 means the target is met: 40 microseconds a frame gives 0.8.
    state.counters["ratio_to_target"] = frame / TargetMicroseconds;
    state.counters["reference_ms"] = BenchReference::Note("interface frame", frame, "us");
    // An item is one element in one frame, not one event: 10 iterations over 1000 elements count
    // as 10,000 items.
    state.SetItemsProcessed(state.iterations() * state.range(0));
    Vantor::Player::Reset();
}
BENCHMARK(BM_GuiFrame)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
