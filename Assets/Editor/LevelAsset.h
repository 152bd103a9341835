#pragma once

#include <cstdint>
#include <memory>

#include "Assets/Editor/LevelData.h"

// The authored level asset: its data forwards record changes while the asset is enabled.
class LevelAsset {
public:
    std::shared_ptr<LevelData> Data = std::make_shared<LevelData>();
    // Kept for the tool's front end; nothing here reads it.
    int32_t LevelSourcePriority = 0;

    void OnEnable() {
        if (Data) Data->Subscribe();
    }
    void OnDisable() {
        if (Data) Data->Unsubscribe();
    }
};
