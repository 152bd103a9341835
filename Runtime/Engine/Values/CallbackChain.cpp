#include "Runtime/Engine/Values/CallbackChain.h"

#include <utility>

namespace Quorvik::Engine {

CallbackChain::CallbackChain() : state_(std::make_shared<State>()) {}

void CallbackChain::Action(Step action) {
    if (action) {
        state_->actions.push_back(std::move(action));
        Advance(state_);
    } else {
        Check(state_);
    }
}

void CallbackChain::Fire(Done final) {
    if (state_->fire) {
        return;
    }
    state_->fire = std::move(final);
    Check(state_);
}

void CallbackChain::Advance(const std::shared_ptr<State>& state) {
    if (state->active != 0) {
        return;
    }
    if (state->actions.empty()) {
        Check(state);
        return;
    }
    // The step runs from a local copy: its completion may advance the queue while it executes.
    Step step = std::move(state->actions.front());
    state->actions.pop_front();
    const uint64_t token = ++state->nextToken;
    state->active = token;
    std::weak_ptr<State> weak = state;
    step([weak, token]() {
        std::shared_ptr<State> owner = weak.lock();
        // A second call of the same completion must not end the step that runs after it.
        if (!owner || owner->active != token) {
            return;
        }
        owner->active = 0;
        Advance(owner);
    });
}

void CallbackChain::Check(const std::shared_ptr<State>& state) {
    if (!state->actions.empty() || state->active != 0 || !state->fire) {
        return;
    }
    Done final = std::move(state->fire);
    state->fire = nullptr;
    final();
}

}  // namespace Quorvik::Engine
