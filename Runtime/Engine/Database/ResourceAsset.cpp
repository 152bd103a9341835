#include "Runtime/Engine/Database/ResourceAsset.h"

#include "Runtime/Engine/Database/FileListAsset.h"

namespace Quorvik::Engine {

void ResourceAsset::RegisterAssetType() { RegisterFileListAsset<ResourceAsset>(); }

}  // namespace Quorvik::Engine
