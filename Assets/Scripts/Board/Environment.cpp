/*
 * Rebuilds the board's ground by gathering the meshes of the pieces that fit each cell into a road
 * batch and a rail batch, then baking each batch into one mesh for an output renderer. WillLoad
 * drives this: it empties what the last board left, then lays grass, road cells and rail cells.
 * Crossings and plain rail cells feed the same rail batch, so it is merged only after both passes,
 * while the road batch is merged at the end of its own pass. Piece lookup reads the lists that
 * OnEditorSerialize fills, so they must be filled before a load.
 */
#include "Assets/Scripts/Board/Environment.h"

#include <cmath>
#include <string>

#include "Assets/Scripts/Board/EnvironmentMultipleMeshModel.h"
#include "Assets/Scripts/Board/Level.h"
#include "Runtime/Engine/Dev/Facade/Dev.h"
#include "Runtime/Engine/Dev/Facade/DevLog.h"
#include "Runtime/Engine/Extensions/TransformExtension.h"
#include "Runtime/Engine/Grid/Mesh2D.h"
#include "Runtime/Engine/Values/EnumUtils.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Math/VectorText.h"

using Quorvik::Engine::BatchCombine;
using Quorvik::Engine::BatchPackage;
using Quorvik::Engine::TileMask;
using Quorvik::Engine::TransformExtension;

namespace {

constexpr BatchPackage::CompareType SharedMaterial = BatchPackage::CompareType::CompareMaterialSharedID;

// A piece without a mesh adds nothing, so it leaves no empty material group behind.
void Add(BatchPackage& batch, const BatchCombine& combine) {
    if (combine.Mesh() != nullptr) batch.Extend(combine);
}

}  // namespace

// Both lists are cleared before the root is checked, so a missing root leaves them empty instead
// of holding models from an earlier run.
void Environment::OnEditorSerialize() {
    allModels.clear();
    oneWayRoadArrowModels.clear();
    Vantor::Transform* root = rootModel.get();
    if (root == nullptr) return;
    // The order found here is the order ExtTryModel tries the pieces in, so moving a piece under
    // the root can change which one a cell gets.
    for (EnvironmentModel* model : root->sceneObject()->GetComponentsInChildren<EnvironmentModel>(true))
        allModels.emplace_back(model);
    for (auto* arrow : root->sceneObject()->GetComponentsInChildren<OneWayRoadArrowEnvironmentModel>(true))
        oneWayRoadArrowModels.emplace_back(arrow);
}

void Environment::WillLoad(const std::vector<LevelTile>& tiles, const Bounds& bounds) {
    // One component may build several boards: every build starts from empty batches, meshes and
    // material lists, so no piece of an earlier board is drawn again.
    for (auto* batch : {&roadBatch, &railBatch}) {
        if (*batch == nullptr) *batch = std::make_shared<BatchPackage>();
        (*batch)->Clear();
    }
    // The two mesh objects are made on the first load and refilled on later ones; only the grass
    // gets a new mesh each time.
    for (auto* mesh : {&roadMesh, &railMesh}) {
        if (*mesh == nullptr) *mesh = std::make_shared<Vantor::Mesh>();
        (*mesh)->Clear();
    }
    roadMaterials.clear();
    railMaterials.clear();

    if (grass.get() != nullptr) Grass(bounds);
    // Set by Road when it meets a crossing and by Rail when it meets a rail cell. It stays false
    // on a board with neither, and the merge is then skipped; railMesh was already emptied above.
    bool railBuilt = false;
    if (road.get() != nullptr) Road(tiles, railBuilt);
    if (rail.get() != nullptr) Rail(tiles, railBuilt);
    // This has to follow both passes, because merging after Road alone would leave out the plain
    // rail cells. With crossings but no rail output, Merge still bakes the mesh and assigns it to
    // nothing.
    if (railBuilt) Merge(*railBatch, railMesh, railMaterials, rail.get());
}

