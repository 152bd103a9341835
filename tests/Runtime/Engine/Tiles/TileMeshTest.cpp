/*
 * Checks how tile data turns into a mesh: which pieces a cell gets, how the pieces are grouped
 * into one sub-mesh per material, and that a rebuild gives the same bytes. The mesh tests fill a
 * small grid, let TileMesh or TileRenderer build from it and compare the result with expected
 * counts, some of them worked out from MaskTile cell by cell. The strictest one compares with a
 * plain reference merge and with stored digests. The last two tests load tile assets from fixture
 * files and check the parsed fields and the refusal messages.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <random>

#include "Runtime/Engine/Extensions/MeshExtension.h"
#include "Runtime/Engine/Tiles/TileRenderer.h"
#include "Vantor/Core/Type.h"
#include "Vantor/Debug/Debug.h"
#include "Vantor/Resources/Resources.h"
#include "tests/Runtime/Engine/SceneFixture.h"

using namespace Quorvik::Engine;

namespace {
const Plane2D& Board() { return Plane2D::QuadrantIV::CellY(); }

// Without an overwrite the piece draws with the material of its TileData; the other fields keep
// their defaults.
TileData::TileElement Piece(TileMask mask, std::shared_ptr<Vantor::Material> overwrite = nullptr) {
    TileData::TileElement piece;
    piece.mask = mask;
    piece.overwrite = std::move(overwrite);
    return piece;
}

class TileMeshTest : public SceneFixture {
protected:
    // Compared by pointer in the tests, so the names matter only to the digest.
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
    // The floor piece comes first in the list and matches in every cell, so ground opens the first
    // sub-mesh whichever cell is visited first.
    EXPECT_EQ(renderer->Renderer()->sharedMaterials(), (std::vector<std::shared_ptr<Vantor::Material>>{ground, edge}));
    const size_t floorIndices = mesh.GetTriangles(0).size();
    const size_t edgeIndices = mesh.GetTriangles(1).size();
    EXPECT_EQ(edgeIndices * 3, floorIndices);  // 2 of 6 cells lie on the border side
    EXPECT_EQ(renderer->Filter()->sharedMesh(), renderer->Mesh());

    // A copy, so that the rebuild below cannot change the values it is compared with.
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
    // Starts with an entry so that the first case shows the list being cleared.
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
    // Cell 0 matches: one neighbour lies outside the grid and the other holds 0, and both count as
    // empty. Cell 1 fails on its own empty centre.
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
    // One question for each of the two cells; looking at neighbours adds no further one.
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
        // The bounds check comes first, so a neighbour outside the grid is empty and is never
        // looked up.
        return grid.FieldPosition(at) && grid.TryElement(at, element) && element != 0;
    };
    TileData data;
    data.material = ground;
    data.tiles = {Piece(TileMask(TileType::Xo0Yo0, TileType::Xp1Yo0)),
                  Piece(TileMask(TileType::Extra | TileType::Xo0Yo0, TileType::Xp2Yo0), edge),
                  Piece(TileMask(TileType::None, TileType::Xo0Yn1)),
                  Piece(TileMask(TileType::Xn2Yp2, TileType::Extra), edge)};
    // Index 0 counts placements drawn with ground, index 1 those with edge.
    size_t expected[2] = {0, 0};
    for (int32_t index = 0; index < grid.Count(); ++index) {
        const Vantor::Vector3 position = grid.PhysicalPosition(index);
        for (const auto& piece : data.tiles) {
            const TileMask mask = TileUtils::MaskTile(piece.mask.Extra(), Board(), position, fill);
            if (mask.Include(piece.mask)) ++expected[piece.overwrite ? 1 : 0];
        }
    }
    // Zero on either side would make the comparison below prove nothing.
    ASSERT_GT(expected[0], 0u);
    ASSERT_GT(expected[1], 0u);
    TileMesh builder;
    Vantor::Mesh mesh;
    std::vector<std::shared_ptr<Vantor::Material>> materials;
    builder.Mesh(&mesh, materials, grid, fill, [&data](Vantor::Vector2Int) -> const TileData* { return &data; });
    // Index count of one plain piece, with default sizes and no border as in the data above; a
    // sub-mesh therefore holds its placements times this number.
    const size_t quad = Mesh2D::SegmentSlice(Board(), {}, {100, 100}, {100, 100}).triangles.size();
    ASSERT_EQ(mesh.subMeshCount(), 2);
    // Which material comes first depends on the first piece that matches, so the order is read
    // from the list.
    const size_t first = materials[0] == ground ? 0 : 1;
    EXPECT_EQ(mesh.GetTriangles(0).size(), expected[first] * quad);
    EXPECT_EQ(mesh.GetTriangles(1).size(), expected[1 - first] * quad);
}

// Authored masks of every kind, each piece with its own material so that its sub-mesh counts its
// placements: every piece lands exactly where MaskTile with the piece's marker choice includes it.
TEST_F(TileMeshTest, EveryKindOfMaskMatchesAsTheComputedMask) {
    Grid2D<int> grid(Vantor::Vector2Int(7, 6), Vantor::Vector2Int(0, 0), Board(), Field2D::None);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 7; ++x) grid.Set({x, y}, (x * 5 + y * 2) % 3 != 0 ? 1 : 0);
    const TileUtils::Fill fill = [&grid](Vantor::Vector2Int at) {
        int element = 0;
        return grid.FieldPosition(at) && grid.TryElement(at, element) && element != 0;
    };
    // Lets a mask hold bits and combinations that have no enumerator.
    auto type = [](uint32_t bits) { return static_cast<TileType>(bits); };
    std::vector<TileMask> masks = {
        TileMask::None,
        TileMask(TileType::Extra),
        TileMask(TileType::Extra, TileType::None),
        TileMask(TileType::None, TileType::Extra),
        TileMask(type(1), TileType::None),                     // the unused bit
        TileMask(TileType::None, type(0x80000000u)),           // a bit past the ring, below zero
        TileMask(type(1u << 27), TileType::None),              // a bit past the ring
        TileMask(TileType::Xo0Yo0, TileType::Xo0Yo0),          // both sides of one position
        TileMask(TileType::Xn2Yp2, TileType::Xo0Yo0),          // an outer bit without the marker
        TileMask(TileType::Xo0Yo0 | TileType::Extra, TileType::Xp2Yo0 | TileType::Xn1Yo0),
    };
    std::mt19937 random(11);
    // Joins zero to three draws. Out of ten kinds, five give an inner position (2 to 512), three
    // an outer one (2048 to 1 << 26), one the marker and one a stray bit: 1, or 1 << 27 up to 1 <<
    // 31. Draws can repeat, so a result may hold fewer bits than there were draws.
    auto bits = [&random]() {
        uint32_t result = 0;
        for (unsigned n = random() % 4; n > 0; --n) {
            const unsigned kind = random() % 10;
            if (kind < 5) result |= 2u << (random() % 9);          // inner
            else if (kind < 8) result |= 2048u << (random() % 16);  // outer
            else if (kind == 8) result |= 1024u;                    // marker
            else result |= 1u << (random() % 2 == 0 ? 0 : 27 + random() % 5);
        }
        return result;
    };
    while (masks.size() < 40) masks.emplace_back(type(bits()), type(bits()));

    TileData data;
    std::map<const Vantor::Material*, size_t> pieceOf;
    std::vector<std::shared_ptr<Vantor::Material>> own;
    // A material per piece keeps the pieces from sharing a sub-mesh, so a count can be traced to
    // its mask. `own` keeps the materials alive, and with them the addresses used as keys.
    for (size_t i = 0; i < masks.size(); ++i) {
        own.push_back(std::make_shared<Vantor::Material>("m" + std::to_string(i), nullptr));
        pieceOf[own.back().get()] = i;
        data.tiles.push_back(Piece(masks[i], own.back()));
    }
    std::vector<size_t> expected(masks.size(), 0);
    for (int32_t index = 0; index < grid.Count(); ++index) {
        const Vantor::Vector3 position = grid.PhysicalPosition(index);
        for (size_t i = 0; i < masks.size(); ++i)
            if (TileUtils::MaskTile(masks[i].Extra(), Board(), position, fill).Include(masks[i])) ++expected[i];
    }
    TileMesh builder;
    Vantor::Mesh mesh;
    std::vector<std::shared_ptr<Vantor::Material>> materials;
    builder.Mesh(&mesh, materials, grid, fill, [&data](Vantor::Vector2Int) -> const TileData* { return &data; });
    const size_t quad = Mesh2D::SegmentSlice(Board(), {}, {100, 100}, {100, 100}).triangles.size();
    // A piece that matches nowhere has no sub-mesh and keeps its zero.
    std::vector<size_t> placed(masks.size(), 0);
    ASSERT_EQ(static_cast<size_t>(mesh.subMeshCount()), materials.size());
    for (size_t m = 0; m < materials.size(); ++m)
        placed[pieceOf.at(materials[m].get())] = mesh.GetTriangles(static_cast<int32_t>(m)).size() / quad;
    size_t kinds = 0;
    for (size_t i = 0; i < masks.size(); ++i) {
        EXPECT_EQ(placed[i], expected[i]) << masks[i].ToString();
        // Counts masks that match in some but not all of the 42 cells, as those are the ones the
        // fill pattern decides.
        kinds += expected[i] > 0 && expected[i] < static_cast<size_t>(grid.Count()) ? 1 : 0;
    }
    EXPECT_GT(kinds, 5u);  // the pattern tells the masks apart
}

namespace {

// FNV-1a over the bytes of everything a merged mesh hands to drawing, and the materials' names.
class Digest {
public:
    // The length goes in before the elements, so that the same bytes divided differently between
    // two lists give different input: {1, 2}, {3} is not {1}, {2, 3}.
    template <typename T>
    void Add(const std::vector<T>& values) {
        Add(values.size());
        Bytes(values.data(), values.size() * sizeof(T));
    }
    template <typename T>
    void Add(const T& value) {
        // The value's bytes are taken as they lie in memory, so the type must be plain, without
        // pointers or padding, and the stored digests are tied to byte order and type sizes.
        Bytes(&value, sizeof(T));
    }
    // Without this overload the string object itself would be hashed, with its internal pointer,
    // and the digest could change from run to run.
    void Add(const std::string& text) { Add(std::vector<char>(text.begin(), text.end())); }
    uint64_t value = 1469598103934665603ull;

private:
    void Bytes(const void* data, size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        // Unsigned arithmetic wraps at 64 bits, and as each byte is mixed into the product of
        // those before it, order counts.
        for (size_t i = 0; i < size; ++i) value = (value ^ bytes[i]) * 1099511628211ull;
    }
};

// Feeding order is part of the result: a field added, dropped or moved here invalidates the
// digests stored in the board test.
uint64_t DigestOf(const Vantor::Mesh& mesh, const std::vector<std::shared_ptr<Vantor::Material>>& materials) {
    Digest digest;
    digest.Add(mesh.name());
    digest.Add(mesh.vertices());
    digest.Add(mesh.normals());
    digest.Add(mesh.uv());
    digest.Add(mesh.colors());
    digest.Add(mesh.triangles());
    digest.Add(mesh.indexFormat());
    digest.Add(mesh.bounds());
    digest.Add(mesh.subMeshCount());
    for (int32_t i = 0; i < mesh.subMeshCount(); ++i) {
        const Vantor::SubMeshDescriptor range = mesh.GetSubMesh(i);
        digest.Add(range.indexStart);
        digest.Add(range.indexCount);
        digest.Add(range.bounds);
    }
    // A missing material still adds a sign, so the list's length and order show.
    for (const auto& material : materials) digest.Add(material ? material->name() : std::string("-"));
    return digest.value;
}

// A board of width x height cells, filled by a pattern, with one tile tag of four pieces: a floor,
// two edges of their own material, a nine-slice on the outer ring and (with `sprite`) a sprite piece
// moved by an offset.
struct TestBoard {
    Grid2D<int> grid;
    TileData data;
    TileUtils::Fill fill;

    TestBoard(int width, int height, int step, bool sprite, const std::shared_ptr<Vantor::Material>& ground,
          const std::shared_ptr<Vantor::Material>& edge)
        : grid(Vantor::Vector2Int(width, height), Vantor::Vector2Int(0, 0), Plane2D::QuadrantIV::CellY(), Field2D::None) {
        // With step 5, row 0 is empty at x = 0, 5 and 10; with step 3 the y part drops out and
        // whole columns, x = 0 and 3, stay empty.
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) grid.Set({x, y}, (x * 7 + y * 3) % step != 0 ? 1 : 0);
        data.material = ground;
        data.tiles = {Piece(TileMask(TileType::Xo0Yo0, TileType::None)),
                      Piece(TileMask(TileType::Xo0Yo0, TileType::Xp1Yo0), edge),
                      Piece(TileMask(TileType::Xo0Yo0, TileType::Xo0Yp1), edge),
                      Piece(TileMask(TileType::Extra | TileType::Xo0Yo0, TileType::Xp2Yo0))};
        data.tiles[3].border = Vantor::Vector4(10, 10, 10, 10);
        if (sprite) {
            // Four texture points, then border and size. The offset moves this piece alone, while
            // data.size goes into the slicing of all four pieces.
            data.tiles[1].sprite = Mesh2D::Sprite{{Vantor::Vector2(0, 1), {1, 1}, {0, 0}, {1, 0}}, {1, 2, 3, 4}, {50, 60}};
            data.tiles[1].offset = Vantor::Vector2(0.25f, -0.5f);
            data.size = Vantor::Vector2Int(64, 32);
        }
        fill = [this](Vantor::Vector2Int at) {
            int element = 0;
            return grid.FieldPosition(at) && grid.TryElement(at, element) && element != 0;
        };
    }

    TestBoard(const TestBoard&) = delete;  // the fill refers to this board's grid

    // The merge by the letter: every matching piece its own mesh, the pieces of each material
    // merged with their matrices, then those merged unmoved, one sub-mesh each.
    void Reference(Vantor::Mesh* mesh, std::vector<std::shared_ptr<Vantor::Material>>& materials) const {
        const Plane2D& plane = grid.Plane();
        // CombineInstance holds plain pointers, so each piece lies on the heap, where growth of
        // the vector does not move it, and stays alive until the merge is done.
        std::vector<std::unique_ptr<Vantor::Mesh>> pieces;
        // Maps a material to the index of its group; `materials` and `groups` grow together, so
        // equal indices belong together.
        std::map<const Vantor::Material*, size_t> groupOf;
        std::vector<std::vector<Vantor::CombineInstance>> groups;
        materials.clear();
        // From the last cell to the first: vertex order and material order are compared exactly,
        // so the walk must match the builder's.
        for (int32_t index = grid.Count() - 1; index >= 0; --index) {
            const Vantor::Vector3 position = grid.PhysicalPosition(index);
            for (const auto& piece : data.tiles) {
                if (!TileUtils::MaskTile(piece.mask.Extra(), plane, position, fill).Include(piece.mask)) continue;
                const MeshValue value = piece.sprite ? Mesh2D::SpriteSlice(plane, *piece.sprite, data.size)
                                                     : Mesh2D::SegmentSlice(plane, piece.border, piece.size, data.size);
                pieces.push_back(std::make_unique<Vantor::Mesh>());
                pieces.back()->SetVertices(value.vertices);
                pieces.back()->SetNormals(value.normals);
                pieces.back()->SetUv(value.uv);
                pieces.back()->SetTriangles(value.triangles);
                const auto& material = piece.overwrite ? piece.overwrite : data.material;
                // emplace leaves an existing entry alone, so a known material keeps its group; a
                // new one gets groups.size(), the index of the group added just below.
                const auto [at, added] = groupOf.emplace(material.get(), groups.size());
                if (added) {
                    groups.emplace_back();
                    materials.push_back(material);
                }
                // The offset is given in plane coordinates and turned into a three-dimensional
                // shift before it joins the cell's position.
                const Vantor::Vector3 shift = plane.ProjectPosition(piece.offset);
                groups[at->second].push_back(Vantor::CombineInstance{pieces.back().get(), 0,
                                                                     Vantor::Matrix4x4::Translate(position + shift)});
            }
        }
        // The second stage again refers by pointer, so the merged meshes have to outlive the final
        // call.
        std::vector<std::unique_ptr<Vantor::Mesh>> merged;
        std::vector<Vantor::CombineInstance> parts;
        for (const auto& group : groups) {
            merged.push_back(std::make_unique<Vantor::Mesh>());
            merged.back()->CombineMeshes(group, true, true);
            parts.push_back(Vantor::CombineInstance{merged.back().get(), 0, Vantor::Matrix4x4::identity});
        }
        // Sub-meshes are kept apart here, in group order, so sub-mesh i draws with materials[i].
        MeshExtension::ExtCombineMeshes(mesh, false, false, parts);
    }
};

}  // namespace

// The rebuild is pinned bit for bit: to the merge by the letter, to its digest (which also pins
// the letter itself), and across rebuilds of other boards into the same mesh.
TEST_F(TileMeshTest, BoardsMergeBitForBitAsByTheLetter) {
    const struct {
        int width, height, step;
        bool sprite;
        uint64_t digest;
    } cases[] = {
        {12, 12, 5, false, 1403940343426898768ull},  // the benchmark's board
        {5, 4, 3, true, 15927519162369393394ull},
        {12, 12, 5, false, 1403940343426898768ull},
    };
    // Builder, mesh and material list are reused for all three boards. A large one, a small one
    // and the large one again would show anything left over from the build before.
    TileMesh builder;
    Vantor::Mesh mesh;
    mesh.MarkDynamic();
    std::vector<std::shared_ptr<Vantor::Material>> materials;
    for (const auto& c : cases) {
        const TestBoard board(c.width, c.height, c.step, c.sprite, ground, edge);
        // The tile function returns a pointer into `board`, which is new in each round, so neither
        // may be used after the round.
        const TileMesh::Tile tile = [&board](Vantor::Vector2Int) { return &board.data; };
        builder.Mesh(&mesh, materials, board.grid, board.fill, tile);
        Vantor::Mesh expected;
        std::vector<std::shared_ptr<Vantor::Material>> expectedMaterials;
        board.Reference(&expected, expectedMaterials);
        const std::string name = std::to_string(c.width) + " x " + std::to_string(c.height);
        EXPECT_EQ(materials, expectedMaterials) << name;
        // Fatal on a mismatch, because memcmp below reads as many bytes from both lists.
        ASSERT_EQ(mesh.vertexCount(), expected.vertexCount()) << name;
        EXPECT_GT(mesh.vertexCount(), 0) << name;
        // Compares bits and not values: 0.0 and -0.0 are equal as numbers but differ here.
        EXPECT_EQ(std::memcmp(mesh.vertices().data(), expected.vertices().data(), mesh.vertices().size() * sizeof(Vantor::Vector3)), 0) << name;
        ASSERT_EQ(mesh.subMeshCount(), expected.subMeshCount()) << name;
        for (int32_t i = 0; i < mesh.subMeshCount(); ++i) {
            const Vantor::SubMeshDescriptor got = mesh.GetSubMesh(i), want = expected.GetSubMesh(i);
            EXPECT_EQ(got.indexStart, want.indexStart) << name;
            EXPECT_EQ(got.indexCount, want.indexCount) << name;
            EXPECT_EQ(std::memcmp(&got.bounds, &want.bounds, sizeof(Vantor::Bounds)), 0) << name << " sub-mesh " << i;
        }
        EXPECT_EQ(std::memcmp(&mesh.bounds(), &expected.bounds(), sizeof(Vantor::Bounds)), 0) << name;
        EXPECT_EQ(DigestOf(mesh, materials), DigestOf(expected, expectedMaterials)) << name;
        // The comparison before this passes if builder and reference change alike; the stored
        // number does not.
        EXPECT_EQ(DigestOf(mesh, materials), c.digest) << name;
        // The mark set before the first build has to survive the rebuilds.
        EXPECT_TRUE(mesh.IsDynamic());
    }
}

class TileAssetTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The type is registered before a test loads a file of it, and the fixture root decides
        // where the names in the tests lead. The console writer gathers log lines so that refusals
        // can be checked.
        TileAsset::RegisterTypes();
        Vantor::Resources::SetRoot(std::string(TREVALO_FIXTURES) + "/tiles");
        Vantor::Debug::SetConsoleWriter([this](const std::string& text) { logged.push_back(text); });
    }
    void TearDown() override {
        // The cache is emptied so that the next test loads its files anew, and the writer is
        // detached because it captures this fixture.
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
    // `data`, `floor`, `side` and `far` refer into the asset, so they must not be read once it is
    // let go; `kept` holds its own share of the material.
    road.reset();
    Vantor::Resources::UnloadAll();
    // The texture has to be there too, so the material must share in owning it.
    EXPECT_EQ(kept->mainTexture()->name(), "ground");

    // The defaults: no material, a size of 100 by 100 and no pieces.
    auto plain = Vantor::Resources::Load<TileAsset>("Tiles/Plain");
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->Data().Material(), nullptr);
    EXPECT_EQ(plain->Data().Size(), Vantor::Vector2Int(100, 100));
    EXPECT_TRUE(plain->Data().Tiles().empty());
}

TEST_F(TileAssetTest, BadFilesAreRefusedWithTheirReason) {
    // The expected reasons carry the path of the field, as in data.tiles[0].sprite.uv, or the name
    // that could not be found, so an author can locate the entry.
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
        // Cleared so that a message from the file before cannot satisfy this one.
        logged.clear();
        EXPECT_EQ(Vantor::Resources::Load<TileAsset>(c.path), nullptr) << c.path;
        // Searched as a part of any line, since the log may put other words around the reason.
        const bool named = std::any_of(logged.begin(), logged.end(),
                                       [&c](const std::string& line) { return line.find(c.reason) != std::string::npos; });
        EXPECT_TRUE(named) << c.path << ": " << (logged.empty() ? std::string("nothing logged") : logged.back());
    }
}
