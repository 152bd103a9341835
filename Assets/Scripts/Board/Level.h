#pragma once

#include "Assets/Scripts/Board/LevelTile.h"
#include "Runtime/Engine/Async/GameBehaviour.h"
#include "Runtime/Engine/Grid/Grid2D.h"
#include "Runtime/Engine/Grid/Plane2D.h"

// The component at the root of a level scene. So far what the board elements read of it: the
// board plane and the last frame and fixed step times passed to them.
class Level : public Quorvik::Engine::GameBehaviour {
public:
    // The runtime grid: each cell's ground and covering element. Empty until attached.
    Quorvik::Engine::Grid2D<LevelTile> runtimeTiles{Vantor::Vector2Int{0, 0}, Vantor::Vector2Int{0, 0}, Plane(),
                                                    Quorvik::Engine::Field2D::None};
    const Quorvik::Engine::Grid2D<LevelTile>& RuntimeTiles() const { return runtimeTiles; }

    // Every cell position and look direction of the board is placed on this plane.
    static const Quorvik::Engine::Plane2D& Plane() { return Quorvik::Engine::Plane2D::QuadrantIV::CellY(); }

    float runtimeDeltaUpdate = 0.0f;
    float runtimeDeltaFixed = 0.0f;
};
