#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "Assets/Scripts/GUI/GUIBubbleHandler.h"
#include "Runtime/Engine/Components/AnimatorParameter.h"
#include "Runtime/Engine/GUI/GUIBehaviour.h"
#include "Runtime/Engine/GUI/GUIEffectParticleSystem.h"
#include "Runtime/Engine/GUI/GUIText.h"
#include "Runtime/Engine/Values/FireTimer.h"
#include "Vantor/Animation/Animator.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/Events/EventHandle.h"
#include "Vantor/UI/RectTransform.h"

class ProfileStatistics;

// The look of one node of the map strip: next, active or done, its number, and the gift marker
// with the money bubble of an unclaimed progress gift.
class GUIMapNodeVisuals : public Quorvik::Engine::GUIBehaviour {
public:
    static constexpr const char* FullTypeName = "GUIMapNodeVisuals";
    using Action = std::function<void()>;

    Vantor::Ref<Vantor::RectTransform> stateNext, stateActive, stateDone;
    std::vector<Vantor::Ref<Quorvik::Engine::GUIText>> text;
    Vantor::Ref<Vantor::RectTransform> rootGiftActive, rootGiftNext;
    Vantor::Ref<GUIBubbleHandler> bubbleMoneyActive, bubbleMoneyNext;
    Vantor::Ref<Vantor::Animator> animator;
    Quorvik::Engine::AnimatorParameter animationClaim{"claim"};
    Vantor::Ref<Quorvik::Engine::GUIEffectParticleSystem> effectClaim;
    float timeClaim = 1.0f;
    float timeHide = 0.3f;

    GUIMapNodeVisuals() = default;
    // A copy keeps the scene data; its set-up and subscription start over.
    GUIMapNodeVisuals(const GUIMapNodeVisuals& other);
    ~GUIMapNodeVisuals() override;
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUIMapNodeVisuals>(*this); }

    void Setup(ProfileStatistics* statistics, int32_t number);
    // Plays nothing: the callback runs at once.
    void AnimationClaim(Action callback);

    ProfileStatistics* RuntimeStatistics() const { return runtimeStatistics; }
    int32_t RuntimeNumber() const { return runtimeNumber; }
    bool IsSubscribed() const { return giftHandle.Valid(); }

protected:
    Event OnLifecycleAwake() override;
    void OnLifecycleEnable(bool refresh) override;
    void OnLifecycleDisable(bool refresh) override;
    void OnLifecycleDestroy() override;
    void OnEventUpdate(float deltaTime, float unscaledDeltaTime) override;

private:
    void SetupGift();
    void Unsubscribe();

    std::shared_ptr<Quorvik::Engine::FireTimer> fireTimer;
    // The section lives as long as the profile; a new profile comes with a new setup.
    ProfileStatistics* runtimeStatistics = nullptr;
    int32_t runtimeNumber = 0;
    Vantor::EventHandle giftHandle;
};
