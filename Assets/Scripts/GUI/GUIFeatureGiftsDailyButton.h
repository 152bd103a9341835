#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "Assets/Scripts/Features/ProfileDaily.h"
#include "Assets/Scripts/GUI/GUIFeatureButton.h"
#include "Runtime/Engine/GUI/GUIText.h"
#include "Vantor/Animation/Animator.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/Events/EventHandle.h"
#include "Vantor/UI/RectTransform.h"

// The lobby's daily gift button: the countdown to the next day, or a look that says it is
// ready; a tap opens the daily gift popup.
class GUIFeatureGiftsDailyButton : public GUIFeatureButton {
public:
    Vantor::Ref<Quorvik::Engine::GUIText> timerText;
    Vantor::Ref<Vantor::RectTransform> timerContent;
    Vantor::Ref<Vantor::RectTransform> effectReached;
    Vantor::Ref<Vantor::Animator> animator;
    // The hash of the animator's idle parameter.
    int32_t animationIdle = 0;

    GUIFeatureGiftsDailyButton() = default;
    // A copy keeps the scene data; its subscriptions start over.
    GUIFeatureGiftsDailyButton(const GUIFeatureGiftsDailyButton& other)
        : GUIFeatureButton(other),
          timerText(other.timerText),
          timerContent(other.timerContent),
          effectReached(other.effectReached),
          animator(other.animator),
          animationIdle(other.animationIdle) {}
    ~GUIFeatureGiftsDailyButton() override;
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUIFeatureGiftsDailyButton>(*this); }

    void Button_OnClick(Vantor::PointerEventData* eventData) override;

protected:
    void OnLifecycleEnable(bool refresh) override;
    void OnLifecycleDisable(bool refresh) override;

private:
    void Setup(ProfileDaily* daily);
    void TimerUpdate(ProfileDaily* daily);
    void Unsubscribe();

    std::vector<std::pair<Vantor::Event<ProfileDaily*>*, Vantor::EventHandle>> handles;
};
