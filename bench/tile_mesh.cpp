// The auto-tiled board ground: one rebuild of a 12 x 12 board with four pieces per cell, each
// matched against its neighbourhood and merged into one mesh. Target: under 300 microseconds;
// prints the time per rebuild (the median of the runs with --benchmark_repetitions) and its ratio
// to the target at the end.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "Runtime/Engine/Tiles/TileMesh.h"

namespace {

using namespace Quorvik::Engine;

constexpr double TargetMicroseconds = 300.0;

void BM_TileMesh(benchmark::State& state) {
    Grid2D<int> grid(Vantor::Vector2Int(12, 12), Vantor::Vector2Int(0, 0), Plane2D::QuadrantIV::CellY(), Field2D::None);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x) grid.Set({x, y}, (x * 7 + y * 3) % 5 != 0 ? 1 : 0);
    auto ground = std::make_shared<Vantor::Material>("Ground", nullptr);
    auto edge = std::make_shared<Vantor::Material>("Edge", nullptr);
    TileData data;
    data.material = ground;
    TileData::TileElement floor;
    floor.mask = TileMask(TileType::Xo0Yo0, TileType::None);
    TileData::TileElement right;
    right.mask = TileMask(TileType::Xo0Yo0, TileType::Xp1Yo0);
    right.overwrite = edge;
    TileData::TileElement top;
    top.mask = TileMask(TileType::Xo0Yo0, TileType::Xo0Yp1);
    top.overwrite = edge;
    TileData::TileElement far;
    far.mask = TileMask(TileType::Extra | TileType::Xo0Yo0, TileType::Xp2Yo0);
    far.border = Vantor::Vector4(10, 10, 10, 10);
    data.tiles = {floor, right, top, far};
    const TileUtils::Fill fill = [&grid](Vantor::Vector2Int at) {
        int element = 0;
        return grid.FieldPosition(at) && grid.TryElement(at, element) && element != 0;
    };
    const TileMesh::Tile tile = [&data](Vantor::Vector2Int) { return &data; };
    TileMesh builder;
    Vantor::Mesh mesh;
    mesh.MarkDynamic();
    std::vector<std::shared_ptr<Vantor::Material>> materials;
    for (auto _ : state) {
        builder.Mesh(&mesh, materials, grid, fill, tile);
        benchmark::DoNotOptimize(mesh.vertexCount());
    }
    state.counters["target_us"] = TargetMicroseconds;
}
BENCHMARK(BM_TileMesh)->Unit(benchmark::kMicrosecond);

// Keeps the time per iteration of each run of the rebuild; with repetitions the figure is their
// median, the machine being shared.
class TargetReporter : public benchmark::ConsoleReporter {
public:
    std::vector<double> seconds;

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.iterations > 0 && run.run_type == Run::RT_Iteration && run.run_name.function_name == "BM_TileMesh")
                seconds.push_back(run.real_accumulated_time / static_cast<double>(run.iterations));
        ConsoleReporter::ReportRuns(runs);
    }
    double Median() {
        if (seconds.empty()) return 0.0;
        std::sort(seconds.begin(), seconds.end());
        const size_t half = seconds.size() / 2;
        return seconds.size() % 2 != 0 ? seconds[half] : (seconds[half - 1] + seconds[half]) / 2.0;
    }
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    TargetReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (const double median = reporter.Median(); median > 0.0) {
        const double micro = median * 1e6;
        std::printf("TileMesh.Mesh 12 x 12, four pieces a cell: %.1f us (median of %zu runs), target %.0f us, "
                    "ratio to target %.2f (%s)\n",
                    micro, reporter.seconds.size(), TargetMicroseconds, micro / TargetMicroseconds,
                    micro < TargetMicroseconds ? "under" : "OVER");
    }
    benchmark::Shutdown();
    return 0;
}