void Environment::Grass(const Bounds& bounds) {
    const auto& plane = Level::Plane();
    const Vantor::Vector3 min = plane.PhysicalPosition(bounds.first);
    const Vantor::Vector3 max = plane.PhysicalPosition(bounds.second);
    // The absolute values keep the size positive on an axis where the plane puts the min cell at
    // the larger coordinate.
    const Vantor::Vector3 size(std::fabs(max.x - min.x), std::fabs(max.y - min.y), std::fabs(max.z - min.z));
    Vantor::Bounds area((min + max) * 0.5f, size);
    // The span runs between cell positions, while the template's pieces are unit quads centred on
    // those positions and reach half a unit past it. Columns 0 to 4, for example, are five cells
    // but only four steps apart. The growth makes up for that rim.
    area.Expand(1.0f);
    const Quorvik::Engine::MeshValue value = Quorvik::Engine::Mesh2D::BoundsMesh(area, plane.Axis());
    auto mesh = std::make_shared<Vantor::Mesh>("Grass");
    mesh->SetVertices(value.vertices);
    mesh->SetNormals(value.normals);
    mesh->SetUv(value.uv);
    mesh->SetTriangles(value.triangles);
    mesh->RecalculateBounds();
    EnvironmentModel* model = nullptr;
    // The authored grass model lends only its material, since the mesh comes from the field's
    // bounds. Without a matching model or renderer this stays null, and null is what the output
    // renderer receives.
    std::shared_ptr<Vantor::Material> material;
    if (EnvironmentRenderModelExtension::ExtTryModel(allModels, EnvironmentType::Grass, ShapeType::None, TileMask::None,
                                                     model) &&
        model->Render() != nullptr)
        material = model->Render()->sharedMaterial();
    if (Vantor::MeshFilter* filter = grass->Filter()) filter->SetSharedMesh(mesh);
    if (Vantor::MeshRenderer* render = grass->Render()) render->SetSharedMaterial(material);
}

// Only selects pieces and adds nothing to a batch. A crossing is looked up twice, once as rail and
// once as road, with the same mask; a cell without rail keeps a null rail and a rail shape of
// None.
Environment::RoadPieces Environment::Pieces(const LevelTile& tile) const {
    RoadPieces pieces;
    pieces.roadShape = tile.ShapeEnvironment();
    const TileMask& mask = tile.MaskEnvironment();
    if (ShapeTypeExtension::HasRail(pieces.roadShape)) {
        // The rail shape must be taken first, because the next line overwrites the combined shape
        // it is derived from.
        pieces.railShape = ShapeTypeExtension::ToRailShape(pieces.roadShape);
        pieces.roadShape = ShapeTypeExtension::ToRoadShape(pieces.roadShape);
        EnvironmentRenderModelExtension::ExtTryModel(allModels, EnvironmentType::Rail, pieces.railShape, mask, pieces.rail);
    }
    if (tile.EnvironmentDirection.has_value()) {
        for (const auto& entry : oneWayRoadArrowModels) {
            OneWayRoadArrowEnvironmentModel* arrow = entry.get();
            if (arrow == nullptr || arrow->direction != *tile.EnvironmentDirection) continue;
            pieces.arrow = arrow;
            break;
        }
    }
    // Runs after the split above, so a crossing is matched by its road half.
    EnvironmentRenderModelExtension::ExtTryModel(allModels, EnvironmentType::Road, pieces.roadShape, mask, pieces.road);
    return pieces;
}

void Environment::Road(const std::vector<LevelTile>& tiles, bool& railBuilt) {
    auto* log = Quorvik::Engine::Dev::Log();
    for (const LevelTile& tile : tiles) {
        if (tile.Environment() != EnvironmentType::Road) continue;
        const Vantor::Vector3 position = Level::Plane().PhysicalPosition(tile.XY());
        const RoadPieces pieces = Pieces(tile);
        // Asks the tile again, because the road shape in `pieces` has already lost its rail half.
        if (ShapeTypeExtension::HasRail(tile.ShapeEnvironment())) {
            railBuilt = true;
            if (pieces.rail != nullptr) ExtendRail(pieces.rail, position);
            else if (log != nullptr) log->Warning(*this, "Can't find road for xy:<" + Vantor::ToText(tile.XY()) + ">");
        }
        if (tile.EnvironmentDirection.has_value()) {
            if (OneWayRoadArrowEnvironmentModel* arrow = pieces.arrow) {
                // An arrow keeps its authored offset, unlike road pieces, whose own position is
                // ignored. The template's arrows sit at height 0.015, so they land just above the
                // road quads at 0.01.
                const Vantor::Vector3 shift = TransformExtension::ExtRelativePosition(transform(), arrow->transform());
                Add(*roadBatch, Combine(arrow->filter.get(), arrow->render.get(), position + shift, arrow->transform()));
            } else if (log != nullptr) {
                log->Error(*this, "Can't find one way road arrow for direction:<" +
                                      Quorvik::Engine::EnumUtils::Name(*tile.EnvironmentDirection) + ">");
            }
        }
        if (pieces.road != nullptr)
            Add(*roadBatch, Combine(pieces.road->Filter(), pieces.road->Render(), position, pieces.road->transform()));
        else if (log != nullptr) log->Warning(*this, "Can't find road for xy:<" + Vantor::ToText(tile.XY()) + ">");
    }
    // Runs even when no cell was road, so the output is given the emptied mesh rather than keeping
    // an old board's.
    Merge(*roadBatch, roadMesh, roadMaterials, road.get());
}

