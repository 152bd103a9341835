#pragma once

#include <cstdint>
#include <functional>

#include "Assets/Scripts/GUI/GUIAbstractPopup.h"
#include "Vantor/Core/Ref.h"

class Element;

// The lucky-box popup: it offers the box's coins, and reports the settled amount once.
class GUIPopupLuckyBox : public GUIAbstractPopup<GUIPopupLuckyBox> {
public:
    using RewardCoins = std::function<void(int32_t coins)>;

    Vantor::Ref<Element> luckyBox;
    int32_t baseRewardAmount = 0;

    GUIPopupLuckyBox() = default;
    // A copy keeps the scene data; the box and the listener are set per show.
    GUIPopupLuckyBox(const GUIPopupLuckyBox& other) : GUIAbstractPopup(other) {}

    // Remembers the board's box before the popup shows.
    void Prepare(Element* box);
    // A one-shot listener of the settled coin amount, replacing any earlier one.
    void OnRewardCoinsReady(RewardCoins callback) { onRewardCoinsReady = std::move(callback); }
    // The reward is settled: the listener is cleared, then called.
    void RewardCoinsReady(int32_t coins);
    void Close() { ClosePopup(nullptr); }

private:
    RewardCoins onRewardCoinsReady;
};
