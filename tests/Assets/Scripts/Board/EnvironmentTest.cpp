/*
 * Checks how an Environment turns a list of level tiles into merged grass, road and rail meshes.
 * The fixture builds the component with its three outputs, and tests add pieces under an inactive
 * parent, re-serialising the component after each so that it knows them. Build then passes the
 * tiles to WillLoad, so pieces have to be in place before it. Results are read from the outputs:
 * material names tell which pieces were chosen, vertex and index counts how many were merged.
 * Later tests take the component into BuilderSettings through a small pool, and check the
 * registered template.
 */
#include "Assets/Scripts/Board/Environment.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Assets/Scripts/Board/Settings/BuilderSettings.h"
#include "Assets/Scripts/Board/EnvironmentMultipleMeshModel.h"
#include "Assets/Scripts/Board/EnvironmentTemplate.h"
#include "Assets/Scripts/Board/Level.h"
#include "Runtime/Engine/App/App.h"
#include "Runtime/Engine/Pools/IPool.h"
#include "Vantor/Async/MainThread.h"
#include "Vantor/Core/Templates.h"
#include "tests/Runtime/Engine/Dev/DevCapture.h"
#include "tests/Runtime/Engine/SceneFixture.h"

namespace {

using Quorvik::Engine::Direction2D;
using Quorvik::Engine::TileMask;
using Quorvik::Engine::TileType;
using Vantor::SceneObject;
using Vantor::Vector2Int;

// Short names for the four direct neighbours, one step along a single axis. Around() walks exactly
// these four, so diagonal and farther cells never enter its masks.
constexpr TileType Up = TileType::Xo0Yp1;
constexpr TileType Down = TileType::Xo0Yn1;
constexpr TileType Left = TileType::Xn1Yo0;
constexpr TileType Right = TileType::Xp1Yo0;

// A one by one square in the xz plane, centred on the origin, so the centre of a placed piece is
// the position of its cell. The counts in the tests rest on its 4 vertices and 6 indices: two
// merged pieces give 8 and 12.
std::shared_ptr<Vantor::Mesh> Quad(const std::string& name) {
    auto mesh = std::make_shared<Vantor::Mesh>(name);
    mesh->SetVertices({{-0.5f, 0.0f, -0.5f}, {0.5f, 0.0f, -0.5f}, {-0.5f, 0.0f, 0.5f}, {0.5f, 0.0f, 0.5f}});
    // Both triangles wind the same way, which makes the cross product of their edges point along
    // +y.
    mesh->SetTriangles({0, 2, 1, 2, 3, 1});
    return mesh;
}

// A ground component built by hand: its three outputs and the pieces each test adds, each
// piece with a material named after it so the merged material list tells which pieces drew.
class EnvironmentTest : public Quorvik::Engine::SceneFixture {
protected:
    Environment* environment = nullptr;
    SceneObject* models = nullptr;

    void SetUp() override {
        SceneFixture::SetUp();
        SceneObject* object = Make("Environment");
        environment = object->AddComponent<Environment>();
        environment->grass = Output("Grass", object);
        environment->road = Output("Road", object);
        environment->rail = Output("Rail", object);
        models = Make("Models", object);
        // The source pieces hang under an inactive object, so the component has to find them there
        // and what is drawn comes from the merged meshes.
        models->SetActive(false);
        environment->rootModel = models->transform();
    }

