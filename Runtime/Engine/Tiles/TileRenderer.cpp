/*
 * Owns one dynamic mesh per component and rebuilds it in place whenever a grid is tiled. Awake
 * creates the mesh and hands it to the filter, MeshTile refills it and passes the new materials to
 * the renderer, and OnDestroy takes it back.
 */
#include "Runtime/Engine/Tiles/TileRenderer.h"

#include "Runtime/Engine/App/Global/AppGlobal.h"

namespace Quorvik::Engine {

namespace {
// Its assets are authored files: their type is known before the index is read.
const AppGlobal::Initializer initializer(&TileAsset::RegisterTypes);
}  // namespace

Vantor::MeshRenderer* TileRenderer::Renderer() {
    // Looked up again while the reference is empty; the result can still be null, so callers check
    // it.
    if (cachedRenderer.get() == nullptr) cachedRenderer = GetComponent<Vantor::MeshRenderer>();
    return cachedRenderer.get();
}

Vantor::MeshFilter* TileRenderer::Filter() {
    if (cachedFilter.get() == nullptr) cachedFilter = GetComponent<Vantor::MeshFilter>();
    return cachedFilter.get();
}

void TileRenderer::Awake() {
    GameBehaviour::Awake();
    tileMesh = std::make_shared<TileMesh>();
    tempMesh = std::make_shared<Vantor::Mesh>("TileMesh");
    tempMesh->MarkDynamic();
    tempMaterials.clear();
    if (auto* filter = Filter()) filter->SetSharedMesh(tempMesh);
    if (auto* renderer = Renderer()) renderer->SetSharedMaterials(tempMaterials);
}

void TileRenderer::OnDestroy() {
    // A mesh someone else has put on the filter since is left in place.
    if (auto* filter = Filter(); filter != nullptr && filter->sharedMesh() == tempMesh) filter->SetSharedMesh(nullptr);
    tempMesh.reset();
    GameBehaviour::OnDestroy();
}

void TileRenderer::MeshTile(const Grid2D<>& grid, const TileUtils::Fill& fill, const Tag& tile) {
    // Nothing is built before Awake or after OnDestroy.
    if (tileMesh == nullptr || tempMesh == nullptr) return;
    tileMesh->Mesh(tempMesh.get(), tempMaterials, grid, fill, [this, &tile](Vantor::Vector2Int cell) -> const TileData* {
        if (!tile) return nullptr;
        const std::string tag = tile(cell);
        for (const auto& asset : assets) {
            if (asset != nullptr && asset->tag == tag) return &asset->data;
        }
        return nullptr;
    });
    // The merge makes one sub-mesh per material, so the renderer's list has to follow each build.
    if (auto* renderer = Renderer()) renderer->SetSharedMaterials(tempMaterials);
}

}  // namespace Quorvik::Engine
