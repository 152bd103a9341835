#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Assets/Scripts/GUI/GUIAbstractPopup.h"
#include "Assets/Scripts/GUI/GUIRewardMoneyCard.h"
#include "Runtime/Engine/GUI/GUIButton.h"
#include "Runtime/Engine/Values/CostValue.h"
#include "Runtime/Engine/Values/FireTimer.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/Events/EventHandle.h"
#include "Vantor/UI/RectTransform.h"

// The reward cards of a money gift and their Next button. Its hide goes through the transit the
// presentation set, which confirms to the caller, then the popup stays a moment before it goes.
class GUIPopupRewardMoney : public GUIAbstractPopup<GUIPopupRewardMoney> {
public:
    static constexpr const char* FullTypeName = "GUIPopupRewardMoney";
    using Action = std::function<void()>;
    // Receives the popup's own finish step.
    using Transit = std::function<void(Action)>;

    Vantor::Ref<Vantor::RectTransform> rootGrid;
    std::vector<Vantor::Ref<GUIRewardMoneyCard>> gridItems;
    Vantor::Ref<Quorvik::Engine::GUIButton> nextButton;

    GUIPopupRewardMoney() = default;
    // A copy keeps the layout; the transit, the handler and the timer start over.
    GUIPopupRewardMoney(const GUIPopupRewardMoney& other)
        : GUIAbstractPopup(other), rootGrid(other.rootGrid), gridItems(other.gridItems), nextButton(other.nextButton) {}

    // Collects every card under the grid, inactive ones included.
    void OnEditorBeforeSerialize() override;
    void Prepare(const Quorvik::Engine::CostValue& cost, Transit transit);
    bool HasTransit() const { return static_cast<bool>(transitAction); }
    bool ExitPending() const { return exitTimer != nullptr; }

    void ShowPopup(Action callback) override;
    void HidePopup(Action callback) override;

protected:
    Event OnLifecycleAwake() override;
    void OnLifecycleDestroy() override;
    void OnEventUpdate(float deltaTime, float unscaledDeltaTime) override;

private:
    void NextButton_OnClick();
    void Unsubscribe();

    Transit transitAction;
    std::shared_ptr<Quorvik::Engine::FireTimer> exitTimer;
    Vantor::EventHandle handleNext;
};