    // The filter and the renderer are added before OnEditorSerialize runs, so both are there when
    // the component looks at its object. Tests reach them later through Filter() and Render().
    EnvironmentRender* Output(const char* name, SceneObject* parent) {
        SceneObject* object = Make(name, parent);
        object->AddComponent<Vantor::MeshFilter>();
        object->AddComponent<Vantor::MeshRenderer>();
        auto* render = object->AddComponent<EnvironmentRender>();
        render->OnEditorSerialize();
        return render;
    }
    // Makes a new material on every call. Two parts given the same material name still hold
    // different materials, which matters wherever merging goes by material and not by name.
    SceneObject* Part(const std::string& name, SceneObject* parent, const std::string& material) {
        SceneObject* part = Make(name, parent);
        part->AddComponent<Vantor::MeshFilter>()->SetSharedMesh(Quad(name));
        part->AddComponent<Vantor::MeshRenderer>()->SetSharedMaterial(std::make_shared<Vantor::Material>(material, nullptr));
        return part;
    }
    // Type, shape, mask and the mesh child are set before the model is serialised, and the model
    // before the environment, since each step reads what the earlier one left. The child's
    // material carries the model's name, which is what RoadDrawn() later returns. Without a mask
    // argument the piece asks nothing of its neighbours.
    EnvironmentModel* Model(const std::string& name, EnvironmentType type, ShapeType shape, TileMask mask = TileMask::None) {
        SceneObject* object = Make(name, models);
        auto* model = object->AddComponent<EnvironmentModel>();
        model->type = type;
        model->shape = shape;
        model->mask = mask;
        Part("Mesh", object, name);
        model->OnEditorSerialize();
        environment->OnEditorSerialize();
        return model;
    }
    // A rail piece made of two quads, so one drawn piece adds 8 vertices. Its mesh list is filled
    // by hand here, where Model() leaves that work to OnEditorSerialize.
    EnvironmentMultipleMeshModel* Rails(const std::string& name, ShapeType shape) {
        SceneObject* object = Make(name, models);
        auto* model = object->AddComponent<EnvironmentMultipleMeshModel>();
        model->type = EnvironmentType::Rail;
        model->shape = shape;
        std::shared_ptr<Vantor::Material> shared;
        for (const char* piece : {"Sleepers", "Steel"}) {
            SceneObject* part = Part(piece, object, name);
            // Both parts share one material, so they merge into one sub-mesh.
            auto* render = part->GetComponent<Vantor::MeshRenderer>();
            // The pointer is empty only for the first part, which lends its material; the second
            // part then swaps the one Part() gave it for that same object. With two materials of
            // equal name the piece would make two sub-meshes.
            if (shared) render->SetSharedMaterial(shared);
            else shared = render->sharedMaterial();
            model->mesh.push_back({Vantor::Ref<Vantor::MeshRenderer>(part->GetComponent<Vantor::MeshRenderer>()),
                                   Vantor::Ref<Vantor::MeshFilter>(part->GetComponent<Vantor::MeshFilter>())});
        }
        environment->OnEditorSerialize();
        return model;
    }
    // Arrows share the material name "arrow" whatever their direction, so a material list shows
    // that an arrow was drawn but not which way it points.
    void Arrow(Direction2D direction) {
        SceneObject* object = Make("Arrow", models);
        auto* arrow = object->AddComponent<OneWayRoadArrowEnvironmentModel>();
        arrow->direction = direction;
        Part("Mesh", object, "arrow");
        arrow->OnEditorSerialize();
        environment->OnEditorSerialize();
    }

    // A tile without a direction is an ordinary road and asks for no arrow; a direction makes it
    // one-way.
    static LevelTile Road(Vector2Int cell, ShapeType shape, TileMask mask = TileMask::None,
                          std::optional<Direction2D> direction = std::nullopt) {
        return LevelTile(EnvironmentType::Road, cell, shape, mask, nullptr, direction);
    }
    static LevelTile Rail(Vector2Int cell, ShapeType shape) {
        return LevelTile(EnvironmentType::Rail, cell, shape, TileMask::None, nullptr, std::nullopt);
    }
    // The field is fixed from (-1, -2) to (2, 3), whatever tiles are passed. Road tiles outside
    // it, such as (3, 3) in the reuse test, are still drawn; the grass test measures its mesh
    // against these corners.
    void Build(const std::vector<LevelTile>& tiles) { environment->WillLoad(tiles, {{-1, -2}, {2, 3}}); }

