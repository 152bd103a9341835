/*
 * Fills the balance bubble through Holder and runs a coin text for each drop. An effect is taken
 * from the level layer, placed at the bubble's text, noted in rising with its subscription, and
 * handed back to the layer when it reports its end.
 */
#include "Assets/Scripts/Board/ElementVehicleModelCashVan.h"

#include "Runtime/Engine/Helpers/StringExtension.h"

namespace {

void Write(GUICashVanBubble& bubble, int32_t balance, float progress) {
    // A balance of 40 gives the coin sprite followed by "40".
    bubble.SetText(Quorvik::Engine::StringExtension::ExtFormat(ElementVehicleModelCashVan::BubbleTextFormat, {balance}));
    bubble.SetProgress(progress);
}

}  // namespace

void ElementVehicleModelCashVan::UpdateBubble(int32_t currentBalance, float countdownProgress, Vantor::Vector3 position,
                                              bool animate) {
    Holder().UpdateBubble([&](GUICashVanBubble& bubble) { Write(bubble, currentBalance, countdownProgress); }, position,
                          animate);
}

void ElementVehicleModelCashVan::UpdateBubbleProgress(int32_t currentBalance, float countdownProgress) {
    Holder().Content([&](GUICashVanBubble& bubble) { Write(bubble, currentBalance, countdownProgress); });
}

void ElementVehicleModelCashVan::SpawnCoinDecreasingEffect(int32_t amount) {
    GUICashVanBubble* bubble = cashVanBubble.get();
    IBubbleLayer* layer = nullptr;
    if (bubble == nullptr || !TryGetLevelLayer(layer)) return;
    GUICoinCountingEffect* effect = layer->GetCoinDecreasingEffect();
    if (effect == nullptr) return;
    layer->SetCoinDecreasingEffectPosition(effect, bubble->TextWorldPosition());
    Vantor::Ref<ElementVehicleModelCashVan> self(this);
    // Drops entries whose effect no longer exists, so the list does not fill up with dead
    // references.
    std::erase_if(rising, [](const auto& entry) { return !entry.first; });
    rising.emplace_back(effect, effect->OnFinished.Add([self](GUICoinCountingEffect* done) {
        if (ElementVehicleModelCashVan* model = self.get()) model->OnCoinDecreasingEffectFinished(done);
    }));
    // Played after subscribing, so that the end of the effect cannot be missed.
    effect->Play(amount);
}

void ElementVehicleModelCashVan::OnCoinDecreasingEffectFinished(GUICoinCountingEffect* effect) {
    if (!Vantor::Object::IsAlive(effect)) return;
    for (auto it = rising.begin(); it != rising.end(); ++it) {
        if (it->first.get() != effect) continue;
        // The layer may hand the same effect out again, so the subscription goes before the
        // release; otherwise a later run would call this model too.
        effect->OnFinished.Remove(it->second);
        rising.erase(it);
        break;
    }
    IBubbleLayer* layer = nullptr;
    if (TryGetLevelLayer(layer)) layer->ReleaseCoinDecreasingEffect(effect);
}
