// The auto-tiled board ground: one rebuild of a 12 x 12 board with four pieces per cell, each
// matched against its neighbourhood and merged into one mesh. Target: under 300 microseconds.
#include <benchmark/benchmark.h>

#include <memory>

#include "Runtime/Engine/Tiles/TileMesh.h"

namespace {

using namespace Quorvik::Engine;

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
    state.counters["target_us"] = 300;
}
BENCHMARK(BM_TileMesh)->Unit(benchmark::kMicrosecond);

}  // namespace
