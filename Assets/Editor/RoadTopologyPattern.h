#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Assets/Editor/RoadTileData.h"

enum class RoadPatternCell : int32_t { Any = 0, Road = 1, Empty = 2 };

// A neighbourhood of a road cell and the shape that cell takes; the front end does the matching.
class RoadTopologyPattern {
public:
    std::string comment;
    bool enabled = true;
    int32_t width = 0;
    int32_t height = 0;
    int32_t centerColumn = 0;
    int32_t centerRow = 0;
    // Row by row, width times height entries.
    std::vector<RoadPatternCell> cells;
    RoadTileData::RoadShape baseTopology = RoadTileData::RoadShape::Vertical;

    bool Enabled() const { return enabled; }
};
