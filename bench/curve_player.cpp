// Curve players: every tween of the interface advances one each frame, sampling its curve and
// looking up its receiver on the target, so the cost per player bounds a busy screen's frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "Runtime/Engine/Curves/Render/ColorCurve.h"
#include "Runtime/Engine/Curves/CurveCore.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Core/Transform.h"
#include "Vantor/Frame/Loop/Player.h"
#include "Vantor/UI/Graphic.h"

namespace {

void BM_CurvePlayers(benchmark::State& state) {
    Vantor::Player::Reset();
    auto curve = std::make_shared<Quorvik::Engine::ColorCurve>();
    curve->type = Quorvik::Engine::UniversalCurve::Type::OneTimeAndOneCurve;
    curve->forwardTime = 1.0e9f;  // never completes during the run
    std::vector<std::shared_ptr<Quorvik::Engine::CurveCore>> players;
    for (int64_t i = 0; i < state.range(0); ++i) {
        auto* object = Vantor::SceneObject::Create("Button");
        object->AddComponent<Vantor::Graphic>();
        players.push_back(curve->NewCoreForward(object->transform(), nullptr));
    }
    for (auto _ : state)
        for (auto& player : players) player->Append(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * state.range(0));
    players.clear();
    Vantor::Player::Reset();
}
BENCHMARK(BM_CurvePlayers)->Arg(100)->Arg(1000);

}  // namespace
