#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Assets/Scripts/GUI/GUIBubble.h"
#include "Runtime/Engine/GUI/GUIMoney.h"
#include "Runtime/Engine/Values/CostValue.h"
#include "Vantor/UI/RectTransform.h"

// A bubble whose content is a row of money widgets showing a reward.
class GUIBubbleMoney : public GUIBubble {
public:
    static constexpr const char* FullTypeName = "GUIBubbleMoney";

    Vantor::Ref<Vantor::RectTransform> root;
    std::vector<Vantor::Ref<GUIMoney>> values;

    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUIBubbleMoney>(*this); }

    // Collects every money widget below the bubble, inactive ones included.
    void OnEditorBeforeSerialize() override;
    // Each widget is active exactly when the cost has its currency, and counts to that amount.
    void Prepare(const Quorvik::Engine::CostValue& cost);
    void Show(const Quorvik::Engine::CostValue& cost, bool immediately, Action callback);
    using GUIBubble::Show;

protected:
    void OnLifecycleEnable(bool refresh) override;
    void OnLifecycleDisable(bool refresh) override;
};
