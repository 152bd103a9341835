#pragma once

#include <cstdint>
#include <string>

#include "Runtime/Engine/Json/JsonAttribute.h"
#include "Runtime/Engine/Tiles/TileType.h"

namespace Quorvik::Engine {

// Two sides of a neighbourhood: the positions that are filled and the positions that are empty.
// A computed mask answers for every examined position; an authored one names only those it needs.
struct TileMask {
    static constexpr const char* EditorPropertyNameFill = "fillType";
    static constexpr const char* EditorPropertyNameClear = "clearType";
    static const TileMask None;

    TileType fillType = TileType::None;
    TileType clearType = TileType::None;

    constexpr TileMask() = default;
    constexpr TileMask(TileType fill, TileType clear) : fillType(fill), clearType(clear) {}
    constexpr explicit TileMask(TileType type) : fillType(type), clearType(type) {}

    bool Extra() const { return TileTypeExtension::ExtExtra(fillType) || TileTypeExtension::ExtExtra(clearType); }
    // Every bit the other wants filled is filled here, and every bit it wants empty is empty here.
    bool Include(const TileMask& other) const;
    friend TileMask operator|(const TileMask& a, const TileMask& b) {
        return {a.fillType | b.fillType, a.clearType | b.clearType};
    }
    friend bool operator==(const TileMask&, const TileMask&) = default;
    int32_t GetHashCode() const;
    // "Mask" or "Mask(extra)", then the rows y = 2 to -2 as "-Y5=" .. "-Y1=" with five symbols
    // for x = -2 to 2: "X" filled, "O" empty, "-" not examined.
    std::string ToString() const;

    static void JsonFields(JsonAttribute::Table<TileMask>& table);
};

}  // namespace Quorvik::Engine