    // A null entry becomes "none", so an empty material slot shows up in a comparison instead of
    // being dereferenced.
    static std::vector<std::string> Names(const std::vector<std::shared_ptr<Vantor::Material>>& materials) {
        std::vector<std::string> names;
        for (const auto& material : materials) names.push_back(material ? material->name() : "none");
        return names;
    }
    // The names come in sub-mesh order, and the tests compare whole vectors, so a change in merge
    // order fails them even when the same pieces are drawn.
    std::vector<std::string> RoadDrawn() const { return Names(environment->road->Render()->sharedMaterials()); }
    std::vector<std::string> RailDrawn() const { return Names(environment->rail->Render()->sharedMaterials()); }
};

// The cell's mask: its four neighbours, filled where listed.
TileMask Around(std::initializer_list<TileType> roads) {
    TileMask mask;
    for (TileType side : {Up, Down, Left, Right}) {
        const bool road = std::find(roads.begin(), roads.end(), side) != roads.end();
        (road ? mask.fillType : mask.clearType) = (road ? mask.fillType : mask.clearType) | side;
    }
    return mask;
}

// The tile has roads above, below and right, and none on the left. The cross needs Left filled and
// falls out, while the tee needs it clear and fits. The piece that carries the tile's own shape,
// TR, is passed over, because such junctions are looked up among the X pieces.
TEST_F(EnvironmentTest, LegacyJunctionTakesTheCrossingPieceWhoseMaskFits) {
    Model("cross", EnvironmentType::Road, ShapeType::X, TileMask(Up | Down | Left | Right, TileType::None));
    Model("tee", EnvironmentType::Road, ShapeType::X, TileMask(Up | Down | Right, Left));
    Model("other", EnvironmentType::Road, ShapeType::TR);
    Build({Road({0, 0}, ShapeType::TR, Around({Up, Down, Right}))});
    EXPECT_EQ(RoadDrawn(), std::vector<std::string>{"tee"});
}

// The first piece asks for a road two cells away on both axes, which the tile's mask does not
// have, and it is drawn all the same. Both pieces share the shape, so the order of adding decides.
TEST_F(EnvironmentTest, UniqueShapesIgnoreTheMaskAndTheFirstPieceWins) {
    Model("crosswalk", EnvironmentType::Road, ShapeType::CV, TileMask(TileType::Xp2Yp2, TileType::None));
    Model("crosswalk2", EnvironmentType::Road, ShapeType::CV);
    Build({Road({0, 0}, ShapeType::CV, Around({}))});
    EXPECT_EQ(RoadDrawn(), std::vector<std::string>{"crosswalk"});
}

TEST_F(EnvironmentTest, PlainShapesNeedTheirShapeAndAFittingMask) {
    EnvironmentModel* end = Model("end", EnvironmentType::Road, ShapeType::V, TileMask(Up, Down));
    EnvironmentModel* straight = Model("straight", EnvironmentType::Road, ShapeType::V);
    EnvironmentModel* found = nullptr;
    // With Up filled and Down clear both pieces fit, and the first in the list is returned.
    EXPECT_TRUE(EnvironmentRenderModelExtension::ExtTryModel(environment->allModels, EnvironmentType::Road, ShapeType::V,
                                                             Around({Up}), found));
    EXPECT_EQ(found, end);
    // Down is now filled, which the first piece forbids, so the search moves on to the one with an
    // empty mask.
    EXPECT_TRUE(EnvironmentRenderModelExtension::ExtTryModel(environment->allModels, EnvironmentType::Road, ShapeType::V,
                                                             Around({Up, Down}), found));
    EXPECT_EQ(found, straight);
    // A failed search overwrites the result: it still held the straight piece from the call before
    // and has to come back null.
    EXPECT_FALSE(EnvironmentRenderModelExtension::ExtTryModel(environment->allModels, EnvironmentType::Rail, ShapeType::V,
                                                              Around({}), found));
    EXPECT_EQ(found, nullptr);
    EXPECT_FALSE(EnvironmentRenderModelExtension::ExtIsModel(nullptr, EnvironmentType::Road, ShapeType::V, TileMask::None));
}

// The tile is a Road with shape RV, and no Rail tile is passed. It stands for two pieces: a
// vertical road and, across it, a horizontal rail. Having both rail shapes at hand proves that the
// crossing one is picked.
TEST_F(EnvironmentTest, RoadCrossedByRailBuildsTheRailLayerWithoutRailCells) {
    Model("road_v", EnvironmentType::Road, ShapeType::V);
    Model("road_h", EnvironmentType::Road, ShapeType::H);
    Rails("rail_v", ShapeType::V);
    Rails("rail_h", ShapeType::H);
    Build({Road({0, 0}, ShapeType::RV)});
    EXPECT_EQ(RoadDrawn(), std::vector<std::string>{"road_v"});
    EXPECT_EQ(RailDrawn(), std::vector<std::string>{"rail_h"});
    // Both parts of the rail piece, in one sub-mesh of their shared material.
    EXPECT_EQ(environment->railMesh->vertexCount(), 8);
    EXPECT_EQ(environment->rail->Filter()->sharedMesh(), environment->railMesh);
}

// The piece has the right type and shape but is a plain model, not one with a mesh list, so it is
// not used for rails. The layer still receives its mesh, with nothing in it.
TEST_F(EnvironmentTest, RailCellWithASingleMeshPieceDrawsNothing) {
    Model("flat_rail", EnvironmentType::Rail, ShapeType::V);
    Build({Rail({0, 0}, ShapeType::V)});
    EXPECT_TRUE(RailDrawn().empty());
    EXPECT_EQ(environment->rail->Filter()->sharedMesh(), environment->railMesh);
    EXPECT_EQ(environment->railMesh->vertexCount(), 0);
}

TEST_F(EnvironmentTest, RailCellsTakeOnlyPiecesWithAnEmptyMask) {
    EnvironmentMultipleMeshModel* masked = Rails("masked", ShapeType::V);
    // Set after Rails() has serialised everything, so the build has to read the mask from the
    // piece itself. This piece also comes first in the list; order alone would choose it.
    masked->mask = TileMask(Up, TileType::None);
    Rails("plain", ShapeType::V);
    Build({Rail({0, 0}, ShapeType::V)});
    EXPECT_EQ(RailDrawn(), std::vector<std::string>{"plain"});
}

TEST_F(EnvironmentTest, BoardWithoutRoadsStillGetsAnEmptyRoadMesh) {
    Build({});
    // Stops the test here if there is no mesh, since the sub-mesh count below dereferences it.
    ASSERT_NE(environment->roadMesh, nullptr);
    EXPECT_EQ(environment->road->Filter()->sharedMesh(), environment->roadMesh);
    EXPECT_EQ(environment->roadMesh->subMeshCount(), 0);
    // No rail anywhere: the rail layer is left as it was.
    EXPECT_EQ(environment->rail->Filter()->sharedMesh(), nullptr);
}

// The two V tiles end up in one sub-mesh although the X tile lies between them, and the materials
// keep the order of first use. That gives 2 x 6 = 12 indices in sub-mesh 0 and 3 x 4 = 12 vertices
// in the whole mesh.
TEST_F(EnvironmentTest, OneSubMeshPerMaterial) {
    Model("road_v", EnvironmentType::Road, ShapeType::V);
    Model("road_x", EnvironmentType::Road, ShapeType::X);
    Build({Road({0, 0}, ShapeType::V), Road({0, 1}, ShapeType::X), Road({0, 2}, ShapeType::V)});
    EXPECT_EQ(RoadDrawn(), (std::vector<std::string>{"road_v", "road_x"}));
    EXPECT_EQ(environment->roadMesh->subMeshCount(), 2);
    EXPECT_EQ(environment->roadMesh->GetTriangles(0).size(), 12u);
    EXPECT_EQ(environment->roadMesh->vertexCount(), 12);
}

TEST_F(EnvironmentTest, PiecesArePlacedAtTheirCells) {
    Model("road_v", EnvironmentType::Road, ShapeType::V);
    Build({Road({2, 3}, ShapeType::V)});
    // The expected place comes from the same plane that lays out the level, so the test holds no
    // world coordinates of its own.
    const Vantor::Vector3 at = Level::Plane().PhysicalPosition({2, 3});
    const Vantor::Bounds bounds = environment->roadMesh->bounds();
    EXPECT_NEAR(bounds.center.x, at.x, 1e-4f);
    EXPECT_NEAR(bounds.center.z, at.z, 1e-4f);
}

// A piece keeps its model's own turn and scale relative to the ground, but not its place.
TEST_F(EnvironmentTest, PiecesTakeTheirModelsTurnAndScale) {
    EnvironmentModel* across = Model("road_h", EnvironmentType::Road, ShapeType::H);
    // An offset that must not show: the bounds are still expected around the cell's own position.
    across->transform()->SetLocalPosition({5.0f, 0.0f, 5.0f});
    across->transform()->SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
    across->transform()->SetLocalScale({2.0f, 1.0f, 1.0f});
    // Unequal sides make the order of scale and turn visible. Scaling 1 by 0.2 along x gives 2 by
    // 0.2, and the turn puts the 2 on z. Turning first would give 0.4 on x and 1 on z.
    auto thin = std::make_shared<Vantor::Mesh>("thin");
    thin->SetVertices({{-0.5f, 0.0f, -0.1f}, {0.5f, 0.0f, -0.1f}, {-0.5f, 0.0f, 0.1f}, {0.5f, 0.0f, 0.1f}});
    thin->SetTriangles({0, 2, 1, 2, 3, 1});
    across->Filter()->SetSharedMesh(thin);
    Build({Road({0, 0}, ShapeType::H)});
    const Vantor::Vector3 at = Level::Plane().PhysicalPosition({0, 0});
    const Vantor::Bounds bounds = environment->roadMesh->bounds();
    EXPECT_NEAR(bounds.center.x, at.x, 1e-4f);
    EXPECT_NEAR(bounds.center.z, at.z, 1e-4f);
    // Two units long along x, turned onto z.
    EXPECT_NEAR(bounds.size().z, 2.0f, 1e-4f);
    EXPECT_NEAR(bounds.size().x, 0.2f, 1e-4f);
}

// Within a tile the arrow is merged before the road, so the first tile puts "arrow" at index 0 and
// "road_v" at index 1. The second tile finds no Down arrow and still adds its road, which makes 2
// x 6 indices in sub-mesh 1.
TEST_F(EnvironmentTest, OneWayCellGetsItsArrowAndMissingArrowStillDrawsTheRoad) {
    Quorvik::Engine::DevCapture capture;
    Model("road_v", EnvironmentType::Road, ShapeType::V);
    Arrow(Direction2D::Up);
    Build({Road({0, 0}, ShapeType::V, TileMask::None, Direction2D::Up),
           Road({0, 1}, ShapeType::V, TileMask::None, Direction2D::Down)});
    EXPECT_EQ(RoadDrawn(), (std::vector<std::string>{"arrow", "road_v"}));
    EXPECT_EQ(environment->roadMesh->GetTriangles(1).size(), 12u);  // both cells have their road
    // The main thread's queue is emptied before the captured texts are read, so messages posted to
    // it have been delivered.
    Vantor::MainThread::Drain();
    const auto texts = capture.Texts();
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const std::string& text) {
        return text.find("Can't find one way road arrow for direction:<Down>") != std::string::npos;
    }));
}

