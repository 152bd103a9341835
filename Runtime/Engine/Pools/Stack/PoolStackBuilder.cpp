/*
 * Builds one shared pool of strings on the first call, and each lease taken through the header's
 * Stack draws on it.
 */
#include "Runtime/Engine/Pools/Stack/PoolStackBuilder.h"

namespace Quorvik::Engine {

PoolStack::Pool<std::string>& PoolStackBuilder::Pool() {
    static PoolStack::Pool<std::string> pool(
        [] {
            auto unit = std::make_unique<std::string>();
            unit->reserve(20);
            return unit;
        },
        nullptr, [](std::string& unit) { unit.clear(); });
    return pool;
}

}  // namespace Quorvik::Engine
