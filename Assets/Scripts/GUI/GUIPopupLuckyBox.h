#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "Assets/Scripts/GUI/GUIAbstractPopup.h"
#include "Assets/Scripts/GUI/GUIButtonAd.h"
#include "Assets/Scripts/GUI/GUIMultiplierWidget.h"
#include "Runtime/Engine/GUI/GUIButton.h"
#include "Runtime/Engine/GUI/GUIText.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/Events/EventHandle.h"

class Element;

// The lucky-box popup: the box's base coins, or a multiple of them for a rewarded ad, the
// factor picked by the swinging cursor. The settled amount is reported once.
class GUIPopupLuckyBox : public GUIAbstractPopup<GUIPopupLuckyBox> {
public:
    using RewardCoins = std::function<void(int32_t coins)>;

    Vantor::Ref<Quorvik::Engine::GUIButton> nextButton;
    Vantor::Ref<GUIButtonAd> multiplyButton;
    Vantor::Ref<GUIMultiplierWidget> multiplierWidget;
    Vantor::Ref<Quorvik::Engine::GUIText> rewardText;
    Vantor::Ref<Quorvik::Engine::GUIText> multiplyVideoButtonFactorText;
    Vantor::Ref<Quorvik::Engine::GUIText> multiplyTicketButtonFactorText;
    std::vector<Vantor::Ref<Quorvik::Engine::GUIText>> multiplyButtonRewardText;
    Vantor::Ref<Vantor::Transform> coinsEffectFrom;
    Vantor::Ref<Element> luckyBox;
    int32_t baseRewardAmount = 0;

    GUIPopupLuckyBox() = default;
    // A copy keeps the scene data; the box, the listener and the subscriptions are set per show.
    GUIPopupLuckyBox(const GUIPopupLuckyBox& other);
    GUIPopupLuckyBox& operator=(const GUIPopupLuckyBox&) = delete;
    ~GUIPopupLuckyBox() override;

    void ShowPopup(Action callback) override;
    void HidePopup(Action callback) override;
    void ClosePopup(Action callback) override;

    // Remembers the board's box before the popup shows.
    void Prepare(Element* box);
    // A one-shot listener of the settled coin amount, replacing any earlier one.
    void OnRewardCoinsReady(RewardCoins callback) { onRewardCoinsReady = std::move(callback); }
    // The reward is settled: the listener is cleared, then called.
    void RewardCoinsReady(int32_t coins);
    void Close() { ClosePopup(nullptr); }
    Vantor::Vector3 CoinsEffectFrom() const;
    // Settled once per show; later presses do nothing.
    bool Settled() const { return settled; }

    void NextButton_OnClick(Vantor::PointerEventData* eventData);
    void MultiplyButton_OnClick(Vantor::PointerEventData* eventData);
    void MultiplyButton_NonDown(Vantor::PointerEventData* eventData);
    void MultiplierWidget_OnMultiplierChanged(GUIMultiplyFactorArea* area);

protected:
    void OnLifecycleDestroy() override;

private:
    void Unsubscribe();
    void MakeRewardReady(int32_t coins);

    RewardCoins onRewardCoinsReady;
    bool settled = false;
    bool watching = false;
    Vantor::EventHandle handleNext, handleMultiply, handleMultiplyNon, handleChanged;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};