// Three of the four tiles have no piece: there is no H road for (4, 5), none for the road half of
// the RH crossing at (1, 1), and no rail at all for (2, 2). The failing tile comes first, so the 4
// vertices show that the build went on after it. The text says "road" for the rail tile too.
TEST_F(EnvironmentTest, CellWithoutAPieceIsWarnedAndTheBuildGoesOn) {
    Quorvik::Engine::DevCapture capture;
    Model("road_v", EnvironmentType::Road, ShapeType::V);
    Build({Road({4, 5}, ShapeType::H), Road({0, 0}, ShapeType::V), Road({1, 1}, ShapeType::RH), Rail({2, 2}, ShapeType::H)});
    EXPECT_EQ(RoadDrawn(), std::vector<std::string>{"road_v"});
    EXPECT_EQ(environment->roadMesh->vertexCount(), 4);
    Vantor::MainThread::Drain();
    const auto texts = capture.Texts();
    for (const char* cell : {"(4, 5)", "(1, 1)", "(2, 2)"}) {
        EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [cell](const std::string& text) {
            return text.find(std::string("Can't find road for xy:<") + cell + ">") != std::string::npos;
        })) << cell;
    }
}

TEST_F(EnvironmentTest, GrassCoversTheFieldWithHalfACellMore) {
    Model("grass", EnvironmentType::Grass, ShapeType::None);
    Build({});
    const auto& mesh = environment->grass->Filter()->sharedMesh();
    ASSERT_NE(mesh, nullptr);
    const Vantor::Vector3 min = Level::Plane().PhysicalPosition({-1, -2});
    const Vantor::Vector3 max = Level::Plane().PhysicalPosition({2, 3});
    const Vantor::Bounds bounds = mesh->bounds();
    // The span runs between the centres of the outer cells, so half a unit is added at either end.
    // With cells one unit apart, x from -1 to 2 gives 3 + 1 = 4. The absolute value keeps this
    // true whichever way an axis of the plane runs.
    EXPECT_NEAR(bounds.size().x, std::fabs(max.x - min.x) + 1.0f, 1e-4f);
    EXPECT_NEAR(bounds.size().z, std::fabs(max.z - min.z) + 1.0f, 1e-4f);
    EXPECT_EQ(Names(environment->grass->Render()->sharedMaterials()), std::vector<std::string>{"grass"});
}

