#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Runtime/Engine/Values/CallbackValue.h"

namespace Quorvik::Engine {

// Starts every step at once; the final callback runs when the last pending step completes.
class CallbackJoint : public CallbackValue {
public:
    CallbackJoint();

    void Action(Step action) override;
    void Fire(Done final) override;

private:
    struct State {
        Done fire;
        std::vector<uint64_t> actions;  // tokens of the started, not yet completed steps
        uint64_t nextToken = 0;
    };

    static void Check(const std::shared_ptr<State>& state);

    std::shared_ptr<State> state_;
};

}  // namespace Quorvik::Engine
