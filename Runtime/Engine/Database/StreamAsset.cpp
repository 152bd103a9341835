#include "Runtime/Engine/Database/StreamAsset.h"

#include "Runtime/Engine/Database/FileListAsset.h"

namespace Quorvik::Engine {

void StreamAsset::RegisterAssetType() { RegisterFileListAsset<StreamAsset>(); }

}  // namespace Quorvik::Engine