// A grass piece with any mask is not taken. The ground mesh does not depend on the piece and is
// made anyway; only its material stays null.
TEST_F(EnvironmentTest, GrassWithoutAnUnmaskedGrassPieceHasNoMaterial) {
    Model("grass", EnvironmentType::Grass, ShapeType::None, TileMask(Up, TileType::None));
    Build({});
    EXPECT_NE(environment->grass->Filter()->sharedMesh(), nullptr);
    EXPECT_EQ(environment->grass->Render()->sharedMaterial(), nullptr);
}

// The rail output and a fitting rail piece are both present, yet nothing reaches them. The rail
// half of a crossing is collected while the road layer is built, so it goes away with that layer.
TEST_F(EnvironmentTest, AbsentRendererSkipsItsLayerCrossingRailsIncluded) {
    Model("road_v", EnvironmentType::Road, ShapeType::V);
    Rails("rail_h", ShapeType::H);
    environment->road = nullptr;
    environment->grass = nullptr;
    Build({Road({0, 0}, ShapeType::RV)});
    EXPECT_EQ(environment->rail->Filter()->sharedMesh(), nullptr);
}

TEST_F(EnvironmentTest, ReusedComponentDrawsOnlyTheNewBoard) {
    Model("road_v", EnvironmentType::Road, ShapeType::V);
    Rails("rail_v", ShapeType::V);
    Build({Road({0, 0}, ShapeType::V), Rail({1, 0}, ShapeType::V)});
    EXPECT_EQ(environment->railMesh->vertexCount(), 8);
    // This board has no rail, but the component still holds a rail mesh from the first one. That
    // mesh has to be emptied, unlike on a first build without rails, where the rail filter is left
    // alone.
    Build({Road({3, 3}, ShapeType::V)});
    EXPECT_EQ(environment->roadMesh->vertexCount(), 4);
    EXPECT_EQ(environment->railMesh->vertexCount(), 0);
    EXPECT_TRUE(environment->railMaterials.empty());
}

