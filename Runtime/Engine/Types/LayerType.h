#pragma once

#include <cstdint>
#include <string>

namespace Quorvik::Engine {

// A render and physics layer named by text, resolved to the engine's index once.
class LayerType {
public:
    static constexpr const char* EditorPropertyNameLayer = "nameLayer";
    static constexpr const char* EditorPropertyIndexLayer = "indexLayer";

    LayerType() = default;
    // Warns "Not exist Layer <name>" when the index is not in 0..31.
    LayerType(std::string nameLayer, int32_t indexLayer);
    // The index the project's layer table gives the name (-1, with the warning, when unknown).
    explicit LayerType(std::string nameLayer);

    int32_t Index() const { return indexLayer; }
    // The layer's bit for cast masks: 1 << (index & 31), so an unknown layer gives bit 31.
    int32_t Mask() const { return static_cast<int32_t>(1u << (static_cast<uint32_t>(indexLayer) & 31u)); }
    const std::string& Name() const { return nameLayer; }

    // The engine's layers, all resolved together at the first use of any of them.
    static const LayerType& Default();
    static const LayerType& Overlay();
    static const LayerType& Logo();
    static const LayerType& Lobby();
    static const LayerType& UI();
    static const LayerType& Touch();
    static const LayerType& Ground();

private:
    std::string nameLayer;
    int32_t indexLayer = 0;
};

}  // namespace Quorvik::Engine
