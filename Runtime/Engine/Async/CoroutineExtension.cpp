/*
 * Chains routines by nesting: the inputs move into a new routine, which does no work until it is
 * first stepped.
 */
#include "Runtime/Engine/Async/CoroutineExtension.h"

namespace Quorvik::Engine {

Coroutine CoroutineExtension::ExtYield(Coroutine enumerator, std::vector<CoroutineYield> obj) {
    std::vector<CoroutineYield> both;
    both.emplace_back(std::move(enumerator));
    // The values become one nested routine, so the outer sequence has exactly two items.
    both.emplace_back(CoroutineUtils::Yield(std::move(obj)));
    return CoroutineUtils::Yield(std::move(both));
}

Coroutine CoroutineExtension::ExtCallback(Coroutine enumerator, std::function<void()> callback) {
    return CoroutineUtils::Callback(std::move(enumerator), std::move(callback));
}

}  // namespace Quorvik::Engine
