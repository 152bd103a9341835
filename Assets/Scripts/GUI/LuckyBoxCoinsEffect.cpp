#include "Assets/Scripts/GUI/LuckyBoxCoinsEffect.h"

#include <algorithm>
#include <cmath>

#include "Assets/Scripts/GUI/GUIPopupLuckyBox.h"
#include "Assets/Scripts/GUI/GUIProfileLayer.h"
#include "Assets/Scripts/Profile/AudioSettings.h"
#include "Assets/Scripts/Profile/MoneyType.h"
#include "Runtime/Engine/Audio/AudioManager.h"
#include "Runtime/Engine/Launcher/GameLauncher.h"
#include "Runtime/Engine/Values/MoneyValue.h"

using namespace Quorvik::Engine;

GUIBehaviour::Event LuckyBoxCoinsEffect::OnLifecycleAwake() { return GUIBehaviour::OnLifecycleAwake() | Event::Update; }

void LuckyBoxCoinsEffect::OnLifecycleDestroy() {
    Kill();
    GUIBehaviour::OnLifecycleDestroy();
}

void LuckyBoxCoinsEffect::OnEventUpdate(float, float unscaledDeltaTime) {
    if (auto timer = coinsTween) timer->Append(unscaledDeltaTime);
    if (auto timer = closePopupTimer) timer->Append(unscaledDeltaTime);
}

void LuckyBoxCoinsEffect::Kill() {
    coinsTween = nullptr;
    closePopupTimer = nullptr;
}

void LuckyBoxCoinsEffect::Step(int32_t value) {
    const int32_t rise = value - coinsGiven;
    if (rise < 1) return;
    coinsGiven = value;
    if (reward) reward(CostValue::New({MoneyValue::New(MoneyType::Coins, rise)}));
}

void LuckyBoxCoinsEffect::Sequence(GUIPopupLuckyBox* popup, int32_t coins, Reward onReward) {
    Kill();
    if (auto* audio = GameLauncher::Manager<AudioManager>()) audio->ClearAudioAssetData(AudioSettings::GuiGoalCounting);
    AudioManager::TryPlay(AudioSettings::GuiGoalCounting);
    coinsTarget = std::max(coins, 0);
    coinsGiven = 0;
    reward = std::move(onReward);
    // The delay and the count in one timer: linear from 0 to the coins after the delay.
    const float delay = std::max(coinsDelay, 0.0f);
    const float duration = std::max(coinsDuration, 0.0f);
    coinsTween = std::make_shared<FireTimer>(
        delay + duration,
        [this, delay, duration](FireTimer& timer) {
            if (coinsTween.get() != &timer) return;
            const float t = duration > 0.0f ? std::clamp((timer.Pass() - delay) / duration, 0.0f, 1.0f) : 1.0f;
            Step(static_cast<int32_t>(std::floor(t * static_cast<float>(coinsTarget))));
        },
        [this](FireTimer& timer) {
            if (coinsTween.get() != &timer) return;
            auto held = std::exchange(coinsTween, nullptr);
            Step(coinsTarget);
        });
    if (GUIProfileLayer* layer = GUIProfileLayer::Instance()) layer->GuiTouchBlock(true);
    Vantor::Ref<GUIPopupLuckyBox> shown(popup);
    closePopupTimer = std::make_shared<FireTimer>(closePopupDelay, nullptr, [this, shown](FireTimer& timer) {
        if (closePopupTimer.get() != &timer) return;
        auto held = std::exchange(closePopupTimer, nullptr);
        if (GUIProfileLayer* layer = GUIProfileLayer::Instance()) layer->GuiTouchBlock(false);
        if (GUIPopupLuckyBox* open = shown.get()) open->Close();
    });
}
