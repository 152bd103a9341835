/*
 * Passes calls on to an animation player or a curve only when there is one to receive them. The
 * player helpers share one test, Exists; the two curve helpers test just the shared pointer.
 * Helpers that take a callback either hand it to the player or run it themselves, so a sequence
 * waiting on it goes on without a player. No state is kept between calls.
 */
#include "Runtime/Engine/Extensions/CurveExtension.h"

#include <utility>

#include "Vantor/Core/Object.h"

namespace Quorvik::Engine {

bool CurveExtension::Exists(const ICurveAnimation* animation) {
    if (animation == nullptr) return false;
    // Components count as missing once destroyed, like every engine object.
    const auto* object = dynamic_cast<const Vantor::Object*>(animation);
    // A player that is not an engine object gives a null cast and counts as present, as it has no
    // destroyed state to ask about. The cast reads the object itself, so the pointer must still
    // refer to valid memory.
    return object == nullptr || Vantor::Object::IsAlive(object);
}

void CurveExtension::ExtForward(ICurveAnimation* animation, Action callback) {
    if (Exists(animation)) {
        animation->Forward(std::move(callback));
    } else if (callback) {
        // Runs before ExtForward returns, so the caller must be ready for its callback during the
        // call. An empty callback is skipped.
        callback();
    }
}

void CurveExtension::ExtBackward(ICurveAnimation* animation, Action callback) {
    if (Exists(animation)) {
        animation->Backward(std::move(callback));
    } else if (callback) {
        callback();
    }
}

void CurveExtension::ExtPlayDirection(ICurveAnimation* animation, Direction direction, Action callback) {
    // Any value other than Backward plays forward.
    if (direction == Direction::Backward) {
        ExtBackward(animation, std::move(callback));
    } else {
        ExtForward(animation, std::move(callback));
    }
}

void CurveExtension::ExtSwitch(ICurveAnimation* animation, Action callback) {
    if (Exists(animation)) {
        animation->Switch(std::move(callback));
    } else if (callback) {
        callback();
    }
}

void CurveExtension::ExtBegin(ICurveAnimation* animation, Direction direction) {
    if (Exists(animation)) animation->Begin(direction);
}

void CurveExtension::ExtEnd(ICurveAnimation* animation, Direction direction) {
    if (Exists(animation)) animation->End(direction);
}

void CurveExtension::ExtShot(ICurveAnimation* animation, PercentValue factor, Direction direction) {
    if (Exists(animation)) animation->Shot(factor, direction);
}

void CurveExtension::ExtSample(ICurveAnimation* animation, PercentValue factor, Direction direction) {
    if (Exists(animation)) animation->Sample(factor, direction);
}

bool CurveExtension::ExtAppend(ICurveAnimation* animation, float deltaTime) {
    // False can mean a missing player as well as the player's own answer.
    return Exists(animation) && animation->Append(deltaTime);
}

bool CurveExtension::ExtIsPlaying(ICurveAnimation* animation) { return Exists(animation) && animation->IsPlaying(); }

bool CurveExtension::ExtPause(ICurveAnimation* animation) { return Exists(animation) && animation->Pause(); }

void CurveExtension::ExtPause(ICurveAnimation* animation, bool pause) {
    if (Exists(animation)) animation->SetPause(pause);
}

bool CurveExtension::ExtContinuously(ICurveAnimation* animation) {
    return Exists(animation) && animation->Continuously();
}

void CurveExtension::ExtContinuously(ICurveAnimation* animation, bool value) {
    if (Exists(animation)) animation->SetContinuously(value);
}

CurveExtension::Frame CurveExtension::ExtPlayback(ICurveAnimation* animation) {
    return Exists(animation) ? animation->Playback() : Frame{};
}

std::shared_ptr<CurveCore> CurveExtension::ExtNewCore(const std::shared_ptr<AbstractCurve>& curve,
                                                      Vantor::Component* target) {
    // Only the curve is tested; target is passed on as it came. Callers must expect a null core.
    return curve ? curve->NewCore(target) : nullptr;
}

std::shared_ptr<CurveCore> CurveExtension::ExtNewCoreBegin(const std::shared_ptr<AbstractCurve>& curve,
                                                           Vantor::Component* target, Direction direction) {
    return curve ? curve->NewCoreBegin(target, direction) : nullptr;
}

}  // namespace Quorvik::Engine
