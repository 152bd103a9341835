#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Runtime/Engine/Async/GameBehaviour.h"
#include "Runtime/Engine/Components/TargetAnimation.h"
#include "Runtime/Engine/Curves/HintCurve.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/UI/RichText.h"

namespace Quorvik::Engine {

// One pooled floating hint: a rich text under a root that a hint curve moves, tints and
// scales. A show plays the curve forward, a hide backward; both call back with the hint.
class EffectHintText : public GameBehaviour, public HintCurve::IInterface {
public:
    static constexpr const char* FullTypeName = "Quorvik.Engine.EffectHintText";
    enum class ConstraintMode : int32_t { None = 0, Update = 1, LateUpdate = 2 };
    using Callback = std::function<void(EffectHintText* hint)>;

    EffectHintText() = default;
    // A copy refers to the same places of its own tree.
    EffectHintText(const EffectHintText& other);
    std::unique_ptr<Vantor::Component> Clone() const override;

    Vantor::Ref<TargetAnimation> hintCurve;
    Vantor::Ref<Vantor::RichText> hintText;
    Vantor::Ref<Vantor::Transform> hintRoot;
    ConstraintMode constraintMode = ConstraintMode::Update;
    bool hasConstraint = false;
    Vantor::Vector3 positionConstraint;
    std::string value;

    void Hint(Vantor::Vector3 position, Vantor::Color color, Vantor::Vector3 scale) override;
    virtual void Show(const std::string& text, Callback callback);
    virtual void Show(Vantor::Vector3 world, const std::string& text, Callback callback);
    virtual void ShowImmediate(const std::string& text);
    virtual void ShowImmediate(Vantor::Vector3 world, const std::string& text);
    void Hide(Callback callback);
    void Hide(Vantor::Vector3 world, Callback callback);
    void HideImmediate();
    void HideImmediate(Vantor::Vector3 world);
    // Pins the hint to a world position, at once and then every (late) frame by the mode.
    void Constraint(Vantor::Vector3 world);

    const std::string& Text() const { return value; }
    Vantor::RichText* HintText() const { return hintText.get(); }
    Vantor::Transform* HintRoot() const { return hintRoot.get(); }
    bool IsPlaying() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;

private:
    void Reset();
    void SetText(const std::string& text);
    Vantor::Transform* Own() const { return sceneObject() != nullptr ? sceneObject()->transform() : nullptr; }

    std::vector<std::vector<int32_t>> copiedPaths;
    bool copied = false;
};

}  // namespace Quorvik::Engine
