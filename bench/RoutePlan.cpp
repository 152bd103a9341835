// The route plan of a tapped car: every tap, every hint candidate and the siren plan one.
// Target: a RightLeft plan across a 20 x 60 board under 10 microseconds.
#include <benchmark/benchmark.h>

#include "Assets/Scripts/Board/BuilderSettings.h"
#include "Assets/Scripts/Board/ElementVehiclePass.h"

using Quorvik::Engine::Direction2D;
using Vantor::Vector2Int;

static void BM_PassRoadRightLeft(benchmark::State& state) {
    constexpr int32_t w = 20, h = 60;
    auto grid = BuilderSettings::LevelGrid(Quorvik::Engine::Plane2D::QuadrantIV::CellY(), {w, h}, {0, 1 - h});
    // Up is -y on the board plane: row r from the top is y = -(h - 1 - r). A road up column 3
    // from the bottom to row 30, across row 30, and up column 15 to the top edge.
    for (int32_t r = 0; r < h; ++r) {
        for (int32_t x = 0; x < w; ++x) {
            const bool road = (x == 3 && r >= 30) || (r == 30 && x >= 3 && x <= 15) || (x == 15 && r <= 30);
            const Vector2Int xy{x, -(h - 1 - r)};
            grid.Set(xy, LevelTile(road ? EnvironmentType::Road : EnvironmentType::Grass, xy, ShapeType::None, {},
                                   nullptr, std::nullopt));
        }
    }
    const Vector2Int start{3, 0};
    ElementVehiclePass::Cells points, collisions;
    points.reserve(256);
    collisions.reserve(16);
    bool escaped = false;
    for (auto _ : state) {
        points.clear();
        collisions.clear();
        points.push_back(start);
        ElementType other{};
        escaped = ElementVehiclePass::PassRoad(grid, ElementType::Vehicle, false, points, collisions, start,
                                               Direction2D::Up, GoalType::RightLeft, other);
        benchmark::DoNotOptimize(points.data());
    }
    if (!escaped || points.size() < 60) state.SkipWithError("the route did not cross the board");
    state.counters["cells"] = static_cast<double>(points.size());
    state.counters["target_us"] = 10.0;
}
BENCHMARK(BM_PassRoadRightLeft)->Unit(benchmark::kMicrosecond);
