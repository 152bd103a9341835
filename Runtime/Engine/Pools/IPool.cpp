/*
 * Picks the pool behind the shared access point, so callers get a reference and need no null
 * check.
 */
#include "Runtime/Engine/Pools/IPool.h"

#include "Runtime/Engine/App/App.h"
#include "Runtime/Engine/Pools/PoolGlobal.h"

namespace Quorvik::Engine {

IPool& IPool::EmptyPool() {
    // Built on the first call and shared by later ones.
    static Empty empty;
    return empty;
}

IPool& IPool::Global() {
    if (!App::Platform().IsRuntime()) return editorPool != nullptr ? *editorPool : EmptyPool();
    PoolGlobal* global = nullptr;
    if (AppGlobal::TryInstance(global)) return *global;
    return standInPool != nullptr ? *standInPool : EmptyPool();
}

}  // namespace Quorvik::Engine
