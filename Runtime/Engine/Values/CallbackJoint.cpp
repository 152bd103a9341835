/*
 * Gives each started step a token and removes it when that step completes. Action, Fire and the
 * completions all end in Check, which runs the final callback once no token is left.
 */
#include "Runtime/Engine/Values/CallbackJoint.h"

#include <algorithm>
#include <utility>

namespace Quorvik::Engine {

CallbackJoint::CallbackJoint() : state_(std::make_shared<State>()) {}

void CallbackJoint::Action(Step action) {
    if (!action) {
        Check(state_);
        return;
    }
    const uint64_t token = ++state_->nextToken;
    // Recorded before the step runs, since the step may complete inside the call and must find its
    // token.
    state_->actions.push_back(token);
    std::weak_ptr<State> weak = state_;
    action([weak, token]() {
        std::shared_ptr<State> owner = weak.lock();
        if (!owner) {
            return;
        }
        auto it = std::find(owner->actions.begin(), owner->actions.end(), token);
        if (it == owner->actions.end()) {
            return;  // completed already
        }
        owner->actions.erase(it);
        Check(owner);
    });
}

void CallbackJoint::Fire(Done final) {
    if (state_->fire) {
        return;
    }
    state_->fire = std::move(final);
    Check(state_);
}

void CallbackJoint::Check(const std::shared_ptr<State>& state) {
    if (!state->actions.empty() || !state->fire) {
        return;
    }
    // Cleared before the call, so the final callback runs once and may itself register another
    // through Fire.
    Done final = std::move(state->fire);
    state->fire = nullptr;
    final();
}

}  // namespace Quorvik::Engine
