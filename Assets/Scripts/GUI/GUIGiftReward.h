#pragma once

#include <functional>
#include <memory>

#include "Assets/Scripts/Features/IRewardValue.h"
#include "Assets/Scripts/GUI/GUIBubbleHandler.h"
#include "Runtime/Engine/GUI/GUIAnimator.h"
#include "Runtime/Engine/GUI/GUIBehaviour.h"
#include "Runtime/Engine/GUI/GUIButton.h"
#include "Runtime/Engine/GUI/GUIEffectParticleSystem.h"
#include "Runtime/Engine/GUI/GUIInteractable.h"
#include "Runtime/Engine/GUI/GUIText.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/Events/EventHandle.h"
#include "Vantor/UI/RectTransform.h"

// One claimable reward of a reward track: locked, ready or claimed, the number that unlocks it,
// a claim button and a money bubble of its contents. It claims nothing: a claim tap goes to the
// owner, which claims and redraws it.
class GUIGiftReward : public Quorvik::Engine::GUIBehaviour {
public:
    static constexpr const char* FullTypeName = "GUIGiftReward";
    using Claim = std::function<void(GUIGiftReward*)>;

    Vantor::Ref<Quorvik::Engine::GUIButton> buttonClaim;
    Vantor::Ref<Quorvik::Engine::GUIText> textRequirement;
    Vantor::Ref<Vantor::RectTransform> contentAvailable;
    Vantor::Ref<Vantor::RectTransform> contentClaimed;
    Vantor::Ref<GUIBubbleHandler> bubbleHandler;
    Vantor::Ref<Quorvik::Engine::GUIButton> bubbleShow;
    Vantor::Ref<Quorvik::Engine::GUIAnimator> animator;
    Vantor::Ref<Quorvik::Engine::GUIInteractable> colorizeInteractable;
    Vantor::Ref<Quorvik::Engine::GUIEffectParticleSystem> effectClaim;
    Vantor::Ref<Quorvik::Engine::GUIEffectParticleSystem> effectReach;

    GUIGiftReward() = default;
    // A copy keeps the scene data; its reward, handler and subscriptions start over.
    GUIGiftReward(const GUIGiftReward& other);
    ~GUIGiftReward() override;
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUIGiftReward>(*this); }

    // Stores the reward (or none) and redraws.
    void UpdateValue(std::shared_ptr<const IRewardValue> reward);
    bool Value(std::shared_ptr<const IRewardValue>& reward) const;
    // The next claim tap clears this registration, then runs it with the item.
    void OnClickClaim(Claim callback) { callbackClaim = std::move(callback); }

protected:
    void OnLifecycleEnable(bool refresh) override;
    void OnLifecycleDisable(bool refresh) override;

private:
    void Redraw();
    void ClaimTap();
    void BubbleTap();
    void HideBubble();
    void Unsubscribe();

    std::shared_ptr<const IRewardValue> value;
    Claim callbackClaim;
    Vantor::EventHandle claimHandle, bubbleHandle;
    Vantor::Ref<Quorvik::Engine::GUIButton> claimSubscribed, bubbleSubscribed;
};
