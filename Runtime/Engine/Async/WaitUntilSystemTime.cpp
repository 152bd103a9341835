/*
 * Supplies the base wait with a stateless comparison of time and duration, built on first use and
 * copied into each instance, so waits differ only in their effect.
 */
#include "Runtime/Engine/Async/WaitUntilSystemTime.h"

#include "Runtime/Engine/Effects/System/EffectExtension.h"

namespace Quorvik::Engine {

WaitUntilSystemTime::WaitUntilSystemTime(IEffectSystem* effectSystem) : WaitUntilSystem(effectSystem, PlayedOut()) {}

const WaitUntilSystem::Predicate& WaitUntilSystemTime::PlayedOut() {
    static const Predicate predicate = [](IEffectSystem* system) {
        return EffectExtension::ExtTime(system) >= EffectExtension::ExtDuration(system);
    };
    return predicate;
}

}  // namespace Quorvik::Engine
