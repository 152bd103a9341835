#pragma once

#include <vector>

#include "Runtime/Engine/Pools/Stack/PoolStack.h"
#include "Vantor/Async/Task.h"

namespace Quorvik::Engine {

// Lists of tasks to wait on together; returned lists are cleared, keeping capacity.
class PoolStackTask {
public:
    using List = std::vector<Vantor::Task<void>>;
    static PoolStack::Pool<List>& Pool();
    static PoolStack::Stack<List> Stack() { return Pool().Stack(); }
};

}  // namespace Quorvik::Engine
