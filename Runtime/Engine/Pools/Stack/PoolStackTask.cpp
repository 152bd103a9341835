/*
 * Shares one pool of task lists, created on first use, whose push action drops the tasks held.
 */
#include "Runtime/Engine/Pools/Stack/PoolStackTask.h"

namespace Quorvik::Engine {

PoolStack::Pool<PoolStackTask::List>& PoolStackTask::Pool() {
    static PoolStack::Pool<List> pool([] { return std::make_unique<List>(); }, nullptr,
                                      [](List& unit) { unit.clear(); });
    return pool;
}

}  // namespace Quorvik::Engine