// All three layers are filled first, so the empty filters and material lists afterwards are the
// work of PostDestroy, which is called directly here.
TEST_F(EnvironmentTest, TakeDownClearsEveryRenderer) {
    Model("grass", EnvironmentType::Grass, ShapeType::None);
    Model("road_v", EnvironmentType::Road, ShapeType::V);
    Rails("rail_v", ShapeType::V);
    Build({Road({0, 0}, ShapeType::V), Rail({1, 0}, ShapeType::V)});
    environment->PostDestroy();
    for (EnvironmentRender* layer : {environment->grass.get(), environment->road.get(), environment->rail.get()}) {
        EXPECT_EQ(layer->Filter()->sharedMesh(), nullptr);
        EXPECT_TRUE(layer->Render()->sharedMaterials().empty());
    }
}

// The first piece looks at direct neighbours only, the second carries the Extra bit and a cell two
// steps up. One such piece is enough to turn the answer, and adding it after the first question
// shows that the answer follows the list.
TEST_F(EnvironmentTest, ExtraMaskFollowsThePieces) {
    Model("road_v", EnvironmentType::Road, ShapeType::V, TileMask(Up, Down));
    EXPECT_FALSE(environment->ExtraMask());
    Model("road_far", EnvironmentType::Road, ShapeType::V, TileMask(TileType::Extra | TileType::Xo0Yp2, TileType::None));
    EXPECT_TRUE(environment->ExtraMask());
}

// A pool that lists one template only.
class OneTemplatePool : public Quorvik::Engine::IPool {
public:
    // Borrows the object without owning it, so the object has to outlive the pool.
    explicit OneTemplatePool(SceneObject* object) : object(object) {}
    bool CreateObject(const Match&, SceneObject*& instance) override {
        instance = nullptr;
        return false;
    }
    bool DestroyObject(SceneObject*) override { return false; }
    bool TryTemplateObject(const Match& match, SceneObject*& templateObject) override {
        // The matcher is tested before it is called, so an empty one counts as no match, and the
        // out parameter is written on both paths.
        templateObject = match && match(object) ? object : nullptr;
        return templateObject != nullptr;
    }

private:
    SceneObject* object;
};

