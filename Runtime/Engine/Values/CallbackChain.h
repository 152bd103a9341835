#pragma once

#include <cstdint>
#include <deque>
#include <memory>

#include "Runtime/Engine/Values/CallbackValue.h"

namespace Quorvik::Engine {

// Runs its steps strictly one after another, in the order they were added.
class CallbackChain : public CallbackValue {
public:
    CallbackChain();

    void Action(Step action) override;
    void Fire(Done final) override;

private:
    struct State {
        Done fire;
        std::deque<Step> actions;
        uint64_t active = 0;  // token of the running step, 0 when none runs
        uint64_t nextToken = 0;
    };

    // Completions hold the state weakly, so a late completion after the chain is gone is harmless.
    static void Advance(const std::shared_ptr<State>& state);
    static void Check(const std::shared_ptr<State>& state);

    std::shared_ptr<State> state_;
};

}  // namespace Quorvik::Engine
