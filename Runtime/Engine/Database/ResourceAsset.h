#pragma once

#include <vector>

#include "Runtime/Engine/Database/DatabaseAbstract.h"
#include "Runtime/Engine/Database/ResourceRefer.h"

namespace Quorvik::Engine {

// A stored list of resource references.
class ResourceAsset : public DatabaseAbstract {
public:
    static constexpr const char* TypeName = "Quorvik.Engine.ResourceAsset";
    static void RegisterAssetType();
    const std::vector<ResourceRefer>& Files() const { return files; }

    std::vector<ResourceRefer> files;
};

}  // namespace Quorvik::Engine