// Only adds to the batch, which may already hold crossings from Road; WillLoad does the merge.
void Environment::Rail(const std::vector<LevelTile>& tiles, bool& railBuilt) {
    auto* log = Quorvik::Engine::Dev::Log();
    for (const LevelTile& tile : tiles) {
        if (tile.Environment() != EnvironmentType::Rail) continue;
        railBuilt = true;
        EnvironmentModel* model = nullptr;
        if (EnvironmentRenderModelExtension::ExtTryModel(allModels, EnvironmentType::Rail, tile.ShapeEnvironment(),
                                                         TileMask::None, model))
            ExtendRail(model, Level::Plane().PhysicalPosition(tile.XY()));
        else if (log != nullptr)
            log->Warning(*this, "Can't find road for xy:<" + Vantor::ToText(tile.XY()) + ">");
    }
}

void Environment::ExtendRail(EnvironmentModel* model, Vantor::Vector3 position) {
    // A single-mesh piece has no rail parts, so it draws nothing here.
    auto* multiple = dynamic_cast<EnvironmentMultipleMeshModel*>(model);
    // A null model also ends here, since the cast of a null pointer is null.
    if (multiple == nullptr) return;
    // Needed when this public method is called before the first WillLoad, which otherwise makes
    // the batch.
    if (railBatch == nullptr) railBatch = std::make_shared<BatchPackage>();
    for (const EnvironmentMesh& part : multiple->Mesh()) Add(*railBatch, GetBatchCombine(part, position));
}

BatchCombine Environment::GetBatchCombine(const EnvironmentMesh& mesh, Vantor::Vector3 position) const {
    // Rotation and scale come from the part itself, not from its model, because the template turns
    // the parts of a horizontal rail and leaves their holder unturned.
    const Vantor::Transform* at = mesh.Renderer.get() != nullptr ? mesh.Renderer->transform()
                                  : mesh.Filter.get() != nullptr  ? mesh.Filter->transform()
                                                                  : nullptr;
    return Combine(mesh.Filter.get(), mesh.Renderer.get(), position, at);
}

// The cell's position replaces that of the piece, and only rotation and scale are taken from `at`.
// A missing filter gives a null mesh, which Add then drops.
BatchCombine Environment::Combine(Vantor::MeshFilter* filter, Vantor::MeshRenderer* render, Vantor::Vector3 position,
                                  const Vantor::Transform* at) const {
    const Vantor::Matrix4x4 matrix =
        Vantor::Matrix4x4::TRS(position, TransformExtension::ExtRelativeRotation(transform(), at),
                               TransformExtension::ExtRelativeScale(transform(), at));
    return BatchCombine(filter != nullptr ? filter->sharedMesh().get() : nullptr,
                        render != nullptr ? render->sharedMaterial() : nullptr, matrix);
}

void Environment::Merge(BatchPackage& batch, std::shared_ptr<Vantor::Mesh>& mesh,
                        std::vector<std::shared_ptr<Vantor::Material>>& materials, EnvironmentRender* render) {
    // Mesh and material list are filled by the same call and must be handed over together, since
    // each sub-mesh is drawn with the material at its own index.
    batch.Batch(mesh.get(), &materials, SharedMaterial);
    if (render == nullptr) return;
    if (Vantor::MeshFilter* filter = render->Filter()) filter->SetSharedMesh(mesh);
    if (Vantor::MeshRenderer* renderer = render->Render()) renderer->SetSharedMaterials(materials);
}

// Takes the built meshes and materials off the output renderers. An output that is missing, or
// lacks one of its two components, is skipped.
void Environment::PostDestroy() {
    for (EnvironmentRender* layer : {grass.get(), road.get(), rail.get()}) {
        if (layer == nullptr) continue;
        if (Vantor::MeshFilter* filter = layer->Filter()) filter->SetSharedMesh(nullptr);
        if (Vantor::MeshRenderer* renderer = layer->Render()) renderer->SetSharedMaterials({});
    }
}
