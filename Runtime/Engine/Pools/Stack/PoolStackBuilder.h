#pragma once

#include <string>

#include "Runtime/Engine/Pools/Stack/PoolStack.h"

namespace Quorvik::Engine {

// Text builders: new ones reserve 20 characters; returned ones are cleared, keeping capacity.
class PoolStackBuilder {
public:
    static PoolStack::Pool<std::string>& Pool();
    static PoolStack::Stack<std::string> Stack() { return Pool().Stack(); }
};

}  // namespace Quorvik::Engine
