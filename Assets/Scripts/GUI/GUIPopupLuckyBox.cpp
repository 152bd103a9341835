#include "Assets/Scripts/GUI/GUIPopupLuckyBox.h"

#include <utility>

#include "Assets/Scripts/Board/Element.h"

void GUIPopupLuckyBox::Prepare(Element* box) { luckyBox = Vantor::Ref<Element>(box); }

void GUIPopupLuckyBox::RewardCoinsReady(int32_t coins) {
    auto callback = std::exchange(onRewardCoinsReady, nullptr);
    if (callback) callback(coins);
}
