#include <gtest/gtest.h>

#include <algorithm>

#include "Runtime/Engine/Tiles/TileRenderer.h"
#include "Vantor/Core/Type.h"
#include "Vantor/Debug/Debug.h"
#include "Vantor/Resources/Resources.h"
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

// A cell with pieces on both rings asks its neighbours once; each piece still matches as its own
// mask computed alone would.
TEST_F(TileMeshTest, PiecesOfBothRingsMatchAsTheirOwnMasks) {
    Grid2D<int> grid(Vantor::Vector2Int(6, 5), Vantor::Vector2Int(0, 0), Board(), Field2D::None);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 6; ++x) grid.Set({x, y}, (x * 5 + y * 3) % 4 != 0 ? 1 : 0);
    const TileUtils::Fill fill = [&grid](Vantor::Vector2Int at) {
        int element = 0;
        return grid.FieldPosition(at) && grid.TryElement(at, element) && element != 0;
    };
    TileData data;
    data.material = ground;
    data.tiles = {Piece(TileMask(TileType::Xo0Yo0, TileType::Xp1Yo0)),
                  Piece(TileMask(TileType::Extra | TileType::Xo0Yo0, TileType::Xp2Yo0), edge),
                  Piece(TileMask(TileType::None, TileType::Xo0Yn1)),
                  Piece(TileMask(TileType::Xn2Yp2, TileType::Extra), edge)};
    size_t expected[2] = {0, 0};
    for (int32_t index = 0; index < grid.Count(); ++index) {
        const Vantor::Vector3 position = grid.PhysicalPosition(index);
        for (const auto& piece : data.tiles) {
            const TileMask mask = TileUtils::MaskTile(piece.mask.Extra(), Board(), position, fill);
            if (mask.Include(piece.mask)) ++expected[piece.overwrite ? 1 : 0];
        }
    }
    ASSERT_GT(expected[0], 0u);
    ASSERT_GT(expected[1], 0u);
    TileMesh builder;
    Vantor::Mesh mesh;
    std::vector<std::shared_ptr<Vantor::Material>> materials;
    builder.Mesh(&mesh, materials, grid, fill, [&data](Vantor::Vector2Int) -> const TileData* { return &data; });
    const size_t quad = Mesh2D::SegmentSlice(Board(), {}, {100, 100}, {100, 100}).triangles.size();
    ASSERT_EQ(mesh.subMeshCount(), 2);
    const size_t first = materials[0] == ground ? 0 : 1;
    EXPECT_EQ(mesh.GetTriangles(0).size(), expected[first] * quad);
    EXPECT_EQ(mesh.GetTriangles(1).size(), expected[1 - first] * quad);
}

class TileAssetTest : public ::testing::Test {
protected:
    void SetUp() override {
        TileAsset::RegisterTypes();
        Vantor::Resources::SetRoot(std::string(TREVALO_FIXTURES) + "/tiles");
        Vantor::Debug::SetConsoleWriter([this](const std::string& text) { logged.push_back(text); });
    }
    void TearDown() override {
        Vantor::Resources::UnloadAll();
        Vantor::Debug::SetConsoleWriter(nullptr);
        Vantor::Resources::SetRoot("");
    }
    std::vector<std::string> logged;
};

TEST_F(TileAssetTest, AnAuthoredFileGivesEveryFieldAndSharesItsMaterials) {
    auto road = Vantor::Resources::Load<TileAsset>("Tiles/Road");
    ASSERT_NE(road, nullptr);
    EXPECT_EQ(Vantor::Type::Find(TileAsset::FullTypeName) != nullptr, true);
    EXPECT_EQ(road->Tag(), "road");
    const TileData& data = road->Data();
    ASSERT_NE(data.Material(), nullptr);
    EXPECT_EQ(data.Material()->name(), "Ground");
    EXPECT_EQ(data.Material()->color(), Vantor::Color(0.5f, 0.75f, 0.25f, 1.0f));
    ASSERT_NE(data.Material()->mainTexture(), nullptr);
    EXPECT_EQ(data.Material()->mainTexture()->width(), 256);
    EXPECT_EQ(data.Size(), Vantor::Vector2Int(64, 32));
    ASSERT_EQ(data.Tiles().size(), 3u);

    const auto& floor = data.Tiles()[0];
    EXPECT_EQ(floor.Mask(), TileMask(TileType::Xo0Yo0, TileType::None));
    EXPECT_EQ(floor.Offset(), Vantor::Vector2(0, 0));
    EXPECT_EQ(floor.Overwrite(), nullptr);
    EXPECT_FALSE(floor.Sprite().has_value());
    EXPECT_EQ(floor.Size(), Vantor::Vector2(100, 100));

    const auto& side = data.Tiles()[1];
    EXPECT_EQ(side.Mask(), TileMask(TileType::Xo0Yo0, TileType::Xp1Yo0));
    EXPECT_EQ(side.Offset(), Vantor::Vector2(0.25f, -0.5f));
    EXPECT_EQ(side.Border(), Vantor::Vector4(10, 20, 30, 40));
    EXPECT_EQ(side.Size(), Vantor::Vector2(200, 100));
    ASSERT_NE(side.Overwrite(), nullptr);
    EXPECT_EQ(side.Overwrite()->name(), "Edge");

    const auto& far = data.Tiles()[2];
    EXPECT_TRUE(far.Mask().Extra());
    // Both pieces naming one file draw with one material: one group in the merged mesh.
    EXPECT_EQ(far.Overwrite(), side.Overwrite());
    ASSERT_TRUE(far.Sprite().has_value());
    EXPECT_EQ(far.Sprite()->uv[0], Vantor::Vector2(0, 1));
    EXPECT_EQ(far.Sprite()->uv[3], Vantor::Vector2(1, 0));
    EXPECT_EQ(far.Sprite()->border, Vantor::Vector4(1, 2, 3, 4));
    EXPECT_EQ(far.Sprite()->size, Vantor::Vector2(50, 60));

    // The material outlives the cache that loaded it.
    const std::shared_ptr<Vantor::Material> kept = data.Material();
    road.reset();
    Vantor::Resources::UnloadAll();
    EXPECT_EQ(kept->mainTexture()->name(), "ground");

    auto plain = Vantor::Resources::Load<TileAsset>("Tiles/Plain");
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->Data().Material(), nullptr);
    EXPECT_EQ(plain->Data().Size(), Vantor::Vector2Int(100, 100));
    EXPECT_TRUE(plain->Data().Tiles().empty());
}

TEST_F(TileAssetTest, BadFilesAreRefusedWithTheirReason) {
    const struct {
        const char* path;
        const char* reason;
    } cases[] = {
        {"Tiles/BadMaterial", "data.material names no material: Materials/Missing"},
        {"Tiles/BadShader", "unknown shader No/Such/Shader"},
        {"Tiles/BadMask", "data.tiles[0].mask.fillType is not a set of tile flags"},
        {"Tiles/BadSprite", "data.tiles[0].sprite.uv is not four points"},
        {"Tiles/BadSize", "data.size.x is not a whole number"},
    };
    for (const auto& c : cases) {
        logged.clear();
        EXPECT_EQ(Vantor::Resources::Load<TileAsset>(c.path), nullptr) << c.path;
        const bool named = std::any_of(logged.begin(), logged.end(),
                                       [&c](const std::string& line) { return line.find(c.reason) != std::string::npos; });
        EXPECT_TRUE(named) << c.path << ": " << (logged.empty() ? std::string("nothing logged") : logged.back());
    }
}
