// A dynamic_cast of a component that remembers each dynamic type's answer.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

namespace Vantor::detail {

// The offset from a component to its T part is the same for every object of one dynamic type, so
// the type walk runs once per type instead of once per component and frame. Each slot packs the
// type's address and the offset into one word, so threads share the table without a lock and
// without per-thread storage; a type or offset that does not fit is simply not remembered.
// TComponent is the engine's Component (a parameter, so this header needs no include of it).
template <class T, class TComponent>
T* ComponentCast(TComponent* component) {
    if (component == nullptr) return nullptr;
    constexpr std::int64_t NotT = INT16_MIN;
    static std::atomic<std::uint64_t> slots[64];
    const auto type = reinterpret_cast<std::uintptr_t>(&typeid(*component));
    std::atomic<std::uint64_t>& slot = slots[(type >> 4) & 63];
    const std::uint64_t seen = slot.load(std::memory_order_relaxed);
    if ((seen >> 16) == type) {
        const std::int64_t offset = static_cast<std::int16_t>(seen & 0xFFFF);
        return offset == NotT ? nullptr : reinterpret_cast<T*>(reinterpret_cast<char*>(component) + offset);
    }
    T* cast = dynamic_cast<T*>(component);
    const std::int64_t offset = cast != nullptr ? reinterpret_cast<char*>(cast) - reinterpret_cast<char*>(component) : NotT;
    if ((type >> 48) == 0 && (cast == nullptr || (offset > NotT && offset <= INT16_MAX)))
        slot.store((static_cast<std::uint64_t>(type) << 16) | static_cast<std::uint16_t>(offset), std::memory_order_relaxed);
    return cast;
}

}  // namespace Vantor::detail
