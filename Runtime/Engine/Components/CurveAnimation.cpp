/*
 * Hands playback calls to a CurveCore player through CurveExtension. Most calls fetch the player
 * with Core(), so even a query such as IsPlaying can be what creates it. SetCurve replaces the
 * player at once, while Append works only with one that already exists.
 */
#include "Runtime/Engine/Components/CurveAnimation.h"

#include <utility>

#include "Runtime/Engine/Extensions/CurveExtension.h"

namespace Quorvik::Engine {

const std::shared_ptr<CurveCore>& CurveAnimation::Core() {
    // A null result is not remembered, so each call tries again until a curve yields a player.
    if (!core) core = NewCore(curve);
    return core;
}

void CurveAnimation::SetCurve(std::shared_ptr<AbstractCurve> value) {
    curve = std::move(value);
    core = NewCore(curve);
}

Vantor::Component* CurveAnimation::NewTarget() { return this; }

std::shared_ptr<CurveCore> CurveAnimation::NewCore(const std::shared_ptr<AbstractCurve>& newCurve) {
    auto made = CurveExtension::ExtNewCore(newCurve, NewTarget());
    // Each new player starts from the continuePlaying field. SetContinuously changes only the
    // current player, so its value does not carry over to the next one.
    if (made) made->SetContinuously(continuePlaying);
    return made;
}

void CurveAnimation::Forward(Action callback) {
    // The shared copy keeps the player alive for the whole call, even if something run by it
    // replaces core through SetCurve.
    std::shared_ptr<CurveCore> player = Core();
    CurveExtension::ExtForward(player.get(), std::move(callback));
}

void CurveAnimation::Backward(Action callback) {
    std::shared_ptr<CurveCore> player = Core();
    CurveExtension::ExtBackward(player.get(), std::move(callback));
}

void CurveAnimation::Begin(Direction direction) { CurveExtension::ExtBegin(Core().get(), direction); }
void CurveAnimation::End(Direction direction) { CurveExtension::ExtEnd(Core().get(), direction); }

bool CurveAnimation::Append(float deltaTime) {
    // When the base class refuses the step, the player does not advance. The step then reads core
    // directly, not through Core(), so it does not build a player.
    if (!AbstractAnimation::Append(deltaTime)) return false;
    // The player held at this moment, kept alive through callbacks that replace it.
    std::shared_ptr<CurveCore> player = core;
    return CurveExtension::ExtAppend(player.get(), deltaTime);
}

void CurveAnimation::Sample(PercentValue factor, Direction direction) {
    CurveExtension::ExtSample(Core().get(), factor, direction);
}

bool CurveAnimation::IsPlaying() { return CurveExtension::ExtIsPlaying(Core().get()); }
bool CurveAnimation::Pause() { return CurveExtension::ExtPause(Core().get()); }
void CurveAnimation::SetPause(bool pause) { CurveExtension::ExtPause(Core().get(), pause); }
bool CurveAnimation::Continuously() { return CurveExtension::ExtContinuously(Core().get()); }
void CurveAnimation::SetContinuously(bool value) { CurveExtension::ExtContinuously(Core().get(), value); }
CurveAnimation::Frame CurveAnimation::Playback() { return CurveExtension::ExtPlayback(Core().get()); }

}  // namespace Quorvik::Engine
