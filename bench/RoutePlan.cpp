// The route plan of a tapped car: every tap, every hint candidate and the siren plan one.
// Target: a RightLeft plan across a 20 x 60 board under 10 microseconds. Prints the time per
// plan and its ratio to the target at the end.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "Assets/Scripts/Board/Settings/BuilderSettings.h"
#include "Assets/Scripts/Board/ElementVehiclePass.h"
#include "Assets/Scripts/Board/Level.h"

using Quorvik::Engine::Direction2D;
using Vantor::Vector2Int;

namespace {

constexpr double TargetMicroseconds = 10.0;
double planSeconds = 0.0;

void BM_PassRoadRightLeft(benchmark::State& state) {
    constexpr int32_t w = 20, h = 60;
    Level level;
    level.runtimeTiles = BuilderSettings::LevelGrid(Level::Plane(), {w, h}, {0, 1 - h});
    // Up is -y on the board plane: row r from the top is y = -(h - 1 - r). A road up column 3
    // from the bottom to row 30, across row 30, and up column 15 to the top edge.
    for (int32_t r = 0; r < h; ++r) {
        for (int32_t x = 0; x < w; ++x) {
            const bool road = (x == 3 && r >= 30) || (r == 30 && x >= 3 && x <= 15) || (x == 15 && r <= 30);
            const Vector2Int xy{x, -(h - 1 - r)};
            level.runtimeTiles.Set(xy, LevelTile(road ? EnvironmentType::Road : EnvironmentType::Grass, xy,
                                                 ShapeType::None, {}, nullptr, std::nullopt));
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
        escaped = ElementVehiclePass::PassRoad(level, ElementType::Vehicle, false, points, collisions, start,
                                               Direction2D::Up, GoalType::RightLeft, other);
        benchmark::DoNotOptimize(points.data());
    }
    if (!escaped || points.size() < 60) state.SkipWithError("the route did not cross the board");
    state.counters["cells"] = static_cast<double>(points.size());
    state.counters["target_us"] = TargetMicroseconds;
}
BENCHMARK(BM_PassRoadRightLeft)->Unit(benchmark::kMicrosecond);

// Keeps the time per plan of the last run so that the ratio can be printed: a plain run, or the
// mean of repetitions (the only run reported with --benchmark_report_aggregates_only).
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            const bool timed = run.run_type == Run::RT_Iteration ||
                               (run.run_type == Run::RT_Aggregate && run.aggregate_name == "mean");
            if (run.iterations > 0 && timed && !run.error_occurred) {
                planSeconds = run.real_accumulated_time / static_cast<double>(run.iterations);
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double us = planSeconds * 1e6;
    std::printf("route plan RightLeft 20x60: %.2f us (target %.0f us, ratio %.2f)\n", us, TargetMicroseconds,
                us / TargetMicroseconds);
    benchmark::Shutdown();
    return 0;
}
