#include "Vantor/Project/Layers.h"

#include <array>
#include <mutex>

namespace Vantor {
namespace {

using Table = std::array<std::string, Layers::Count>;

Table Project() {
    Table table;
    table[0] = "Default";
    table[1] = "TransparentFX";
    table[2] = "Ignore Raycast";
    table[4] = "Water";
    table[5] = "UI";
    table[8] = "Overlay";
    table[9] = "Logo";
    table[10] = "Lobby";
    table[11] = "Touch";
    table[12] = "Ground";
    return table;
}

struct State {
    std::mutex lock;
    Table names = Project();
};

State& Shared() {
    static State state;
    return state;
}

}  // namespace

int32_t Layers::NameToLayer(const std::string& name) {
    if (name.empty()) return -1;
    auto& s = Shared();
    std::lock_guard guard(s.lock);
    for (int32_t i = 0; i < Count; ++i)
        if (s.names[static_cast<std::size_t>(i)] == name) return i;
    return -1;
}

std::string Layers::LayerToName(int32_t layer) {
    if (layer < 0 || layer >= Count) return "";
    auto& s = Shared();
    std::lock_guard guard(s.lock);
    return s.names[static_cast<std::size_t>(layer)];
}

void Layers::SetName(int32_t layer, const std::string& name) {
    if (layer < 0 || layer >= Count) return;
    auto& s = Shared();
    std::lock_guard guard(s.lock);
    s.names[static_cast<std::size_t>(layer)] = name;
}

void Layers::Reset() {
    auto& s = Shared();
    std::lock_guard guard(s.lock);
    s.names = Project();
}

}  // namespace Vantor
