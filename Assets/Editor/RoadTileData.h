#pragma once

#include <cstdint>

#include "Vantor/Events/Event.h"
#include "Vantor/Math/Vector2Int.h"

// One authored road cell. Its setters only raise MarkedDirty when the value really changes.
class RoadTileData {
public:
    enum class RoadShape : int32_t {
        Vertical = 0,
        Horizontal = 1,
        Cross = 2,
        VerticalCrosswalk = 3,
        HorizontalCrosswalk = 4,
        RailwayVertical = 5,
        RailwayHorizontal = 6,
        VerticalCrossRails = 7,
        HorizontalCrossRails = 8,
    };
    // One more than the matching grid direction, so that 0 can mean two-way.
    enum class RoadOneWayDirection : int32_t { None = 0, Up = 1, Right = 2, Down = 3, Left = 4 };

    Vantor::Vector2Int position{};
    RoadShape shape = RoadShape::Vertical;
    RoadOneWayDirection oneWayDirection = RoadOneWayDirection::None;
    bool railway = false;
    bool crosswalk = false;
    // Set by hand rather than derived from the neighbours.
    bool customShape = false;
    Vantor::Event<> MarkedDirty;

    RoadShape Shape() const { return shape; }
    RoadOneWayDirection OneWayDirection() const { return oneWayDirection; }
    bool Railway() const { return railway; }
    bool Crosswalk() const { return crosswalk; }
    bool CustomShape() const { return customShape; }

    void SetShape(RoadShape value) { Change(shape, value); }
    void SetOneWayDirection(RoadOneWayDirection value) { Change(oneWayDirection, value); }
    void SetRailway(bool value) { Change(railway, value); }
    void SetCrosswalk(bool value) { Change(crosswalk, value); }
    void SetCustomShape(bool value) { Change(customShape, value); }

private:
    template <typename T>
    void Change(T& field, T value) {
        if (field == value) return;
        field = value;
        MarkedDirty.Raise();
    }
};
