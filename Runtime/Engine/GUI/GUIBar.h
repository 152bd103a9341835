#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Runtime/Engine/Curves/AbstractCurve.h"
#include "Runtime/Engine/Curves/CurveCore.h"
#include "Runtime/Engine/GUI/GUIBehaviour.h"
#include "Runtime/Engine/Values/CapacityFloat.h"
#include "Runtime/Engine/Values/CapacityInteger.h"
#include "Runtime/Engine/Values/PercentValue.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/Events/Event.h"
#include "Vantor/Math/Rect.h"
#include "Vantor/UI/RectTransform.h"

namespace Quorvik::Engine {

// A value against a maximum, shown by sizing a fill rectangle along one axis. A change is set
// at once or played along the curve; while it plays, one-off hooks follow every step, every
// whole unit passed and the end of the change.
class GUIBar : public GUIBehaviour, public AbstractCurve::IInterface {
public:
    using Action = std::function<void()>;

    GUIBar() = default;
    // The authored parts; the value and the hooks start over.
    GUIBar(const GUIBar& other);
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUIBar>(*this); }

    // After the fill was sized; when a change of value completes.
    Vantor::Event<> OnUpdateFill;
    Vantor::Event<> OnUpdateValue;

    Vantor::Ref<Vantor::RectTransform> fill;
    // The rectangle whose size stands for 100 % (optional).
    Vantor::Ref<Vantor::RectTransform> fillMax;
    Vantor::RectTransform::Axis fillAxis = Vantor::RectTransform::Axis::Horizontal;
    std::shared_ptr<AbstractCurve> curve;

    // The curve player's step.
    void Lerp(const AbstractCurve::Frame& frame) override;
    // Immediate changes from the shown value.
    virtual void Set(float max, float value);
    virtual void Full(float max);
    virtual void Empty(float max);
    void Set(CapacityInteger capacity) { Set(static_cast<float>(capacity.max), static_cast<float>(capacity.value)); }
    void Set(CapacityFloat capacity) { Set(capacity.max, capacity.value); }

    // Setting either marks the bar for a redraw and raises nothing.
    float Max() const { return barMax; }
    void Max(float max);
    float Value() const { return barValue; }
    void Value(float value);
    // Value over Max, 1 when Max is 0; not clamped.
    PercentValue Percent() const { return PercentValue(barValue, barMax); }

    void UpdateValue(float newValue, float max, bool immediately, Action callback);
    void UpdateValue(float from, float newValue, float max, bool immediately, Action callback);

    // One-off hooks: every whole unit passed, every animated step, the end of the change.
    void OnFillTick(Action action);
    void OnFillUpdate(Action action);
    void OnFillEnd(Action action);

    const Vantor::Rect& RectBar() const { return rectBar; }
    bool IsDirty() const { return isDirty; }
    CurveCore* CoreCurve() const { return coreCurve.get(); }

protected:
    Event OnLifecycleAwake() override;
    void OnLifecycleEnable(bool refresh) override;
    void OnLifecycleDisable(bool refresh) override;
    void OnEventUpdate(float deltaTime, float unscaledDeltaTime) override;
    void OnVantorRectTransformDimensionsChange(bool active) override;

    // Sizes the fill to the percent of the measured size.
    void UpdateFill();
    // The full size: of fillMax, else of fill, else of the bar's own rectangle.
    void MeasureBar();
    void FireSetValue(const Action& callback);
    void ClearCallbacks();

    Vantor::Rect rectBar;
    bool isDirty = false;
    float barMax = 1.0f;
    float barValue = 0.0f;
    std::shared_ptr<CurveCore> coreCurve;
    float curveBegin = 0.0f;
    float curveValue = 0.0f;
    float tickDelta = 0.0f;
    // While a running change is cut.
    bool cutting = false;
    std::vector<Action> callbackTick;
    std::vector<Action> callbackUpdate;
    std::vector<Action> callbackEnd;
};

}  // namespace Quorvik::Engine
