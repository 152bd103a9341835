#pragma once

#include <functional>
#include <typeinfo>
#include <memory>
#include <vector>

#include "Runtime/Engine/Async/GameBehaviour.h"
#include "Runtime/Engine/Curves/CurveCore.h"
#include "Runtime/Engine/Effects/EffectTransformsParticleCurve.h"
#include "Runtime/Engine/Effects/IEffectColorTarget.h"
#include "Runtime/Engine/Values/FireTimer.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/Math/Quaternion.h"

namespace Quorvik::Engine {

// One pooled flying particle: waits for its start delay, then plays its curve over itself
// along the path of the current flight.
class EffectTransformsParticle : public GameBehaviour, public EffectTransformsParticleCurve::ITransformParticle {
public:
    static constexpr const char* FullTypeName = "Quorvik.Engine.EffectTransformsParticle";
    using Action = std::function<void()>;

    EffectTransformsParticle() = default;
    // A copy shares the curve asset and carries the entries of `effects` found at the same
    // places of its own tree.
    EffectTransformsParticle(const EffectTransformsParticle& other);
    std::unique_ptr<Vantor::Component> Clone() const override;

    std::shared_ptr<AbstractCurve> curve;
    Vantor::Ref<Vantor::Transform> target;
    std::vector<Vantor::Ref<GameBehaviour>> effects;

    // Launch: the pose of factor 0 at once, the flight after the delay; callback on arrival.
    void Forward(Vantor::Vector3 worldBegin, Vantor::Vector3 worldFinish, float delay, Action callback);
    // The same, but the flight plays from factor 1 back to 0.
    void Backward(Vantor::Vector3 worldBegin, Vantor::Vector3 worldFinish, float delay, Action callback);
    void UpdateParticle(float delta);
    bool IsPlaying() const;
    // Clears the carried effects, last to first.
    void Clear();

    Vantor::Vector3 PathBegin() const override { return pathBegin; }
    Vantor::Vector3 PathFinish() const override { return pathFinish; }
    void PathPosition(Vantor::Vector3 position) override;
    Vantor::Vector3 PathPosition() const;
    Vantor::Vector3 LocalEuler() const override;
    void LocalEuler(Vantor::Vector3 euler) override;
    Vantor::Quaternion LocalRotation() const;
    void LocalRotation(Vantor::Quaternion rotation);
    Vantor::Vector3 LocalScale() const;
    void LocalScale(Vantor::Vector3 scale) override;
    void Color(Vantor::Color color) override;
    void SetColor(Vantor::Color color, IEffectColorText::ElementType type);

    CurveCore* Core() const { return curveCore.get(); }

protected:
    void Awake() override;

private:
    void Launch(Vantor::Vector3 worldBegin, Vantor::Vector3 worldFinish, float delay, Action callback, bool forward);
    Vantor::Transform* Own() const { return sceneObject() != nullptr ? sceneObject()->transform() : nullptr; }

    std::shared_ptr<CurveCore> curveCore;
    Vantor::Vector3 pathBegin;
    Vantor::Vector3 pathFinish;
    std::shared_ptr<FireTimer> delayTimer;
    std::vector<std::vector<int32_t>> copiedPaths;
    std::vector<const std::type_info*> effectTypes;
};

}  // namespace Quorvik::Engine
