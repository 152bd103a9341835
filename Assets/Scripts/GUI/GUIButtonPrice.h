#pragma once

#include <memory>

#include "Runtime/Engine/GUI/GUIBehaviour.h"
#include "Runtime/Engine/GUI/GUIText.h"
#include "Runtime/Engine/Values/CostValue.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/UI/CanvasGroup.h"

// A price tag: free, paid by an ad, or a money amount; nothing for an absent cost.
class GUIButtonPrice : public Quorvik::Engine::GUIBehaviour {
public:
    Vantor::Ref<Vantor::CanvasGroup> buttonFree;
    Vantor::Ref<Vantor::CanvasGroup> buttonAds;
    Vantor::Ref<Vantor::CanvasGroup> buttonMoney;
    Vantor::Ref<Quorvik::Engine::GUIText> textMoney;
    Quorvik::Engine::CostValue costValue;

    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUIButtonPrice>(*this); }

    void Setup(const Quorvik::Engine::CostValue& cost);
    void Refresh();

protected:
    void OnLifecycleEnable(bool refresh) override;
};
