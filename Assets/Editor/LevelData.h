#pragma once

#include <memory>
#include <vector>

#include "Assets/Editor/CarDataBase.h"
#include "Assets/Editor/DecorData.h"
#include "Assets/Editor/RoadTileData.h"
#include "Vantor/Events/Event.h"
#include "Vantor/Events/EventHandle.h"
#include "Vantor/Math/Vector2Int.h"

// The authored content of one level: grid size, road tiles and the element records. While
// subscribed it forwards every record's MarkedDirty as its own.
class LevelData {
public:
    using Element = std::shared_ptr<TileElementDataBase>;

    // Columns, rows.
    Vantor::Vector2Int Dimension{10, 12};
    std::vector<std::shared_ptr<RoadTileData>> RoadTiles;
    std::vector<Element> Interactables;
    std::vector<std::shared_ptr<CarDataBase>> Cars;
    std::vector<std::shared_ptr<DecorData>> Decors;

    // Raised by the tool's front end; only MarkedDirty is raised here.
    Vantor::Event<Vantor::Vector2Int> DimensionChanged;
    Vantor::Event<> Cleared;
    Vantor::Event<RoadTileData*> RoadTileAdded;
    Vantor::Event<RoadTileData*> RoadTileRemoved;
    Vantor::Event<TileElementDataBase*> TileElementAdded;
    Vantor::Event<TileElementDataBase*> TileElementRemoved;
    Vantor::Event<> MarkedDirty;
    Vantor::Event<> RoadTileShapesRefreshed;

    LevelData() = default;
    LevelData(const LevelData&) = delete;
    LevelData& operator=(const LevelData&) = delete;
    ~LevelData();

    // Decors, then cars, then interactables, each in list order.
    std::vector<Element> AllTileElements() const;
    void Subscribe();
    void Unsubscribe();
    void OnChildMarkedDirty() { MarkedDirty.Raise(); }

private:
    struct Link {
        std::weak_ptr<void> owner;
        Vantor::Event<>* event = nullptr;
        Vantor::EventHandle handle;
    };
    void Attach(std::shared_ptr<void> owner, Vantor::Event<>& event);

    // Every attachment made, so that none outlives this level data.
    std::vector<Link> links;
};
