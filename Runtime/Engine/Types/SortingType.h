/*
 * Pairs a sorting layer's number with its name as plain data; nothing here checks that the two
 * belong together.
 */
#pragma once

#include <cstdint>
#include <string>

namespace Quorvik::Engine {

// A sorting layer: the engine's identifier and its name.
class SortingType {
public:
    static constexpr const char* EditorPropertyIndexLayer = "indexLayer";
    static constexpr const char* EditorPropertyNameLayer = "nameLayer";

    // A default value has index 0 and an empty name.
    SortingType() = default;
    SortingType(int32_t indexLayer, std::string nameLayer) : indexLayer(indexLayer), nameLayer(std::move(nameLayer)) {}

    int32_t Index() const { return indexLayer; }
    const std::string& Name() const { return nameLayer; }

private:
    int32_t indexLayer = 0;
    std::string nameLayer;
};

}  // namespace Quorvik::Engine
