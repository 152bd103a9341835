#include "Runtime/Engine/Values/FireTimer.h"

#include <limits>
#include <utility>

#include "Runtime/Engine/Utils/RandomUtils.h"
#include "Runtime/Engine/Values/PercentValue.h"

namespace Quorvik::Engine {

namespace {

// Identity numbers only need to differ between timers, not to be secret.
int32_t FreshUid() {
    return RandomUtils::Range(std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
}

}  // namespace

const std::shared_ptr<FireTimer>& FireTimer::None() {
    static const std::shared_ptr<FireTimer> none = std::make_shared<FireTimer>(0.0f, nullptr, nullptr);
    return none;
}

FireTimer::FireTimer(float target, Callback update, Callback fire) : FireTimer(target, 0.0f, std::move(update), std::move(fire)) {}

FireTimer::FireTimer(float target, float pass, Callback update, Callback fire)
    : target_(target), pass_(pass), update_(std::move(update)), fire_(std::move(fire)), uid_(FreshUid()) {}

std::shared_ptr<FireTimer> FireTimer::More(float goal, Callback more) {
    return std::make_shared<FireTimer>(goal, nullptr, std::move(more));
}

std::shared_ptr<FireTimer> FireTimer::Double(float goal, float pass, Callback update, Callback final) {
    return std::make_shared<FireTimer>(goal, pass, std::move(update), std::move(final));
}

float FireTimer::Percent() const { return PercentValue::Clamp(pass_, target_).value; }

bool FireTimer::Append(float add) {
    if (reach_) {
        return false;
    }
    if (target_ > pass_) {
        pass_ += add;
    }
    if (pass_ >= target_) {
        pass_ = target_;
        reach_ = true;
        // Taken out first: a callback may drop the last reference to this timer.
        Callback update = std::move(update_);
        Callback fire = std::move(fire_);
        update_ = nullptr;
        fire_ = nullptr;
        if (update) {
            update(*this);
        }
        if (fire) {
            fire(*this);
        }
        return true;
    }
    if (update_) {
        Callback update = update_;
        update(*this);
    }
    return true;
}

}  // namespace Quorvik::Engine
