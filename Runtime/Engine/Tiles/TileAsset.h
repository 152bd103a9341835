#pragma once

#include <string>

#include "Runtime/Engine/Tiles/TileData.h"
#include "Vantor/Resources/Asset.h"

namespace Quorvik::Engine {

// The tile data a cell asks for by tag. Authored as a resource file:
//   {"$type": "TileAsset", "tag", "data": {"material", "size": {"x", "y"}, "tiles": [{"mask":
//    {"fillType", "clearType"}, "offset": {"x", "y"}, "overwrite", "sprite": {"uv": [four {"x", "y"},
//    top-left first], "border": {"x", "y", "z", "w"}, "size": {"x", "y"}}, "border", "size"}]}}
// where a material is the resource path of a material file; a field left out keeps its default.
class TileAsset : public Vantor::Asset {
public:
    static constexpr const char* TypeName = "TileAsset";
    static constexpr const char* FullTypeName = "Quorvik.Engine.TileAsset";

    std::string tag;
    TileData data;

    const std::string& Tag() const { return tag; }
    const TileData& Data() const { return data; }

    // The type and its file reader (and the material file it refers to); once.
    static void RegisterTypes();
};

}  // namespace Quorvik::Engine