TEST_F(EnvironmentTest, BuilderComputesTheExtraBitWhenTheGroundTemplateUsesIt) {
    // A static that outlives a single test, so it is put back to -1, undecided, before the first
    // read and again at the end.
    BuilderSettings::extraEnvironment = -1;
    BuilderSettings::Builder plain;
    ASSERT_TRUE(BuilderSettings::TryLevel({{"env:Road|V"}}, plain));
    EXPECT_FALSE(plain.environments[0].mask.Extra());
    EXPECT_EQ(BuilderSettings::extraEnvironment, -1);  // no template yet: asked again next time

    Model("road_far", EnvironmentType::Road, ShapeType::V, TileMask(TileType::Extra, TileType::None));
    OneTemplatePool pool(environment->sceneObject());
    // Outside the running application the global pool is the editor's.
    Quorvik::Engine::App::SetPlatform(Quorvik::Engine::App::AppPlatform(false, true, true, false));
    // This global keeps a bare pointer to a local pool, so it has to be cleared before the test
    // returns.
    Quorvik::Engine::IPool::editorPool = &pool;
    BuilderSettings::Builder extra;
    const bool read = BuilderSettings::TryLevel({{"env:Road|V"}}, extra);
    // The globals are restored before any assertion, because a failed ASSERT leaves the test at
    // once and later tests would see the pool and the platform set here.
    Quorvik::Engine::IPool::editorPool = nullptr;
    Quorvik::Engine::App::SetPlatform(Quorvik::Engine::App::AppPlatform());
    // Copied out before the reset below, as the check on it comes later.
    const int32_t decided = BuilderSettings::extraEnvironment;
    BuilderSettings::extraEnvironment = -1;
    ASSERT_TRUE(read);
    EXPECT_EQ(decided, 1);
    EXPECT_TRUE(extra.environments[0].mask.Extra());
}

TEST_F(EnvironmentTest, ShippedTemplateHasAPieceForEveryRoadShape) {
    // Registration comes first, since Instantiate finds the template by its path.
    EnvironmentTemplate::Register();
    SceneObject* object = Vantor::Templates::Instantiate(EnvironmentTemplate::Path);
    ASSERT_NE(object, nullptr);
    auto* ground = object->GetComponent<Environment>();
    ASSERT_NE(ground, nullptr);
    EXPECT_FALSE(ground->ExtraMask());
    // Asks which pieces a tile would take without building a mesh, so the object names can be
    // compared directly.
    const auto piece = [ground](ShapeType shape, TileMask mask, std::optional<Direction2D> direction = std::nullopt) {
        return ground->Pieces(Road({0, 0}, shape, mask, direction));
    };
    EXPECT_EQ(piece(ShapeType::TR, Around({Up, Down, Right})).road->sceneObject()->name(), "RoadJoinUpDownRight");
    EXPECT_EQ(piece(ShapeType::LU, Around({Up, Left})).road->sceneObject()->name(), "RoadTurnUpLeft");
    EXPECT_EQ(piece(ShapeType::X, Around({Up, Down, Left, Right})).road->sceneObject()->name(), "RoadCross");
    // With a road on one side only, no masked crossing fits and the plain X piece takes over; with
    // all four sides filled, the line above gets the cross.
    EXPECT_EQ(piece(ShapeType::X, Around({Up})).road->sceneObject()->name(), "RoadX");
    EXPECT_EQ(piece(ShapeType::CH, Around({})).road->sceneObject()->name(), "RoadCrosswalkH");
    // One tile yields three pieces here: the road along its shape, the rail across it and the
    // arrow for its direction.
    const auto crossing = piece(ShapeType::RH, Around({Left, Right}), Direction2D::Left);
    EXPECT_EQ(crossing.road->sceneObject()->name(), "RoadH");
    EXPECT_EQ(crossing.rail->sceneObject()->name(), "RailV");
    EXPECT_EQ(crossing.arrow->sceneObject()->name(), "ArrowLeft");
    // The crossing has no direction, so its road material is listed first and the arrow of the
    // second tile follows. These rails have different materials for sleepers and steel, hence two
    // entries where the fixture's rail pieces give one.
    ground->WillLoad({Road({0, 0}, ShapeType::RV), Road({0, 1}, ShapeType::V, TileMask::None, Direction2D::Down)},
                     {{-1, -1}, {1, 2}});
    EXPECT_EQ(Names(ground->roadMaterials), (std::vector<std::string>{"road", "road_arrow"}));
    EXPECT_EQ(Names(ground->railMaterials), (std::vector<std::string>{"rail_sleepers", "rail_steel"}));
}

}  // namespace
