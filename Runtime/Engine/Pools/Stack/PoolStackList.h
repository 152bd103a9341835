#pragma once

#include <vector>

#include "Runtime/Engine/Pools/Stack/PoolStack.h"

namespace Quorvik::Engine {

// Lists of T, one pool per element type; returned lists are cleared, keeping capacity.
template <typename T>
class PoolStackList {
public:
    static PoolStack::Pool<std::vector<T>>& Pool() {
        static PoolStack::Pool<std::vector<T>> pool([] { return std::make_unique<std::vector<T>>(); }, nullptr,
                                                    [](std::vector<T>& unit) { unit.clear(); });
        return pool;
    }
    static PoolStack::Stack<std::vector<T>> Stack() { return Pool().Stack(); }
};

}  // namespace Quorvik::Engine
