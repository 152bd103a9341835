#pragma once

#include <cstdint>
#include <string>

namespace Vantor {

// The project's 32 named layers. The engine project defines the built-in layers and its own
// (Overlay, Logo, Lobby, Touch, Ground); tests may rename or clear a slot.
class Layers {
public:
    static constexpr int32_t Count = 32;

    // The index of a named layer; -1 for an unknown or empty name.
    static int32_t NameToLayer(const std::string& name);
    // The name of a layer; empty for an unnamed slot or an index outside 0..31.
    static std::string LayerToName(int32_t layer);
    // Names a slot (an empty name clears it). Indexes outside 0..31 are ignored.
    static void SetName(int32_t layer, const std::string& name);
    // Back to the engine project's table.
    static void Reset();
};

}  // namespace Vantor
