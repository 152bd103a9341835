/*
 * Stages the coin gain of a lucky box. Sequence starts a coin flight, a tween that counts up to
 * the total and pays it out in parts, and a timer that closes the popup. The timer is advanced by
 * OnEventUpdate on unscaled time, and the touch block set at the start is lifted when it fires. It
 * runs apart from the count, so closePopupDelay sets the moment of closing whatever the count has
 * reached.
 */
#include "Assets/Scripts/GUI/LuckyBoxCoinsEffect.h"

#include <algorithm>
#include <cmath>

#include "Assets/Scripts/GUI/GUIPopupLuckyBox.h"
#include "Assets/Scripts/GUI/GUIProfileLayer.h"
#include "Assets/Scripts/Profile/Settings/AudioSettings.h"
#include "Assets/Scripts/Profile/Settings/MoneyType.h"
#include "Runtime/Engine/Audio/Manager/AudioManager.h"
#include "Runtime/Engine/Launcher/GameLauncher.h"
#include "Runtime/Engine/Values/MoneyValue.h"
#include "Vantor/Tween/Tweens.h"

using namespace Quorvik::Engine;

GUIBehaviour::Event LuckyBoxCoinsEffect::OnLifecycleAwake() { return GUIBehaviour::OnLifecycleAwake() | Event::Update; }

void LuckyBoxCoinsEffect::OnLifecycleDestroy() {
    Kill();
    GUIBehaviour::OnLifecycleDestroy();
}

void LuckyBoxCoinsEffect::OnEventUpdate(float, float unscaledDeltaTime) {
    // The local copy keeps the timer alive during the call, because its callback clears
    // closePopupTimer.
    if (auto timer = closePopupTimer) timer->Append(unscaledDeltaTime);
}

void LuckyBoxCoinsEffect::Kill() {
    if (auto tween = std::exchange(coinsTween, nullptr)) tween->Kill();
    closePopupTimer = nullptr;
}

// Pays only the rise since the last payment: counts of 3, 3 and 10 pay 3, nothing and 7.
void LuckyBoxCoinsEffect::Step(int32_t value) {
    const int32_t rise = value - coinsGiven;
    if (rise < 1) return;
    coinsGiven = value;
    if (reward) reward(CostValue::New({MoneyValue::New(MoneyType::Coins, rise)}));
}

void LuckyBoxCoinsEffect::Sequence(GUIPopupLuckyBox* popup, int32_t coins, Reward onReward) {
    Kill();
    // The count's sound starts once the last coin has landed.
    const auto counting = [] {
        if (auto* audio = GameLauncher::Manager<AudioManager>()) audio->ClearAudioAssetData(AudioSettings::GuiGoalCounting);
        AudioManager::TryPlay(AudioSettings::GuiGoalCounting);
    };
    if (EffectTransformsSystem* flight = coinsEffectSystem.get()) {
        if (popup != nullptr) flight->PointPathBegin(popup->CoinsEffectFrom());
        flight->Play();
        flight->CallbackAlive(counting);
    } else {
        // Without a flight there is no landing to wait for, so the sound plays at once.
        counting();
    }
    // A negative count becomes 0, and then nothing is paid.
    coinsTarget = std::max(coins, 0);
    coinsGiven = 0;
    reward = std::move(onReward);
    auto value = std::make_shared<int32_t>(0);
    auto tween = Vantor::Tweens::Int([value] { return *value; }, [value](int32_t now) { *value = now; }, coinsTarget,
                                     std::max(coinsDuration, 0.0f));
    tween->SetDelay(std::max(coinsDelay, 0.0f));
    tween->SetEase(Vantor::Ease::Linear);
    tween->SetLink(sceneObject());
    Vantor::Ref<LuckyBoxCoinsEffect> self(this);
    tween->OnUpdate([self, value] {
        if (LuckyBoxCoinsEffect* effect = self.get()) effect->Step(*value);
    });
    tween->OnComplete([self] {
        // Pays whatever the last update left open, so the parts add up to the total; if that was
        // reached already, Step does nothing.
        if (LuckyBoxCoinsEffect* effect = self.get()) effect->Step(effect->coinsTarget);
    });
    coinsTween = tween;
    if (GUIProfileLayer* layer = GUIProfileLayer::Instance()) layer->GuiTouchBlock(true);
    Vantor::Ref<GUIPopupLuckyBox> shown(popup);
    closePopupTimer = std::make_shared<FireTimer>(closePopupDelay, nullptr, [this, shown](FireTimer& timer) {
        // Only the current timer may act; one replaced or dropped meanwhile is ignored.
        if (closePopupTimer.get() != &timer) return;
        auto held = std::exchange(closePopupTimer, nullptr);
        if (GUIProfileLayer* layer = GUIProfileLayer::Instance()) layer->GuiTouchBlock(false);
        if (GUIPopupLuckyBox* open = shown.get()) open->Close();
    });
}
