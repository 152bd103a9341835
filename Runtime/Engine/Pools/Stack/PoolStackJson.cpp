/*
 * Keeps one shared pool of JSON objects, created on first use and emptied on return rather than on
 * lease.
 */
#include "Runtime/Engine/Pools/Stack/PoolStackJson.h"

namespace Quorvik::Engine {

PoolStack::Pool<JsonObject>& PoolStackJson::Pool() {
    static PoolStack::Pool<JsonObject> pool([] { return std::make_unique<JsonObject>(); }, nullptr,
                                            [](JsonObject& unit) { unit.Clear(); });
    return pool;
}

}  // namespace Quorvik::Engine
