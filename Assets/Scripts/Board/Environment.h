#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "Assets/Scripts/Board/EnvironmentMesh.h"
#include "Assets/Scripts/Board/EnvironmentModel.h"
#include "Assets/Scripts/Board/EnvironmentRender.h"
#include "Assets/Scripts/Board/EnvironmentRenderModelExtension.h"
#include "Assets/Scripts/Board/LevelTile.h"
#include "Assets/Scripts/Board/OneWayRoadArrowEnvironmentModel.h"
#include "Runtime/Engine/Batch/BatchCombine.h"
#include "Runtime/Engine/Batch/BatchPackage.h"
#include "Vantor/Math/Vector2Int.h"
#include "Vantor/Math/Vector3.h"

// The board's ground as three renderers: a grass quad under the field, one merged road mesh
// (pieces and one-way arrows) and one merged rail mesh, with one sub-mesh per material. The
// pieces are authored models under rootModel, chosen per cell by shape and neighbour mask.
class Environment : public Vantor::Cloneable<Environment, Quorvik::Engine::GameBehaviour> {
public:
    using Bounds = std::pair<Vantor::Vector2Int, Vantor::Vector2Int>;

    // The pieces one road cell is drawn with; none where nothing fits.
    struct RoadPieces {
        EnvironmentModel* road = nullptr;
        EnvironmentModel* rail = nullptr;
        OneWayRoadArrowEnvironmentModel* arrow = nullptr;
        ShapeType roadShape = ShapeType::None;
        ShapeType railShape = ShapeType::None;
    };

    Vantor::Ref<EnvironmentRender> grass;
    Vantor::Ref<EnvironmentRender> road;
    Vantor::Ref<EnvironmentRender> rail;
    Vantor::Ref<Vantor::Transform> rootModel;
    EnvironmentRenderModelExtension::Models allModels;
    std::vector<Vantor::Ref<OneWayRoadArrowEnvironmentModel>> oneWayRoadArrowModels;
    std::shared_ptr<Quorvik::Engine::BatchPackage> roadBatch;
    std::shared_ptr<Quorvik::Engine::BatchPackage> railBatch;
    std::shared_ptr<Vantor::Mesh> roadMesh;
    std::shared_ptr<Vantor::Mesh> railMesh;
    std::vector<std::shared_ptr<Vantor::Material>> roadMaterials;
    std::vector<std::shared_ptr<Vantor::Material>> railMaterials;

    // Editing hook: collects the piece and arrow models under rootModel, inactive ones included.
    virtual void OnEditorSerialize();

    // Builds the ground from the builder's tiles and the field's min and max cells.
    void WillLoad(const std::vector<LevelTile>& tiles, const Bounds& bounds);
    // The ground adds no tiles of its own.
    void DidSave(std::vector<LevelTile>&, const Bounds&) {}
    void PostDestroy();
    // Whether any piece's mask uses the extra bit, so the builder must compute it.
    bool ExtraMask() const { return EnvironmentRenderModelExtension::ExtExtraMask(allModels); }
    void ExtendRail(EnvironmentModel* model, Vantor::Vector3 position);
    Quorvik::Engine::BatchCombine GetBatchCombine(const EnvironmentMesh& mesh, Vantor::Vector3 position) const;
    // What a road cell is drawn with: a crossing's road and rail shapes, its arrow and pieces.
    RoadPieces Pieces(const LevelTile& tile) const;

private:
    void Grass(const Bounds& bounds);
    void Road(const std::vector<LevelTile>& tiles, bool& railBuilt);
    void Rail(const std::vector<LevelTile>& tiles, bool& railBuilt);
    // A mesh placed at the cell with the rotation and scale of `at` relative to this component.
    Quorvik::Engine::BatchCombine Combine(Vantor::MeshFilter* filter, Vantor::MeshRenderer* render,
                                          Vantor::Vector3 position, const Vantor::Transform* at) const;
    static void Merge(Quorvik::Engine::BatchPackage& batch, std::shared_ptr<Vantor::Mesh>& mesh,
                      std::vector<std::shared_ptr<Vantor::Material>>& materials, EnvironmentRender* render);
};
