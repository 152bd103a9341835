#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "Assets/Scripts/Board/ElementVehicleModel.h"
#include "Assets/Scripts/Board/GUIBubbleHolder.h"
#include "Assets/Scripts/Board/GUICashVanBubble.h"
#include "Assets/Scripts/Board/GUICoinCountingEffect.h"

// The cash van's model: a bubble with its balance and a ring towards the next drop, and a
// rising coin text for every drop.
class ElementVehicleModelCashVan : public ElementVehicleModel {
public:
    static constexpr const char* BubbleTextFormat = "<size=60><sprite name=\"Coins\"></size>{0}";

    Vantor::Ref<GUICashVanBubble> cashVanBubble;
    Vantor::Ref<Quorvik::Engine::GUILayer> cachedLevelLayer;

    ElementVehicleModelCashVan() = default;
    // A copy holds no bubble.
    ElementVehicleModelCashVan(const ElementVehicleModelCashVan& other) : ElementVehicleModel(other) {}
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<ElementVehicleModelCashVan>(*this); }

    bool TryGetLevelLayer(IBubbleLayer*& layer) { return Holder().TryGetLevelLayer(layer); }
    void UpdateBubble(int32_t currentBalance, float countdownProgress, Vantor::Vector3 position, bool animate);
    void UpdateBubbleProgress(int32_t currentBalance, float countdownProgress);
    bool IsBubbleVisible() { return Holder().IsBubbleVisible(); }
    void HideBubble() { Holder().HideBubble(); }
    Vantor::Routine HideBubbleAnimated() { return Holder().HideBubbleAnimated(); }
    void SpawnCoinDecreasingEffect(int32_t amount);
    void OnCoinDecreasingEffectFinished(GUICoinCountingEffect* effect);

protected:
    void OnDisable() override { HideBubble(); }

private:
    // The effects rising now with this model's subscription to each.
    std::vector<std::pair<Vantor::Ref<GUICoinCountingEffect>, Vantor::EventHandle>> rising;

    GUIBubbleHolder<GUICashVanBubble> Holder() {
        return {cashVanBubble, cachedLevelLayer, &IBubbleLayer::GetBubble, &IBubbleLayer::ReleaseBubble, this};
    }
};
