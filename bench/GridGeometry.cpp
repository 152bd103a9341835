// Cell placement and tap lookup on the board's plane: every tile and element is placed through
// these conversions, and every tap and path step reads the element grid.
#include <benchmark/benchmark.h>

#include "Runtime/Engine/Grid/Grid2D.h"
#include "Runtime/Engine/Grid/Plane2D.h"

using namespace Quorvik::Engine;

static void BM_CellCentre(benchmark::State& state) {
    const Plane2D& plane = Plane2D::QuadrantIV::CellY();
    for (auto _ : state) {
        for (int32_t y = 0; y < 20; ++y) {
            for (int32_t x = 0; x < 20; ++x) {
                benchmark::DoNotOptimize(plane.PhysicalPosition(Vantor::Vector2Int(x, y)));
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * 400);
}
BENCHMARK(BM_CellCentre);

static void BM_WorldToCell(benchmark::State& state) {
    const Plane2D& plane = Plane2D::QuadrantIV::CellY();
    for (auto _ : state) {
        for (int32_t i = 0; i < 400; ++i) {
            benchmark::DoNotOptimize(plane.LogicPosition(Vantor::Vector3(0.37f * i, 0.0f, -0.21f * i)));
        }
    }
    state.SetItemsProcessed(state.iterations() * 400);
}
BENCHMARK(BM_WorldToCell);

// A board of n stored tiles: each read searches the stored cells linearly.
static void BM_GridRead(benchmark::State& state) {
    const int32_t side = static_cast<int32_t>(state.range(0));
    Grid2D<int32_t> grid(Vantor::Vector2Int(side, side), Vantor::Vector2Int(0, 0), Plane2D::QuadrantIV::CellY(), Field2D::None);
    for (int32_t y = 0; y < side; ++y) {
        for (int32_t x = 0; x < side; ++x) {
            grid.Set(Vantor::Vector2Int(x, y), x + y);
        }
    }
    int32_t element = 0;
    for (auto _ : state) {
        for (int32_t y = 0; y < side; ++y) {
            for (int32_t x = 0; x < side; ++x) {
                benchmark::DoNotOptimize(grid.TryElement(Vantor::Vector2Int(x, y), element));
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * side * side);
}
BENCHMARK(BM_GridRead)->Arg(8)->Arg(16);
