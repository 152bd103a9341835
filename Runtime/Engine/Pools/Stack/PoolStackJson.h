#pragma once

#include "Runtime/Engine/Json/JsonObject.h"
#include "Runtime/Engine/Pools/Stack/PoolStack.h"

namespace Quorvik::Engine {

// String-keyed JSON dictionaries for building records; returned ones are cleared.
class PoolStackJson {
public:
    static PoolStack::Pool<JsonObject>& Pool();
    static PoolStack::Stack<JsonObject> Stack() { return Pool().Stack(); }
};

}  // namespace Quorvik::Engine
