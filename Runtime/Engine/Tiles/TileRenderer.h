#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "Runtime/Engine/Async/GameBehaviour.h"
#include "Runtime/Engine/Tiles/TileAsset.h"
#include "Runtime/Engine/Tiles/TileMesh.h"
#include "Vantor/Core/Cloneable.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/Render/MeshFilter.h"
#include "Vantor/Render/MeshRenderer.h"

namespace Quorvik::Engine {

// Draws an auto-tiled grid with its own mesh: each cell asks for a tag, the first asset with
// that tag gives its pieces.
class TileRenderer : public Vantor::Cloneable<TileRenderer, GameBehaviour> {
public:
    using Tag = std::function<std::string(Vantor::Vector2Int)>;

    std::vector<std::shared_ptr<TileAsset>> assets;

    Vantor::MeshRenderer* Renderer();
    Vantor::MeshFilter* Filter();
    const std::shared_ptr<Vantor::Mesh>& Mesh() const { return tempMesh; }
    const std::vector<std::shared_ptr<Vantor::Material>>& Materials() const { return tempMaterials; }

    void MeshTile(const Grid2D<>& grid, const TileUtils::Fill& fill, const Tag& tile);

    // A cell is filled when it lies in the grid, holds an element and the predicate holds.
    template <typename T>
    void MeshTile(const Grid2D<T>& grid, const std::function<bool(const T&)>& fill,
                  const std::function<std::string(const T&)>& tile) {
        MeshTile(
            static_cast<const Grid2D<>&>(grid),
            [&grid, &fill](Vantor::Vector2Int at) {
                T element{};
                return grid.FieldPosition(at) && grid.TryElement(at, element) && fill && fill(element);
            },
            [&grid, &tile](Vantor::Vector2Int at) { return tile ? tile(grid[at]) : std::string(); });
    }
    // Filled when the element is not empty.
    template <typename T>
    void MeshTile(const Grid2D<T>& grid, const std::function<std::string(const T&)>& tile) {
        static const std::function<bool(const T&)> notEmpty = [](const T& element) { return NotEmpty(element); };
        MeshTile<T>(grid, notEmpty, tile);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    template <typename T>
    static bool NotEmpty(const T& element) {
        if constexpr (std::is_constructible_v<bool, const T&>) return static_cast<bool>(element);
        else return true;
    }

    Vantor::Ref<Vantor::MeshRenderer> cachedRenderer;
    Vantor::Ref<Vantor::MeshFilter> cachedFilter;
    std::shared_ptr<TileMesh> tileMesh;
    std::vector<std::shared_ptr<Vantor::Material>> tempMaterials;
    std::shared_ptr<Vantor::Mesh> tempMesh;
};

}  // namespace Quorvik::Engine
