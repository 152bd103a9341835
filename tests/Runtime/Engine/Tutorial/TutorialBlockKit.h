#pragma once

#include <memory>

#include "Runtime/Engine/Tutorial/TutorialBlock.h"

namespace Quorvik::Engine::TutorialKit {

// Adds the block kind to the registered factories when no factory makes it yet: another test of
// the process may have run its registration already.
template <typename T>
void EnsureBlock() {
    for (const auto& factory : Tutorial::Blocks())
        if (std::dynamic_pointer_cast<T>(factory(nullptr))) return;
    Tutorial::Blocks().push_back([](Tutorial::ITutorialLayer* at) -> std::shared_ptr<TutorialBlock> {
        auto block = std::make_shared<T>();
        block->Layer(at);
        return block;
    });
}

}  // namespace Quorvik::Engine::TutorialKit
