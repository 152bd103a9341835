/*
 * Shows the money of a reward on cards and closes through the Next button. Prepare fills the cards
 * and stores an optional transit, and ShowPopup hooks the button. With a transit, HidePopup hands
 * it a finish step; calling that step starts exitTimer, which OnEventUpdate advances until it
 * fires the base hide. Without one the base hide runs directly.
 */
#include "Assets/Scripts/GUI/GUIPopupRewardMoney.h"

#include <utility>

#include "Assets/Scripts/Flow/GUISettings.h"
#include "Vantor/Core/SceneObject.h"

using namespace Quorvik::Engine;

namespace {

void SetShown(Vantor::Component* component, bool active) {
    if (component != nullptr && component->sceneObject()->activeSelf() != active) component->sceneObject()->SetActive(active);
}

}  // namespace

void GUIPopupRewardMoney::OnEditorBeforeSerialize() {
    GUIAbstractPopup::OnEditorBeforeSerialize();
    // Rebuilt from the grid at each serialization, so cards are neither listed twice nor kept
    // after removal.
    gridItems.clear();
    if (Vantor::RectTransform* root = rootGrid.get())
        for (GUIRewardMoneyCard* card : root->sceneObject()->GetComponentsInChildren<GUIRewardMoneyCard>(true))
            gridItems.emplace_back(card);
}

void GUIPopupRewardMoney::Prepare(const CostValue& cost, Transit transit) {
    for (const auto& item : gridItems) {
        GUIRewardMoneyCard* card = item.get();
        if (card == nullptr) continue;
        MoneyValue money;
        // Each card asks the cost for its own currency. If the cost holds money for one of two
        // cards, that card is set up and the other hidden.
        const bool has = cost.TryMoney(CurrencyValue::Type(card->Type()), money);
        SetShown(card, has);
        if (has) card->Setup(money);
    }
    transitAction = std::move(transit);
}

void GUIPopupRewardMoney::ShowPopup(Action callback) {
    // A timer left from an earlier hide would otherwise fire and hide the popup just shown.
    exitTimer = nullptr;
    Unsubscribe();
    if (GUIButton* button = nextButton.get()) {
        // The finish step of an earlier hide may have switched the button off.
        SetShown(button, true);
        Vantor::Ref<GUIPopupRewardMoney> self(this);
        handleNext = button->OnClick.Add([self](Vantor::PointerEventData*) {
            if (GUIPopupRewardMoney* popup = self.get()) popup->NextButton_OnClick();
        });
    }
    GUIAbstractPopup::ShowPopup(std::move(callback));
}

void GUIPopupRewardMoney::NextButton_OnClick() {
    for (const auto& item : gridItems)
        if (GUIRewardMoneyCard* card = item.get()) card->EffectClaim();
    ClosePopup(nullptr);
}

void GUIPopupRewardMoney::HidePopup(Action callback) {
    Unsubscribe();
    if (!transitAction) {
        GUIAbstractPopup::HidePopup(std::move(callback));
        return;
    }
    Vantor::Ref<GUIPopupRewardMoney> self(this);
    // The finish step: the Next button goes and the popup stays a moment, counted in real time.
    Action finish = [self, callback = std::move(callback)] {
        GUIPopupRewardMoney* popup = self.get();
        // The callback still runs when the popup is gone, so whoever waits for the hide is not
        // left waiting.
        if (popup == nullptr) {
            if (callback) callback();
            return;
        }
        popup->transitAction = nullptr;
        SetShown(popup->nextButton.get(), false);
        popup->exitTimer = std::make_shared<FireTimer>(GUISettings::PopupDelayCloseGift(), nullptr,
                                                       [self, callback](FireTimer&) {
                                                           GUIPopupRewardMoney* live = self.get();
                                                           if (live == nullptr) return;
                                                           live->exitTimer = nullptr;
                                                           live->GUIAbstractPopup::HidePopup(callback);
                                                       });
    };
    // Called through a copy, because finish clears transitAction and may do so while the transit
    // is still running.
    Transit transit = transitAction;
    transit(std::move(finish));
}

void GUIPopupRewardMoney::OnEventUpdate(float deltaTime, float unscaledDeltaTime) {
    GUIAbstractPopup::OnEventUpdate(deltaTime, unscaledDeltaTime);
    // Held here: firing drops the popup's own reference.
    if (std::shared_ptr<FireTimer> timer = exitTimer) timer->Append(unscaledDeltaTime);
}

void GUIPopupRewardMoney::Unsubscribe() {
    if (GUIButton* button = nextButton.get(); button != nullptr && handleNext.Valid()) button->OnClick.Remove(handleNext);
    handleNext = {};
}

// Adds Update to the events the base asks for; OnEventUpdate needs it to advance the exit timer.
GUIBehaviour::Event GUIPopupRewardMoney::OnLifecycleAwake() { return GUIAbstractPopup::OnLifecycleAwake() | Event::Update; }

void GUIPopupRewardMoney::OnLifecycleDestroy() {
    Unsubscribe();
    // Releases whatever the stored transit and timer callbacks hold, and no delayed hide can fire
    // after this.
    transitAction = nullptr;
    exitTimer = nullptr;
    GUIAbstractPopup::OnLifecycleDestroy();
}
