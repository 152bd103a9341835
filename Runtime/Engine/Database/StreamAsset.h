#pragma once

#include <vector>

#include "Runtime/Engine/Database/DatabaseAbstract.h"
#include "Runtime/Engine/Database/StreamRefer.h"

namespace Quorvik::Engine {

// A stored list of streaming-asset references.
class StreamAsset : public DatabaseAbstract {
public:
    static constexpr const char* TypeName = "Quorvik.Engine.StreamAsset";
    static void RegisterAssetType();
    const std::vector<StreamRefer>& Files() const { return files; }

    std::vector<StreamRefer> files;
};

}  // namespace Quorvik::Engine
