/*
 * Looks up a fixed set of layers by name and hands out references to the results. The lookups run
 * together on the first call of an accessor, and later calls reuse the same table.
 */
#include "Runtime/Engine/Types/LayerType.h"

#include "Runtime/Engine/Dev/Facade/DevLog.h"
#include "Vantor/Project/Layers.h"

namespace Quorvik::Engine {
namespace {

struct Table {
    LayerType Default{"Default"};
    LayerType Overlay{"Overlay"};
    LayerType Logo{"Logo"};
    LayerType Lobby{"Lobby"};
    LayerType UI{"UI"};
    LayerType Touch{"Touch"};
    LayerType Ground{"Ground"};
};

const Table& Layers() {
    // A static local is built on first use and not at program load, so the layer names are not
    // looked up before something asks for them.
    static const Table table;
    return table;
}

}  // namespace

LayerType::LayerType(std::string name, int32_t index) : nameLayer(std::move(name)), indexLayer(index) {
    // The unsigned cast tests both ends at once: -1 turns into 4294967295, which is above 31. A
    // bad index is only logged, and the object keeps it.
    if (static_cast<uint32_t>(indexLayer) > 31u) {
        if (auto* log = Dev::Log()) log->Warning("LayerType", "Not exist Layer <" + nameLayer + ">");
    }
}

LayerType::LayerType(std::string name) : LayerType(name, Vantor::Layers::NameToLayer(name)) {}

const LayerType& LayerType::Default() { return Layers().Default; }
const LayerType& LayerType::Overlay() { return Layers().Overlay; }
const LayerType& LayerType::Logo() { return Layers().Logo; }
const LayerType& LayerType::Lobby() { return Layers().Lobby; }
const LayerType& LayerType::UI() { return Layers().UI; }
const LayerType& LayerType::Touch() { return Layers().Touch; }
const LayerType& LayerType::Ground() { return Layers().Ground; }

}  // namespace Quorvik::Engine
