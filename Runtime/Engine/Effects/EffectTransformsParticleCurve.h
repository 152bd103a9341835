#pragma once

#include <optional>

#include "Runtime/Engine/Curves/AbstractCurve.h"
#include "Vantor/Math/AnimationCurve.h"
#include "Vantor/Math/Color.h"
#include "Vantor/Math/Gradient.h"
#include "Vantor/Math/Vector3.h"

namespace Quorvik::Engine {

// The flight of a flying particle: over one life it moves along the particle's path, scales,
// turns and colours it.
class EffectTransformsParticleCurve : public AbstractCurve {
public:
    static constexpr const char* FullTypeName = "Quorvik.Engine.EffectTransformsParticleCurve";

    // What a flying particle lets the curve read and write.
    class ITransformParticle {
    public:
        virtual ~ITransformParticle() = default;
        virtual Vantor::Vector3 PathBegin() const = 0;
        virtual Vantor::Vector3 PathFinish() const = 0;
        virtual void PathPosition(Vantor::Vector3 position) = 0;
        virtual Vantor::Vector3 LocalEuler() const = 0;
        virtual void LocalEuler(Vantor::Vector3 euler) = 0;
        virtual void LocalScale(Vantor::Vector3 scale) = 0;
        virtual void Color(Vantor::Color color) = 0;
    };

    float lifeTime = 1.0f;
    Vantor::AnimationCurve curveLifetimeSpeed = Vantor::AnimationCurve::Linear(0, 0, 1, 1);
    Vantor::Gradient color;
    Vantor::AnimationCurve shiftPathX = Vantor::AnimationCurve::Linear(0, 0, 1, 0);
    Vantor::AnimationCurve shiftPathY = Vantor::AnimationCurve::Linear(0, 0, 1, 0);
    Vantor::AnimationCurve shiftPathZ = Vantor::AnimationCurve::Linear(0, 0, 1, 0);
    Vantor::AnimationCurve curveLifetimeScaleX = Vantor::AnimationCurve::Linear(0, 1, 1, 1);
    Vantor::AnimationCurve curveLifetimeScaleY = Vantor::AnimationCurve::Linear(0, 1, 1, 1);
    Vantor::AnimationCurve curveLifetimeScaleZ = Vantor::AnimationCurve::Linear(0, 1, 1, 1);
    Vantor::Vector3 rotateEuler;
    Vantor::AnimationCurve curveLifetimeRotation = Vantor::AnimationCurve::Linear(0, 0, 1, 0);
    // The start angles of the flight under way; held by the asset, so shared by its players.
    std::optional<Vantor::Vector3> tempEuler;

    float Time(Direction) override { return lifeTime; }
    void Lerp(const Frame& frame, Vantor::Component* target) override;
    virtual void SetColor(const Frame& frame, ITransformParticle& particle);
    virtual void SetPathPosition(const Frame& frame, ITransformParticle& particle, float factor);
    virtual void SetScale(const Frame& frame, ITransformParticle& particle, float factor);
    virtual void SetEuler(const Frame& frame, ITransformParticle& particle, float factor);
};

}  // namespace Quorvik::Engine
