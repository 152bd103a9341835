/*
 * Turns the progress of a flight into a pose and writes it to the particle through
 * ITransformParticle. Lerp first remaps the factor through the speed curve; position, scale and
 * rotation use the remapped value, while colour follows the frame's own value.
 */
#include "Runtime/Engine/Effects/EffectTransformsParticleCurve.h"

#include "Vantor/Core/Component.h"
#include "Vantor/Math/Mathf.h"

namespace Quorvik::Engine {

void EffectTransformsParticleCurve::Lerp(const Frame& frame, Vantor::Component* target) {
    AbstractCurve::Lerp(frame, target);
    const float s = curveLifetimeSpeed.Evaluate(frame.factor.value);
    // Checked after the base call, before the target is used; a target without the particle
    // interface is left alone.
    if (!Vantor::Object::IsAlive(target)) return;
    auto* particle = target->GetComponent<ITransformParticle>();
    if (particle == nullptr) return;
    SetPathPosition(frame, *particle, s);
    SetScale(frame, *particle, s);
    SetColor(frame, *particle);
    SetEuler(frame, *particle, s);
}

void EffectTransformsParticleCurve::SetPathPosition(const Frame&, ITransformParticle& particle, float factor) {
    // Only the blend along the path is clamped: at a factor of 1.2 it stays at the finish, while
    // the shift curves are read at 1.2.
    const float t = Vantor::Mathf::Clamp01(factor);
    const Vantor::Vector3 begin = particle.PathBegin();
    Vantor::Vector3 position = begin + (particle.PathFinish() - begin) * t;
    position.x *= shiftPathX.Evaluate(factor);
    position.y *= shiftPathY.Evaluate(factor);
    position.z *= shiftPathZ.Evaluate(factor);
    particle.PathPosition(position);
}

void EffectTransformsParticleCurve::SetScale(const Frame&, ITransformParticle& particle, float factor) {
    particle.LocalScale(Vantor::Vector3(curveLifetimeScaleX.Evaluate(factor), curveLifetimeScaleY.Evaluate(factor),
                                        curveLifetimeScaleZ.Evaluate(factor)));
}

void EffectTransformsParticleCurve::SetColor(const Frame& frame, ITransformParticle& particle) {
    particle.Color(color.Evaluate(frame.value.value));
}

void EffectTransformsParticleCurve::SetEuler(const Frame& frame, ITransformParticle& particle, float factor) {
    // The turn is added to the angles of the first frame, not the current ones, so it does not
    // build up. From 10 degrees with a turn of 90, half way gives 55.
    if (!tempEuler.has_value()) tempEuler = particle.LocalEuler();
    const float r = Vantor::Mathf::Clamp01(curveLifetimeRotation.Evaluate(factor));
    particle.LocalEuler(*tempEuler + rotateEuler * r);
    // Tests the raw factor, not the remapped one, and drops the start angles so that the next
    // flight reads its own.
    if (frame.factor.value >= 1.0f) tempEuler.reset();
}

}  // namespace Quorvik::Engine
