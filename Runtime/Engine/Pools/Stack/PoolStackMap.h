#pragma once

#include <string>
#include <unordered_map>

#include "Runtime/Engine/Pools/Stack/PoolStack.h"

namespace Quorvik::Engine {

// Dictionaries from text to T, one pool per value type; returned ones are cleared, keeping
// their buckets.
template <typename T>
class PoolStackMap {
public:
    using Map = std::unordered_map<std::string, T>;
    static PoolStack::Pool<Map>& Pool() {
        static PoolStack::Pool<Map> pool([] { return std::make_unique<Map>(); }, nullptr,
                                         [](Map& unit) { unit.clear(); });
        return pool;
    }
    static PoolStack::Stack<Map> Stack() { return Pool().Stack(); }
};

}  // namespace Quorvik::Engine
