#include <gtest/gtest.h>

#include "Runtime/Engine/Tiles/TileRenderer.h"
#include "tests/Runtime/Engine/SceneFixture.h"

using namespace Quorvik::Engine;

namespace {
const Plane2D& Board() { return Plane2D::QuadrantIV::CellY(); }

TileData::TileElement Piece(TileMask mask, std::shared_ptr<Vantor::Material> overwrite = nullptr) {
    TileData::TileElement piece;
    piece.mask = mask;
    piece.overwrite = std::move(overwrite);
    return piece;
}

class TileMeshTest : public SceneFixture {
protected:
    std::shared_ptr<Vantor::Material> ground = std::make_shared<Vantor::Material>("Ground", nullptr);
    std::shared_ptr<Vantor::Material> edge = std::make_shared<Vantor::Material>("Edge", nullptr);
};
}  // namespace

TEST_F(TileMeshTest, FilledGridGetsItsBorderPiecesAndRebuildsTheSame) {
    Grid2D<int> grid(Vantor::Vector2Int(3, 2), Vantor::Vector2Int(0, 0), Board(), Field2D::None);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) grid.Set({x, y}, 1);
    auto asset = std::make_shared<TileAsset>();
    asset->tag = "road";
    asset->data.material = ground;
    // Every cell gets its floor; the cells with an empty right-hand neighbour get an edge.
    asset->data.tiles = {Piece(TileMask::None),
                         Piece(TileMask(TileType::Xo0Yo0, TileType::Xp1Yo0), edge)};

    auto* object = Make("Tiles");
    object->AddComponent<Vantor::MeshFilter>();
    object->AddComponent<Vantor::MeshRenderer>();
    auto* renderer = object->AddComponent<TileRenderer>();
    renderer->assets = {asset};
    const std::function<std::string(const int&)> tag = [](const int&) { return std::string("road"); };
    renderer->MeshTile<int>(grid, tag);

    const auto& mesh = *renderer->Mesh();
    ASSERT_EQ(mesh.subMeshCount(), 2);
    EXPECT_EQ(renderer->Renderer()->sharedMaterials(), (std::vector<std::shared_ptr<Vantor::Material>>{ground, edge}));
    const size_t floorIndices = mesh.GetTriangles(0).size();
    const size_t edgeIndices = mesh.GetTriangles(1).size();
    EXPECT_EQ(edgeIndices * 3, floorIndices);  // 2 of 6 cells lie on the border side
    EXPECT_EQ(renderer->Filter()->sharedMesh(), renderer->Mesh());

    const std::vector<Vantor::Vector3> first = mesh.vertices();
    renderer->MeshTile<int>(grid, tag);
    EXPECT_EQ(renderer->Mesh()->vertices(), first);
    EXPECT_EQ(renderer->Materials(), (std::vector<std::shared_ptr<Vantor::Material>>{ground, edge}));
}

TEST_F(TileMeshTest, CellsWithoutDataOrMatchGiveAnEmptyMesh) {
    Grid2D<int> grid(Vantor::Vector2Int(2, 2), Vantor::Vector2Int(0, 0), Board(), Field2D::None);
    TileData data;
    data.material = ground;
    data.tiles = {Piece(TileMask(TileType::Xo0Yo0, TileType::None))};
    TileMesh builder;
    Vantor::Mesh mesh;
    std::vector<std::shared_ptr<Vantor::Material>> materials{edge};
    struct Case {
        const char* name;
        TileUtils::Fill fill;
        TileMesh::Tile tile;
    };
    const Case cases[] = {
        {"no data", [](Vantor::Vector2Int) { return true; }, [](Vantor::Vector2Int) { return nullptr; }},
        {"no match", [](Vantor::Vector2Int) { return false; },
         [&data](Vantor::Vector2Int) -> const TileData* { return &data; }},
    };
    for (const Case& c : cases) {
        builder.Mesh(&mesh, materials, grid, c.fill, c.tile);
        EXPECT_EQ(mesh.subMeshCount(), 0) << c.name;
        EXPECT_TRUE(materials.empty()) << c.name;
    }
    // Without a mesh nothing is built and the list stays.
    materials = {edge};
    builder.Mesh(nullptr, materials, grid, cases[1].fill, cases[1].tile);
    EXPECT_EQ(materials.size(), 1u);
}

TEST_F(TileMeshTest, TypedFillAsksTheElementAndTreatsOutsideAsEmpty) {
    // Only the filled element of a 2 x 1 grid is a floor cell; its empty neighbour still asks for its tag.
    Grid2D<int> grid(Vantor::Vector2Int(2, 1), Vantor::Vector2Int(0, 0), Board(), Field2D::None);
    grid.Set({0, 0}, 1);
    grid.Set({1, 0}, 0);
    auto asset = std::make_shared<TileAsset>();
    asset->tag = "t";
    asset->data.material = ground;
    asset->data.tiles = {Piece(TileMask(TileType::Xo0Yo0, TileType::Xn1Yo0 | TileType::Xp1Yo0))};
    auto* object = Make("Tiles");
    object->AddComponent<Vantor::MeshFilter>();
    object->AddComponent<Vantor::MeshRenderer>();
    auto* renderer = object->AddComponent<TileRenderer>();
    renderer->assets = {asset};
    int asked = 0;
    renderer->MeshTile<int>(grid, [&asked](const int&) {
        ++asked;
        return std::string("t");
    });
    EXPECT_EQ(asked, 2);
    ASSERT_EQ(renderer->Mesh()->subMeshCount(), 1);
    EXPECT_GT(renderer->Mesh()->GetTriangles(0).size(), 0u);
}
